/*
 * Supplies class files for tests, all assembled through ClassBuilder: some cover the kinds of pool
 * entry and attribute, others state lengths or counts far beyond the bytes they hold. The
 * attribute table serves twice, as body and expected text for single attributes and as the content
 * of one class that holds them all.
 */
#include "support/samples.hpp"

#include "support/class_builder.hpp"

namespace classdump {

std::string classWithEveryEntryKind() {
  ClassBuilder builder;
  // The constructor has used indices 1 to 4, so "run" is 5, the descriptor 6, the name and type 7
  // and the method reference 8.
  const std::string run = bigU16(builder.utf8("run"));
  const std::string descriptor = bigU16(builder.utf8("()V"));
  const std::string name_and_type = bigU16(builder.entry(hex("0C") + run + descriptor));
  const std::string member = bigU16(builder.this_class) + name_and_type;
  const std::string method_ref = bigU16(builder.entry(hex("0A") + member));

  // These ten kinds get a ConstantValue each, and the other four are reached through them: the
  // method handle leads to the Methodref, the member references to Class and NameAndType, and
  // those to Utf8. The entry is an argument of attribute(), so it enters the pool before the
  // attribute's name: the Integer is 9 and its "ConstantValue" 10.
  for (const std::string& entry : {
           hex("03 FFFFFFFE"),
           hex("04 3FC00000"),
           hex("05 00000001 00000002"),
           hex("06 3FB99999 9999999A"),
           hex("08") + run,
           hex("09") + member,
           hex("0B") + member,
           hex("0F 05") + method_ref,
           hex("10") + descriptor,
           hex("12 0000") + name_and_type,
       }) {
    builder.attributes.push_back(builder.attribute("ConstantValue", bigU16(builder.entry(entry))));
  }
  builder.interfaces = {builder.classNamed("I")};
  // "Custom" is not a predefined attribute name, so the format gives its three bytes no layout.
  builder.fields = {builder.member(2, "f", "I", {builder.attribute("Custom", "abc")})};
  builder.methods = {
      builder.member(1, "m", "()V", {builder.attribute("Exceptions", hex("0001 0002"))})};
  return builder.build();
}

const std::vector<SampleAttribute>& sampleAttributes() {
  // Bodies are in hex and meanings in decimal, so 0015 reads as 21. Counts and lengths show only
  // as the number of items. Kind numbers are not the tag bytes: frame F7 0015 01 becomes 2:(21
  // [1:]), and element tags 65, 63, 40 and 5B become 1, 2, 3 and 4, while the constant tags used
  // here become 0. An attribute without fields still has the space after its name.
  static const std::vector<SampleAttribute> samples{
      {"ConstantValue", hex("0002"), "constant_value 2"},
      {"Code",
       hex("0001 0002  00000002 0304  0002 0005 0006 0007 0008  0009 000A 000B 000C"
           "0002 000D 00000001 0E  000F 00000002 1011"),
       "code (1 2 [3 4] [(5 6 7 8) (9 10 11 12)] [(13 [14]) (15 [16 17])])"},
      {"StackMapTable",
       hex("0007  00  40 00  F7 0015 01  F8 0016  FB 0017  FE 0018 02 03 04"
           "FF 0019 0003 05 07 001A 06  0001 08 001B"),
       "stack_map_table [0: 1:[0:] 2:(21 [1:]) 3:22 4:23 5:(24 [2: 3: 4:]) "
       "6:(25 [5: 7:26 6:] [8:27])]"},
      {"Exceptions", hex("0002 0003 0004"), "exceptions [3 4]"},
      {"InnerClasses", hex("0001 0002 0003 0004 0005"), "inner_classes [(2 3 4 5)]"},
      {"EnclosingMethod", hex("0001 0002"), "enclosing_method (1 2)"},
      {"Synthetic", "", "synthetic "},
      {"Signature", hex("0001"), "signature 1"},
      {"SourceFile", hex("0003"), "source_file 3"},
      {"SourceDebugExtension", hex("01 00 FF"), "source_debug_extension [1 0 255]"},
      {"LineNumberTable", hex("0002 0003 0004 0005 0006"), "line_number_table [(3 4) (5 6)]"},
      {"LocalVariableTable", hex("0001 0002 0003 0004 0005 0006"),
       "local_variable_table [(2 3 4 5 6)]"},
      {"LocalVariableTypeTable", hex("0001 0002 0003 0004 0005 0006"),
       "local_variable_type_table [(2 3 4 5 6)]"},
      {"Deprecated", "", "deprecated "},
      {"RuntimeVisibleAnnotations",
       hex("0001 0015 0001 0016  5B 0002  40 0017 0001 0018 49 0019  40 001A 0001 001B 63 001C"),
       "runtime_visible_annotations [(21 [(22 4:[3:(23 [(24 0:25)]) 3:(26 [(27 2:28)])])])]"},
      {"RuntimeInvisibleAnnotations",
       hex("0002  0015 0002 0016 65 0017 0018 0019 73 001A  001B 0000"),
       "runtime_invisible_annotations [(21 [(22 1:(23 24)) (25 0:26)]) (27 [])]"},
      {"RuntimeVisibleParameterAnnotations",
       hex("03  0001 0015 0001 0016 5A 0017  0000  0002 0018 0001 0019 42 001A 001B 0000"),
       "runtime_visible_parameter_annotations [[(21 [(22 0:23)])] [] [(24 [(25 0:26)]) (27 [])]]"},
      {"RuntimeInvisibleParameterAnnotations", hex("01 0001 0015 0000"),
       "runtime_invisible_parameter_annotations [[(21 [])]]"},
      {"AnnotationDefault", hex("5B 0003  5B 0001 4A 0015  5B 0000  44 0016"),
       "annotation_default 4:[4:[0:21] 4:[] 0:22]"},
      {"BootstrapMethods", hex("0003  0015 0002 0016 0017  0018 0000  0019 0001 001A"),
       "bootstrap_methods [(21 [22 23]) (24 []) (25 [26])]"},
  };
  return samples;
}

std::string classWithEveryAttributeKind() {
  ClassBuilder builder;
  for (const SampleAttribute& sample : sampleAttributes()) {
    // The names take pool indices from 5 up, in table order; the numbers inside the bodies go in
    // unchanged.
    builder.attributes.push_back(builder.attribute(sample.name, sample.body));
  }
  return builder.build();
}

std::string classWithAttribute(std::string_view name, const std::string& body) {
  ClassBuilder builder;
  builder.attributes = {builder.attribute(name, body)};
  return builder.build();
}

std::string classClaimingHugeAttribute() {
  ClassBuilder builder;
  // Written by hand because attribute() would state the true length. Name index 1 is the "A" from
  // the constructor, and no body follows the length.
  builder.attributes = {hex("0001 FFFFFFFF")};
  return builder.build();
}

std::string classClaimingHugeBytecode() {
  // The attribute's own length is true, 8 bytes; only the code length inside it is inflated, after
  // a stack and a locals limit of 1.
  return classWithAttribute("Code", hex("0001 0001 FFFFFFFF"));
}

std::string classClaimingHugeArrays() {
  // Each three-byte piece opens an array whose first value is the next piece, so 60,000 bytes nest
  // 20,000 deep and the innermost array has no values at all.
  return classWithAttribute("AnnotationDefault", repeated(hex("5B FFFF"), 20'000));
}

}  // namespace classdump
