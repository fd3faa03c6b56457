#include "support/samples.hpp"

#include "support/class_builder.hpp"

namespace classdump {

std::string classWithEveryEntryKind() {
  ClassBuilder builder;
  const std::string run = bigU16(builder.utf8("run"));
  const std::string descriptor = bigU16(builder.utf8("()V"));
  const std::string name_and_type = bigU16(builder.entry(hex("0C") + run + descriptor));
  const std::string member = bigU16(builder.this_class) + name_and_type;
  const std::string method_ref = bigU16(builder.entry(hex("0A") + member));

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
  builder.fields = {builder.member(2, "f", "I", {builder.attribute("Custom", "abc")})};
  builder.methods = {
      builder.member(1, "m", "()V", {builder.attribute("Exceptions", hex("0001 0002"))})};
  return builder.build();
}

std::string classClaimingHugeAttribute() {
  ClassBuilder builder;
  builder.attributes = {hex("0001 FFFFFFFF")};
  return builder.build();
}

}  // namespace classdump
