#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace classdump {

// A sound class with entries of all 14 kinds, an interface, a field, a method and attributes.
// The class attributes are ConstantValues that between them lead to every kind of entry.
std::string classWithEveryEntryKind();

struct SampleAttribute {
  std::string_view name;
  std::string body;
  // Its kind and then its fields in declaration order, with () around a record and [] around a
  // sequence. Frames, verification types and element values begin with the number of their kind.
  std::string_view meaning;
};

// One sound body for each predefined attribute, in which no two fields are alike. Between them
// they hold every kind of frame, verification type and element value.
const std::vector<SampleAttribute>& sampleAttributes();

// A sound class with all of those bodies.
std::string classWithEveryAttributeKind();

std::string classWithAttribute(std::string_view name, const std::string& body);

// Small files that claim much: an attribute of 4 GiB, 4 GiB of bytecode, and 20,000 nested arrays
// of 65,535 values each.
std::string classClaimingHugeAttribute();
std::string classClaimingHugeBytecode();
std::string classClaimingHugeArrays();

}  // namespace classdump
