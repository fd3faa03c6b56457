/*
 * Reads a class file front to back in one pass and builds the record tree from it. Class::parse
 * takes the fixed fields itself and hands each counted list to a helper, which runs an element
 * parser once per slot. The order of the reads is the file format, so moving one shifts everything
 * after it. Each list parser undoes its own partial work on failure, which leaves Class::parse to
 * release only the lists that were already complete.
 */
#include <utility>

#include "Class/attribute_info.hpp"
#include "Class/class.hpp"
#include "Class/member_info.hpp"
#include "Class/sequence.hpp"
#include "platform/scope_guard.hpp"

namespace classdump {
namespace {

using Tag = CpInfo::Tag;
using Kind = CpInfo::MethodHandle::Kind;

constexpr u32 class_file_magic = 0xCAFEBABE;

Parsed<Kind> parseHandleKind(Reader& input) {
  const u8 kind_byte = TRY(input.takeByte());
  // Kind has a fixed underlying type, so it can hold any byte, and the range check may follow the
  // conversion.
  const Kind kind{kind_byte};
  if (kind < Kind::get_field || kind > Kind::invoke_interface) return fail<Error::InvalidTag>();
  return kind;
}

Parsed<CpInfo::MemberRef> parseMemberRef(Reader& input) {
  // Braced initializers run left to right, so the class index is read first, as the file has it.
  return CpInfo::MemberRef{
      .class_index = TRY(input.takeU16()),
      .name_and_type_index = TRY(input.takeU16()),
  };
}

}  // namespace

Parsed<Class> Class::parse(Reader& input, Allocator& allocator) {
  // The braces make every list empty, which the undo step below depends on.
  Class parsed{};
  parsed.allocator = &allocator;

  parsed.magic = TRY(input.takeU32());
  // Nothing has been allocated up to the guard, so these early returns have nothing to release.
  if (parsed.magic != class_file_magic) return fail<Error::InvalidMagicNumber>();
  parsed.minor_version = TRY(input.takeU16());
  parsed.major_version = TRY(input.takeU16());

  // A list that has not been read yet is empty, and releasing it does nothing.
  ScopeGuard undo([&] {
    parsed.freeMethods();
    parsed.freeFields();
    parsed.freeInterfaces();
    parsed.freeConstantPool();
  });
  parsed.constant_pool = TRY(parseConstantPool(input, allocator));
  parsed.access_flags = TRY(input.takeU16());
  parsed.this_class = TRY(input.takeU16());
  parsed.super_class = TRY(input.takeU16());
  parsed.interfaces = TRY(parseInterfaces(input, allocator));
  parsed.fields = TRY(parseFields(input, allocator));
  parsed.methods = TRY(parseMethods(input, allocator));
  // This is the last step that can fail, so the guard never has attributes to free. A step added
  // after it would need freeAttributes in the guard.
  parsed.attributes = TRY(parseAttributes(input, allocator));
  undo.dismiss();
  return parsed;
}

Parsed<ConstantPool> Class::parseConstantPool(Reader& input, Allocator& allocator) {
  using Slot = std::optional<CpInfo>;

  const u16 constant_pool_size = TRY(input.takeU16());
  // No well-formed file has a size of 0; it reads as an empty pool.
  const std::size_t slot_count = constant_pool_size == 0 ? 0 : constant_pool_size - 1U;

  bool after_wide_entry = false;
  // The flag lives outside the lambda because it carries over from one slot to the next. With five
  // slots and a long at index 1, index 2 becomes a gap without reading any input, and the next
  // entry read lands at index 3.
  return parseElements(input, allocator, slot_count, [&](Reader&) -> Parsed<Slot> {
    // The exchange also clears the flag, so a wide entry is followed by one gap and no more.
    if (std::exchange(after_wide_entry, false)) return Slot();
    const CpInfo entry = TRY(CpInfo::parse(input, allocator));
    after_wide_entry = entry.tag() == Tag::long_ || entry.tag() == Tag::double_;
    return entry;
  });
}

Parsed<std::span<const u16>> Class::parseInterfaces(Reader& input, Allocator& allocator) {
  return parseSequence(input, allocator, &Reader::takeU16);
}

Parsed<std::span<const Class::FieldInfo>> Class::parseFields(Reader& input, Allocator& allocator) {
  return parseSequence(input, allocator, FieldInfo::parse);
}

Parsed<std::span<const Class::MethodInfo>> Class::parseMethods(Reader& input,
                                                               Allocator& allocator) {
  return parseSequence(input, allocator, MethodInfo::parse);
}

Parsed<std::span<const Class::AttributeInfo>> Class::parseAttributes(Reader& input,
                                                                     Allocator& allocator) {
  return parseSequence(input, allocator, AttributeInfo::parse);
}

Parsed<CpInfo> CpInfo::parse(Reader& input, Allocator& allocator) {
  const u8 tag_byte = TRY(input.takeByte());
  // A byte that matches no case falls out of the switch to InvalidTag.
  switch (Tag{tag_byte}) {
    case Tag::utf8: {
      const u16 length = TRY(input.takeU16());
      return CpInfo{Utf8{TRY(input.takeAlloc(allocator, length))}};
    }
    case Tag::integer: return CpInfo{Integer{TRY(input.takeU32())}};
    case Tag::float_: return CpInfo{Float{TRY(input.takeU32())}};
    // The high word comes first in the file, and the braces guarantee that order of reads, which
    // parentheses would not.
    case Tag::long_: return CpInfo{Long{TRY(input.takeU32()), TRY(input.takeU32())}};
    case Tag::double_: return CpInfo{Double{TRY(input.takeU32()), TRY(input.takeU32())}};
    case Tag::class_: return CpInfo{Class{TRY(input.takeU16())}};
    case Tag::string: return CpInfo{String{TRY(input.takeU16())}};
    case Tag::field_ref: return CpInfo{FieldRef{TRY(parseMemberRef(input))}};
    case Tag::method_ref: return CpInfo{MethodRef{TRY(parseMemberRef(input))}};
    case Tag::interface_method_ref: return CpInfo{InterfaceMethodRef{TRY(parseMemberRef(input))}};
    case Tag::name_and_type: return CpInfo{NameAndType{TRY(input.takeU16()), TRY(input.takeU16())}};
    case Tag::method_handle:
      return CpInfo{MethodHandle{TRY(parseHandleKind(input)), TRY(input.takeU16())}};
    case Tag::method_type: return CpInfo{MethodType{TRY(input.takeU16())}};
    case Tag::invoke_dynamic:
      return CpInfo{InvokeDynamic{TRY(input.takeU16()), TRY(input.takeU16())}};
  }
  return fail<Error::InvalidTag>();
}

Parsed<Class::MemberInfo> Class::MemberInfo::parse(Reader& input, Allocator& allocator) {
  return MemberInfo{
      .access_flags = TRY(input.takeU16()),
      .name_index = TRY(input.takeU16()),
      .descriptor_index = TRY(input.takeU16()),
      .attributes = TRY(parseAttributes(input, allocator)),
  };
}

Parsed<Class::AttributeInfo> Class::AttributeInfo::parse(Reader& input, Allocator& allocator) {
  const u16 name_index = TRY(input.takeU16());
  // The length counts the body alone, so a length of 2 makes an attribute of eight bytes in all.
  const u32 attribute_length = TRY(input.takeU32());
  return AttributeInfo{
      .attribute_name_index = name_index,
      .info = TRY(input.takeAlloc(allocator, attribute_length)),
  };
}

}  // namespace classdump
