/*
 * Gives back the memory that a decoded attribute owns. Predefined::deinit chooses by the
 * alternative its variant holds and passes that record's sequences to freeSequence; rows that own
 * blocks have a deinit of their own below. Annotations nest, so their release goes from annotation
 * to pair to value and back to annotation. The allocator must be the one that the record was
 * decoded with.
 */
#include "Class/sequence.hpp"
#include "platform/overloaded.hpp"
#include "predefined_attributes/annotation.hpp"
#include "predefined_attributes/predefined.hpp"
#include "predefined_attributes/stack_map_frame.hpp"

namespace classdump {

void Predefined::deinit(Allocator& allocator) const {
  const auto release = [&](auto... sequences) { (freeSequence(allocator, sequences), ...); };
  // A record reaches the generic lambda when no line above names its type, as with ConstantValue.
  // A new record that owns memory needs its own line: without one it still compiles, but its
  // blocks are not freed.
  const Overloaded release_record{
      [&](const Code& r) { release(r.code, r.exception_table, r.attributes); },
      [&](const StackMapTable& r) { release(r.entries); },
      [&](const Exceptions& r) { release(r.exception_index_table); },
      [&](const InnerClasses& r) { release(r.classes); },
      [&](const SourceDebugExtension& r) { release(r.debug_extension); },
      [&](const LineNumberTable& r) { release(r.line_number_table); },
      [&](const LocalVariableTable& r) { release(r.local_variable_table); },
      [&](const LocalVariableTypeTable& r) { release(r.local_variable_type_table); },
      [&](const RuntimeVisibleAnnotations& r) { release(r.annotations); },
      [&](const RuntimeInvisibleAnnotations& r) { release(r.annotations); },
      [&](const RuntimeVisibleParameterAnnotations& r) { release(r.parameter_annotations); },
      [&](const RuntimeInvisibleParameterAnnotations& r) { release(r.parameter_annotations); },
      [&](const AnnotationDefault& r) { r.default_value.deinit(allocator); },
      [&](const BootstrapMethods& r) { release(r.bootstrap_methods); },
      [](const auto& /*owns_nothing*/) {},
  };
  std::visit(release_record, record);
}

void Predefined::ParameterAnnotation::deinit(Allocator& allocator) const {
  freeSequence(allocator, annotations);
}

// The arguments are plain u16 indices that own nothing, so freeing the one block is enough.
void Predefined::BootstrapMethods::BootstrapMethod::deinit(Allocator& allocator) const {
  allocator.free(bootstrap_arguments);
}

// The other frame kinds hold no span; the single stack item of two of them lies in an array inside
// the record.
void StackMapFrame::deinit(Allocator& allocator) const {
  if (const auto* append = std::get_if<AppendFrame>(&record)) allocator.free(append->locals);
  if (const auto* full = std::get_if<FullFrame>(&record)) {
    allocator.free(full->locals);
    allocator.free(full->stack);
  }
}

void Annotation::deinit(Allocator& allocator) const {
  freeSequence(allocator, element_value_pairs);
}

void Annotation::ElementValuePair::deinit(Allocator& allocator) const { value.deinit(allocator); }

void ElementValue::deinit(Allocator& allocator) const {
  if (const auto* annotation = std::get_if<Annotation>(&record)) annotation->deinit(allocator);
  if (const auto* array = std::get_if<ArrayValue>(&record)) freeSequence(allocator, array->values);
}

}  // namespace classdump
