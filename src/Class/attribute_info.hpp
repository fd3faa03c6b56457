#pragma once

#include <optional>

#include "Class/class.hpp"

namespace classdump {

// A raw attribute, which owns a copy of its body.
struct Class::AttributeInfo {
  struct Predefined;

  u16 attribute_name_index;
  Bytes info;

  static Parsed<AttributeInfo> parse(Reader& input, Allocator& allocator);
  void deinit(Allocator& allocator) const;

  Resolved<CpInfo::Utf8> attributeName(ConstantPool constant_pool) const;

  // Decodes the body into a value for the caller to release, going by the attribute's name alone.
  // No value for a name that is not predefined.
  Result<std::optional<Predefined>, DecodeError> resolve(Allocator& allocator,
                                                         ConstantPool constant_pool) const;
};

}  // namespace classdump
