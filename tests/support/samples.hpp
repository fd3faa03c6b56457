#pragma once

#include <string>

namespace classdump {

// A sound class with entries of all 14 kinds, an interface, a field, a method and attributes.
// The class attributes are ConstantValues that between them lead to every kind of entry.
std::string classWithEveryEntryKind();

// A few bytes whose one attribute says it is 4 GiB long.
std::string classClaimingHugeAttribute();

}  // namespace classdump
