/*
 * Prints one constant-pool entry: its kind, then its contents. Numbers and text are written
 * directly, while an index is looked up and the entry it names is printed one level deeper,
 * through Level and back into formatCpInfo.
 */
#include <bit>
#include <cstdint>

#include "Class/class.hpp"
#include "dump_printer/level.hpp"
#include "platform/overloaded.hpp"

namespace classdump {
namespace {

// Widening must come before the shift, as shifting a 32-bit value by 32 is undefined. High 1 and
// low 2 give 4294967298.
u64 bits(const auto& wide) { return u64{wide.high_bytes} << 32 | wide.low_bytes; }

}  // namespace

// The recursion needs no limit of its own. Every lookup insists on a kind, and the longest chain of
// kinds runs from a method handle to a member reference, a class and a utf8 entry.
WriteResult Class::formatCpInfo(Writer& w, std::size_t depth, u8 indent,
                                const CpInfo& cp_info) const {
  const Level at{*this, w, depth, indent};
  const ConstantPool pool = constant_pool;

  // The MemberRef lambda serves all three member references through their base. A generic fallback
  // here would match those derived types better and take them over.
  const Overloaded format_record{
      [&](const CpInfo::Class& r) { return at.nested("name:\n", r.name(pool)); },
      [&](const CpInfo::MemberRef& r) -> WriteResult {
        TRY(at.nested("class:\n", r.class_(pool)));
        return at.nested("name_and_type:\n", r.nameAndType(pool));
      },
      [&](const CpInfo::String& r) { return at.nested(r.string(pool)); },
      [&](const CpInfo::Integer& r) {
        // The stored bits are reinterpreted, not converted, so 0xFFFFFFFF prints as -1.
        return at.line("integer: ", std::bit_cast<std::int32_t>(r.bytes), "\n");
      },
      [&](const CpInfo::Float& r) {
        return at.line("float: ", std::bit_cast<float>(r.bytes), "\n");
      },
      [&](const CpInfo::Long& r) {
        return at.line("long: ", std::bit_cast<std::int64_t>(bits(r)), "\n");
      },
      [&](const CpInfo::Double& r) {
        return at.line("double: ", std::bit_cast<double>(bits(r)), "\n");
      },
      [&](const CpInfo::NameAndType& r) -> WriteResult {
        TRY(at.nested("name:\n", r.name(pool)));
        return at.nested("descriptor:\n", r.descriptor(pool));
      },
      [&](const CpInfo::Utf8& r) { return at.line("bytes: \"", asText(r.bytes), "\"\n"); },
      [&](const CpInfo::MethodHandle& r) { return at.nested("reference:\n", r.reference(pool)); },
      [&](const CpInfo::MethodType& r) { return at.nested("descriptor:\n", r.descriptor(pool)); },
      [&](const CpInfo::InvokeDynamic& r) {
        return at.nested("name_and_type:\n", r.nameAndType(pool));
      },
  };
  TRY(at.line("constant_value_type: ", tagName(cp_info.tag()).value_or(""), "\n"));
  return std::visit(format_record, cp_info.record);
}

}  // namespace classdump
