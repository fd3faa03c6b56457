#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "Class/errors.hpp"
#include "platform/allocator.hpp"
#include "platform/bytes.hpp"
#include "platform/reader.hpp"

namespace classdump {

struct CpInfo;

// The file counts entries from 1. A long or a double uses up two indices, which leaves a gap.
using ConstantPool = std::span<const std::optional<CpInfo>>;

// One constant-pool entry. Each lookup follows the index field it is named after and gives a copy
// of the record it finds; the bytes of a Utf8 remain the pool's.
struct CpInfo {
  // The values are the file's tag bytes.
  enum class Tag : u8 {
    class_ = 7,
    field_ref = 9,
    method_ref = 10,
    interface_method_ref = 11,
    string = 8,
    integer = 3,
    float_ = 4,
    long_ = 5,
    double_ = 6,
    name_and_type = 12,
    utf8 = 1,
    method_handle = 15,
    method_type = 16,
    invoke_dynamic = 18,
  };

  struct Utf8 {
    static constexpr Tag tag = Tag::utf8;
    Bytes bytes;  // as stored: neither decoded nor validated
  };

  struct Class {
    static constexpr Tag tag = Tag::class_;
    u16 name_index;
    Resolved<Utf8> name(ConstantPool constant_pool) const;
  };

  struct NameAndType {
    static constexpr Tag tag = Tag::name_and_type;
    u16 name_index;
    u16 descriptor_index;
    Resolved<Utf8> name(ConstantPool constant_pool) const;
    Resolved<Utf8> descriptor(ConstantPool constant_pool) const;
  };

  struct MemberRef {
    u16 class_index;
    u16 name_and_type_index;
    Resolved<Class> class_(ConstantPool constant_pool) const;
    Resolved<NameAndType> nameAndType(ConstantPool constant_pool) const;
  };
  struct FieldRef : MemberRef {
    static constexpr Tag tag = Tag::field_ref;
  };
  struct MethodRef : MemberRef {
    static constexpr Tag tag = Tag::method_ref;
  };
  struct InterfaceMethodRef : MemberRef {
    static constexpr Tag tag = Tag::interface_method_ref;
  };

  struct String {
    static constexpr Tag tag = Tag::string;
    u16 string_index;
    Resolved<Utf8> string(ConstantPool constant_pool) const;
  };

  struct Integer {
    static constexpr Tag tag = Tag::integer;
    u32 bytes;
  };

  struct Float {
    static constexpr Tag tag = Tag::float_;
    u32 bytes;
  };

  struct Long {
    static constexpr Tag tag = Tag::long_;
    u32 high_bytes;
    u32 low_bytes;
  };

  struct Double {
    static constexpr Tag tag = Tag::double_;
    u32 high_bytes;
    u32 low_bytes;
  };

  struct MethodHandle {
    enum class Kind : u8 {
      get_field = 1,
      get_static = 2,
      put_field = 3,
      put_static = 4,
      invoke_virtual = 5,
      invoke_static = 6,
      invoke_special = 7,
      new_invoke_special = 8,
      invoke_interface = 9,
    };

    static constexpr Tag tag = Tag::method_handle;
    Kind reference_kind;
    u16 reference_index;
    // The whole entry, which must be the kind of member reference that `reference_kind` calls for.
    Resolved<CpInfo> reference(ConstantPool constant_pool) const;
  };

  struct MethodType {
    static constexpr Tag tag = Tag::method_type;
    u16 descriptor_index;
    Resolved<Utf8> descriptor(ConstantPool constant_pool) const;
  };

  struct InvokeDynamic {
    static constexpr Tag tag = Tag::invoke_dynamic;
    u16 bootstrap_method_attr_index;
    u16 name_and_type_index;
    Resolved<NameAndType> nameAndType(ConstantPool constant_pool) const;
  };

  std::variant<Class, FieldRef, MethodRef, InterfaceMethodRef, String, Integer, Float, Long, Double,
               NameAndType, Utf8, MethodHandle, MethodType, InvokeDynamic>
      record;

  Tag tag() const {
    return std::visit([](const auto& held) { return held.tag; }, record);
  }

  static Parsed<CpInfo> parse(Reader& input, Allocator& allocator);
  void deinit(Allocator& allocator) const;
};

// No name for a value that is not a member.
constexpr std::optional<std::string_view> tagName(CpInfo::Tag tag) {
  switch (tag) {
    using enum CpInfo::Tag;
    case class_: return "class";
    case field_ref: return "field_ref";
    case method_ref: return "method_ref";
    case interface_method_ref: return "interface_method_ref";
    case string: return "string";
    case integer: return "integer";
    case float_: return "float";
    case long_: return "long";
    case double_: return "double";
    case name_and_type: return "name_and_type";
    case utf8: return "utf8";
    case method_handle: return "method_handle";
    case method_type: return "method_type";
    case invoke_dynamic: return "invoke_dynamic";
  }
  return std::nullopt;
}

}  // namespace classdump
