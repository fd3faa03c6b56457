#pragma once

#include "Class/class.hpp"

namespace classdump {

// A raw attribute, which owns a copy of its body.
struct Class::AttributeInfo {
  u16 attribute_name_index;
  Bytes info;

  static Parsed<AttributeInfo> parse(Reader& input, Allocator& allocator);
  void deinit(Allocator& allocator) const;

  Resolved<CpInfo::Utf8> attributeName(ConstantPool constant_pool) const;
};

}  // namespace classdump
