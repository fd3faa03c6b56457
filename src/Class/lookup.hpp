#pragma once

#include <variant>

#include "Class/cp_info.hpp"
#include "Class/errors.hpp"

// The checked lookup behind every named one.

namespace classdump {

// The entry that `index` names, whatever its kind.
inline Resolved<CpInfo> lookUpEntry(ConstantPool constant_pool, u16 index) {
  if (index == 0 || index > constant_pool.size()) return fail<Error::InvalidConstantPoolIndex>();
  const std::optional<CpInfo>& slot = constant_pool[index - 1U];
  if (!slot) return fail<Error::InvalidConstantType>();
  return *slot;
}

// The record of that entry, which must be a `Record`.
template <class Record>
Resolved<Record> lookUp(ConstantPool constant_pool, u16 index) {
  const CpInfo entry = TRY(lookUpEntry(constant_pool, index));
  if (const auto* record = std::get_if<Record>(&entry.record)) return *record;
  return fail<Error::InvalidConstantType>();
}

}  // namespace classdump
