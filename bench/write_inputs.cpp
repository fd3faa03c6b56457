#include <string>

#include "support/class_builder.hpp"
#include "support/samples.hpp"

namespace classdump {
namespace {

// The fields share their constants, since the pool could not hold a name for each.
std::string classWithFields(std::size_t count) {
  ClassBuilder builder;
  const u16 signature = builder.utf8("TT;");
  builder.fields.assign(
      count, builder.member(2, "f", "I", {builder.attribute("Signature", bigU16(signature))}));
  return builder.build();
}

}  // namespace
}  // namespace classdump

// Writes the benchmark's inputs into the working directory.
int main() {
  using namespace classdump;
  save("65535-fields.class", classWithFields(65'535));
  save("8192-fields.class", classWithFields(8'192));
  save("huge-attribute.class", classClaimingHugeAttribute());
  save("huge-bytecode.class", classClaimingHugeBytecode());
  save("huge-arrays.class", classClaimingHugeArrays());
}
