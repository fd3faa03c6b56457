#pragma once

#include <string>
#include <utility>

#include "predefined_attributes/predefined.hpp"
#include "predefined_attributes/stack_map_frame.hpp"

namespace classdump {

// Spells out a decoded value in the notation of SampleAttribute::meaning. Each field is reached by
// its name, so a value in the wrong field shows.
struct Describe {
  using P = Predefined;
  using Frame = StackMapFrame;
  using Type = VerificationTypeInfo;
  using Text = std::string;

  static Text of(const Predefined& r) { return Text(tagName(r.tag())) + " " + held(r); }

  static Text of(const P::ConstantValue& r) { return of(r.constant_value_index); }
  static Text of(const P::Code& r) {
    return fields(r.max_stack, r.max_locals, r.code, r.exception_table, r.attributes);
  }
  static Text of(const P::Code::ExceptionHandler& r) {
    return fields(r.start_pc, r.end_pc, r.handler_pc, r.catch_type);
  }
  static Text of(const Class::AttributeInfo& r) { return fields(r.attribute_name_index, r.info); }
  static Text of(const P::StackMapTable& r) { return of(r.entries); }
  static Text of(const P::Exceptions& r) { return of(r.exception_index_table); }
  static Text of(const P::InnerClasses& r) { return of(r.classes); }
  static Text of(const P::InnerClasses::InnerClass& r) {
    return fields(r.inner_class_info_index, r.outer_class_info_index, r.inner_name_index,
                  r.inner_class_access_flags);
  }
  static Text of(const P::EnclosingMethod& r) { return fields(r.class_index, r.method_index); }
  static Text of(const P::Signature& r) { return of(r.signature_index); }
  static Text of(const P::SourceFile& r) { return of(r.source_file_index); }
  static Text of(const P::SourceDebugExtension& r) { return of(r.debug_extension); }
  static Text of(const P::LineNumberTable& r) { return of(r.line_number_table); }
  static Text of(const P::LineNumberTable::LineNumber& r) {
    return fields(r.start_pc, r.line_number);
  }
  static Text of(const P::LocalVariableTable& r) { return of(r.local_variable_table); }
  static Text of(const P::LocalVariableTable::LocalVariable& r) {
    return fields(r.start_pc, r.length, r.name_index, r.descriptor_index, r.index);
  }
  static Text of(const P::LocalVariableTypeTable& r) { return of(r.local_variable_type_table); }
  static Text of(const P::LocalVariableTypeTable::LocalVariableType& r) {
    return fields(r.start_pc, r.length, r.name_index, r.signature_index, r.index);
  }
  static Text of(const P::RuntimeVisibleAnnotations& r) { return of(r.annotations); }
  static Text of(const P::RuntimeInvisibleAnnotations& r) { return of(r.annotations); }
  static Text of(const P::ParameterAnnotation& r) { return of(r.annotations); }
  static Text of(const P::RuntimeVisibleParameterAnnotations& r) {
    return of(r.parameter_annotations);
  }
  static Text of(const P::RuntimeInvisibleParameterAnnotations& r) {
    return of(r.parameter_annotations);
  }
  static Text of(const P::AnnotationDefault& r) { return of(r.default_value); }
  static Text of(const P::BootstrapMethods& r) { return of(r.bootstrap_methods); }
  static Text of(const P::BootstrapMethods::BootstrapMethod& r) {
    return fields(r.bootstrap_method_ref, r.bootstrap_arguments);
  }

  static Text of(const Frame& r) { return numbered(r); }
  static Text of(const Frame::SameLocals1StackItemFrame& r) { return of(r.stack); }
  static Text of(const Frame::SameLocals1StackItemFrameExtended& r) {
    return fields(r.offset_delta, r.stack);
  }
  static Text of(const Frame::ChopFrame& r) { return of(r.offset_delta); }
  static Text of(const Frame::SameFrameExtended& r) { return of(r.offset_delta); }
  static Text of(const Frame::AppendFrame& r) { return fields(r.offset_delta, r.locals); }
  static Text of(const Frame::FullFrame& r) { return fields(r.offset_delta, r.locals, r.stack); }
  static Text of(const Type& r) { return numbered(r); }
  static Text of(const Type::Object& r) { return of(r.cpool_index); }
  static Text of(const Type::Uninitialized& r) { return of(r.cpool_index); }

  static Text of(const Annotation& r) { return fields(r.type_index, r.element_value_pairs); }
  static Text of(const Annotation::ElementValuePair& r) {
    return fields(r.element_name_index, r.value);
  }
  static Text of(const ElementValue& r) { return numbered(r); }
  static Text of(const ElementValue::ConstValueIndex& r) { return of(r.const_value_index); }
  static Text of(const ElementValue::EnumConstValue& r) {
    return fields(r.type_name_index, r.const_name_index);
  }
  static Text of(const ElementValue::ClassInfoIndex& r) { return of(r.class_info_index); }
  static Text of(const ElementValue::ArrayValue& r) { return of(r.values); }

  static Text of(int number) { return std::to_string(number); }

  template <class Record>
    requires std::is_empty_v<Record>
  static Text of(const Record& /*without_fields*/) {
    return "";
  }

  static Text of(const std::ranges::range auto& sequence) {
    Text text;
    for (const auto& element : sequence) text += (text.empty() ? "" : " ") + of(element);
    return "[" + text + "]";
  }

  static Text fields(const auto& first, const auto&... rest) {
    return "(" + (of(first) + ... + (" " + of(rest))) + ")";
  }

  static Text held(const auto& tagged_union) {
    return std::visit([](const auto& record) { return of(record); }, tagged_union.record);
  }

  static Text numbered(const auto& tagged_union) {
    return of(std::to_underlying(tagged_union.tag())) + ":" + held(tagged_union);
  }
};

}  // namespace classdump
