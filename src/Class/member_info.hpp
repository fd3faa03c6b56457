#pragma once

#include <span>

#include "Class/attribute_info.hpp"
#include "Class/class.hpp"

namespace classdump {

// A field or a method: the file lays them out alike. It owns its attributes.
struct Class::MemberInfo {
  u16 access_flags;
  u16 name_index;
  u16 descriptor_index;
  std::span<const AttributeInfo> attributes;

  static Parsed<MemberInfo> parse(Reader& input, Allocator& allocator);
  void deinit(Allocator& allocator) const;

  Resolved<CpInfo::Utf8> name(ConstantPool constant_pool) const;
  Resolved<CpInfo::Utf8> descriptor(ConstantPool constant_pool) const;
};

}  // namespace classdump
