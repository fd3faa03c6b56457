/*
 * Turns the raw bytes of an attribute into a typed Predefined record.
 * Class::AttributeInfo::resolve looks up the attribute's name, finds the row of the decoders table
 * with that name and calls its function on the body. The decoders share one signature, and the
 * templates among them differ in the layout they read: nothing, one index, a counted table or a
 * list per parameter. Blocks come from the caller's allocator, and a successful result is given
 * back through Predefined::deinit.
 */
#include <array>
#include <string_view>

#include "Class/sequence.hpp"
#include "platform/scope_guard.hpp"
#include "predefined_attributes/annotation.hpp"
#include "predefined_attributes/predefined.hpp"
#include "predefined_attributes/stack_map_frame.hpp"

namespace classdump {
namespace {

using P = Predefined;

// The rows of the tables.

Parsed<P::Code::ExceptionHandler> parseExceptionHandler(Reader& input) {
  // Braced initializers are evaluated from left to right, so the fields are read in the order
  // written here, which has to be that of the file. Bytes 0000 0004 0007 0000 give start_pc 0,
  // end_pc 4, handler_pc 7 and catch_type 0.
  return P::Code::ExceptionHandler{
      .start_pc = TRY(input.takeU16()),
      .end_pc = TRY(input.takeU16()),
      .handler_pc = TRY(input.takeU16()),
      .catch_type = TRY(input.takeU16()),
  };
}

Parsed<P::InnerClasses::InnerClass> parseInnerClass(Reader& input) {
  return P::InnerClasses::InnerClass{
      .inner_class_info_index = TRY(input.takeU16()),
      .outer_class_info_index = TRY(input.takeU16()),
      .inner_name_index = TRY(input.takeU16()),
      .inner_class_access_flags = TRY(input.takeU16()),
  };
}

Parsed<P::LineNumberTable::LineNumber> parseLineNumber(Reader& input) {
  return P::LineNumberTable::LineNumber{
      .start_pc = TRY(input.takeU16()),
      .line_number = TRY(input.takeU16()),
  };
}

Parsed<P::LocalVariableTable::LocalVariable> parseLocalVariable(Reader& input) {
  return P::LocalVariableTable::LocalVariable{
      .start_pc = TRY(input.takeU16()),
      .length = TRY(input.takeU16()),
      .name_index = TRY(input.takeU16()),
      .descriptor_index = TRY(input.takeU16()),
      .index = TRY(input.takeU16()),
  };
}

Parsed<P::LocalVariableTypeTable::LocalVariableType> parseLocalVariableType(Reader& input) {
  return P::LocalVariableTypeTable::LocalVariableType{
      .start_pc = TRY(input.takeU16()),
      .length = TRY(input.takeU16()),
      .name_index = TRY(input.takeU16()),
      .signature_index = TRY(input.takeU16()),
      .index = TRY(input.takeU16()),
  };
}

Parsed<P::ParameterAnnotation> parseParameterAnnotation(Reader& input, Allocator& allocator) {
  return P::ParameterAnnotation{TRY(parseSequence(input, allocator, Annotation::parse))};
}

Parsed<P::BootstrapMethods::BootstrapMethod> parseBootstrapMethod(Reader& input,
                                                                  Allocator& allocator) {
  // The reference is a plain number, so nothing needs undoing here when the arguments fail to
  // parse.
  return P::BootstrapMethods::BootstrapMethod{
      .bootstrap_method_ref = TRY(input.takeU16()),
      .bootstrap_arguments = TRY(parseSequence(input, allocator, &Reader::takeU16)),
  };
}

// The bodies. None of them minds bytes that follow its layout.

template <class Record>
Parsed<Predefined> decodeMarker(Bytes /*info*/, Allocator& /*allocator*/) {
  // The body is not looked at, so a marker with a nonempty body is accepted too.
  return Predefined{Record{}};
}

template <class Record>
Parsed<Predefined> decodeIndex(Bytes info, Allocator& /*allocator*/) {
  Reader input(info);
  return Predefined{Record{TRY(input.takeU16())}};
}

// parse_row may be a free function, a static member or, for rows of one u16, the member pointer
// &Reader::takeU16.
template <class Record, auto parse_row>
Parsed<Predefined> decodeTable(Bytes info, Allocator& allocator) {
  Reader input(info);
  return Predefined{Record{TRY(parseSequence(input, allocator, parse_row))}};
}

template <class Record>
Parsed<Predefined> decodeParameters(Bytes info, Allocator& allocator) {
  Reader input(info);
  // This count is a single byte, while parseSequence reads a count of its own, so it is taken here
  // and handed to parseElements.
  const u8 num_parameters = TRY(input.takeByte());
  return Predefined{
      Record{TRY(parseElements(input, allocator, num_parameters, parseParameterAnnotation))}};
}

Parsed<Predefined> decodeCode(Bytes info, Allocator& allocator) {
  Reader input(info);
  P::Code code{};
  code.max_stack = TRY(input.takeU16());
  code.max_locals = TRY(input.takeU16());

  const u32 code_length = TRY(input.takeU32());
  code.code = TRY(input.takeAlloc(allocator, code_length));
  // Set once code.code is held, since a failed takeAlloc leaves nothing here to free. The lambda
  // captures code by reference and so sees the exception table that is read later. The attributes
  // are left out: they are read last, and if that fails there is no list in code to free.
  ScopeGuard undo([&] {
    allocator.free(code.exception_table);  // empty until it has been read
    allocator.free(code.code);
  });
  code.exception_table = TRY(parseSequence(input, allocator, parseExceptionHandler));
  code.attributes = TRY(parseSequence(input, allocator, Class::AttributeInfo::parse));
  // Past the last step that can fail, the blocks belong to the returned record.
  undo.dismiss();
  return Predefined{code};
}

Parsed<Predefined> decodeEnclosingMethod(Bytes info, Allocator& /*allocator*/) {
  Reader input(info);
  return Predefined{P::EnclosingMethod{
      .class_index = TRY(input.takeU16()),
      .method_index = TRY(input.takeU16()),
  }};
}

Parsed<Predefined> decodeDebugExtension(Bytes info, Allocator& allocator) {
  // The record gets its own copy, which Predefined::deinit can free without touching info.
  return Predefined{P::SourceDebugExtension{TRY(allocator.dupe(info))}};
}

Parsed<Predefined> decodeAnnotationDefault(Bytes info, Allocator& allocator) {
  Reader input(info);
  return Predefined{P::AnnotationDefault{TRY(ElementValue::parse(input, allocator))}};
}

struct Decoder {
  std::string_view name;
  Parsed<Predefined> (*decode)(Bytes info, Allocator& allocator);
};

// Names have to match exactly, case included. A decoder that allocates needs a matching line in
// Predefined::deinit.
constexpr auto decoders = std::to_array<Decoder>({
    {"ConstantValue", decodeIndex<P::ConstantValue>},
    {"Code", decodeCode},
    {"StackMapTable", decodeTable<P::StackMapTable, StackMapFrame::parse>},
    {"Exceptions", decodeTable<P::Exceptions, &Reader::takeU16>},
    {"InnerClasses", decodeTable<P::InnerClasses, parseInnerClass>},
    {"EnclosingMethod", decodeEnclosingMethod},
    {"Synthetic", decodeMarker<P::Synthetic>},
    {"Signature", decodeIndex<P::Signature>},
    {"SourceFile", decodeIndex<P::SourceFile>},
    {"SourceDebugExtension", decodeDebugExtension},
    {"LineNumberTable", decodeTable<P::LineNumberTable, parseLineNumber>},
    {"LocalVariableTable", decodeTable<P::LocalVariableTable, parseLocalVariable>},
    {"LocalVariableTypeTable", decodeTable<P::LocalVariableTypeTable, parseLocalVariableType>},
    {"Deprecated", decodeMarker<P::Deprecated>},
    {"RuntimeVisibleAnnotations", decodeTable<P::RuntimeVisibleAnnotations, Annotation::parse>},
    {"RuntimeInvisibleAnnotations", decodeTable<P::RuntimeInvisibleAnnotations, Annotation::parse>},
    {"RuntimeVisibleParameterAnnotations", decodeParameters<P::RuntimeVisibleParameterAnnotations>},
    {"RuntimeInvisibleParameterAnnotations",
     decodeParameters<P::RuntimeInvisibleParameterAnnotations>},
    {"AnnotationDefault", decodeAnnotationDefault},
    {"BootstrapMethods", decodeTable<P::BootstrapMethods, parseBootstrapMethod>},
});

}  // namespace

// There are three outcomes: an error for a name that cannot be looked up or a body that is too
// short or malformed, nullopt for a name not in the table, and otherwise a record that the caller
// must deinit with the same allocator. A known name with a bad body is not treated as unknown:
// Code with an empty body fails at max_stack.
Result<std::optional<Predefined>, DecodeError> Class::AttributeInfo::resolve(
    Allocator& allocator, ConstantPool constant_pool) const {
  const CpInfo::Utf8 name = TRY(attributeName(constant_pool));
  for (const Decoder& decoder : decoders) {
    if (decoder.name == asText(name.bytes)) return TRY(decoder.decode(info, allocator));
  }
  return std::nullopt;
}

}  // namespace classdump
