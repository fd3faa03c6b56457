/*
 * Lays out the whole dump of a class, from the magic number to the attributes. Class::format
 * starts at level 0 and passes a Level down, and each list or item prints through a deeper copy of
 * it. Constant-pool entries and attributes go back to the owner's own printers, while members are
 * handled here. Output is written as it is produced, so a failure leaves the lines before it in
 * place.
 */
#include <span>
#include <string_view>

#include "Class/attribute_info.hpp"
#include "Class/class.hpp"
#include "Class/lookup.hpp"
#include "Class/member_info.hpp"
#include "dump_printer/level.hpp"

namespace classdump {
namespace {

constexpr std::size_t spaces_per_level = 2;

// The heading, then each item's position one level deeper and the item itself below that.
template <class Item>
WriteResult formatList(const Level& at, std::string_view heading, std::span<const Item> items,
                       WriteResult (*format_item)(const Level&, const Item&)) {
  // The heading appears for an empty list too.
  TRY(at.line(heading));
  for (std::size_t position = 0; position < items.size(); ++position) {
    // Positions count from 0. For a list at level 0 they are indented by 2 spaces and the items by
    // 4, and a field's own attributes then have positions at 6 and items at 8.
    TRY(at.deeper().line(position, ":\n"));
    TRY(format_item(at.deeper().deeper(), items[position]));
  }
  return {};
}

// Unlike in the other lists, a bad item fails before its position is written.
WriteResult formatInterfaces(const Level& at) {
  const Class& owner = at.owner;
  TRY(at.line("interfaces:\n"));
  for (std::size_t position = 0; position < owner.interfaces.size(); ++position) {
    const u16 index = owner.interfaces[position];
    const auto interface = TRY(orWriteFailed(lookUp<CpInfo::Class>(owner.constant_pool, index)));
    TRY(at.deeper().line(position, ":\n"));
    TRY(at.deeper().deeper().entry({interface}));
  }
  return {};
}

WriteResult formatAttributeItem(const Level& at, const Class::AttributeInfo& attribute) {
  return at.owner.formatAttribute(at.w, at.depth, at.indent, attribute);
}

WriteResult formatMember(const Level& at, const Class::MemberInfo& member) {
  TRY(at.nested("name:\n", member.name(at.owner.constant_pool)));
  TRY(at.nested("descriptor:\n", member.descriptor(at.owner.constant_pool)));
  return formatList(at, "attributes:\n", member.attributes, formatAttributeItem);
}

// Only fields show their flags.
WriteResult formatField(const Level& at, const Class::FieldInfo& field) {
  TRY(at.line("flags: ", field.access_flags, "\n"));
  return formatMember(at, field);
}

}  // namespace

WriteResult Class::format(Writer& w) const {
  const Level top{*this, w, spaces_per_level, 0};
  TRY(top.line("magic: 0x", Hex{magic}, "\n"));
  TRY(top.line("version: ", major_version, ".", minor_version, "\n"));

  // The lookup comes before the heading, so a class that cannot be found leaves no bare heading
  // behind.
  const CpInfo::Class self = TRY(orWriteFailed(thisClass()));
  TRY(top.line("this class:\n"));
  TRY(top.deeper().entry({self}));

  const std::optional<CpInfo::Class> super = TRY(orWriteFailed(superClass()));
  // The root class has no such section.
  if (super) {
    TRY(top.line("super class:\n"));
    TRY(top.deeper().entry({*super}));
  }

  TRY(formatInterfaces(top));
  TRY(formatList(top, "fields:\n", fields, formatField));
  TRY(formatList(top, "methods:\n", methods, formatMember));
  return formatList(top, "attributes:\n", attributes, formatAttributeItem);
}

}  // namespace classdump
