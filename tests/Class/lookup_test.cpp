/*
 * Checks how constant pool indices are followed: by a class entry to its name, by a method handle
 * to its member reference and by a class to its superclass. The pools are written out by hand, and
 * verdict turns a result into ok or the name of its error, so the tables of cases can compare
 * plain text.
 */
#include "Class/lookup.hpp"

#include "Class/class.hpp"
#include "support/checks.hpp"
#include "support/class_builder.hpp"

namespace classdump {
namespace {

using Slots = std::vector<std::optional<CpInfo>>;

CpInfo utf8(std::string_view text) { return {CpInfo::Utf8{asBytes(text)}}; }

TEST(Lookup, ChecksTheIndexAndThenTheKind) {
  // Index n lives in slot n - 1, and a long takes two indices. Index 1 is thus the long, 2 its
  // empty second half, 3 the text and 4 the first past the end.
  const Slots pool{CpInfo{CpInfo::Long{}}, std::nullopt, utf8("last")};
  const std::pair<u16, std::string_view> cases[] = {
      {0, "InvalidConstantPoolIndex"}, {1, "InvalidConstantType"},
      {2, "InvalidConstantType"},      {3, "ok"},
      {4, "InvalidConstantPoolIndex"}, {65535, "InvalidConstantPoolIndex"},
  };
  for (const auto& [index, expected] : cases) {
    EXPECT_EQ(verdict(CpInfo::Class{index}.name(pool)), expected) << index;
  }
  EXPECT_EQ(asText(CpInfo::Class{3}.name(pool).value().bytes), "last");
  EXPECT_EQ(verdict(CpInfo::Class{1}.name({})), "InvalidConstantPoolIndex");
}

TEST(Lookup, AHandleAcceptsOnlyTheReferenceThatItsKindCallsFor) {
  const Slots pool{CpInfo{CpInfo::FieldRef{}}, CpInfo{CpInfo::MethodRef{}},
                   CpInfo{CpInfo::InterfaceMethodRef{}}};
  // Kinds 1 to 4 call for a field, 5 to 8 for a method and 9 for an interface method. Kind 5 reads
  // element 4, which is 2, the index of the MethodRef.
  const u16 accepted_index_by_kind[] = {1, 1, 1, 1, 2, 2, 2, 2, 3};
  for (u8 kind = 1; kind <= 9; ++kind) {
    for (u16 index = 1; index <= 3; ++index) {
      SCOPED_TRACE(testing::Message() << "kind " << +kind << ", index " << index);
      const CpInfo::MethodHandle handle{CpInfo::MethodHandle::Kind{kind}, index};
      if (index == accepted_index_by_kind[kind - 1]) {
        EXPECT_EQ(handle.reference(pool).value().tag(), pool[index - 1U].value().tag());
      } else {
        EXPECT_EQ(verdict(handle.reference(pool)), "InvalidConstantType");
      }
    }
  }
}

TEST(Lookup, OnlyTheRootClassMayLackASuperclass) {
  const struct {
    std::string_view name;
    u16 this_class;
    u16 super_class;
    std::string_view expected;
  } cases[] = {
      {"java/lang/Object", 2, 0, "ok"},
      {"java/lang/object", 2, 0, "InvalidConstantType"},
      {"java/lang/Objects", 2, 0, "InvalidConstantType"},
      {"java/lang/Objec", 2, 0, "InvalidConstantType"},
      {"java/lang/Object", 0, 0, "InvalidConstantPoolIndex"},
      {"java/lang/Object", 1, 0, "InvalidConstantType"},
      {"java/lang/Object", 3, 0, "InvalidConstantPoolIndex"},
      {"java/lang/Object", 2, 3, "ok"},
      {"A", 0, 3, "ok"},
      {"A", 2, 1, "InvalidConstantType"},
  };
  for (const auto& [name, this_class, super_class, expected] : cases) {
    SCOPED_TRACE(testing::Message() << name << ' ' << this_class << ' ' << super_class);
    // Index 1 is the wrong kind for a class, 2 is the class under test, and 3 is a class whose
    // name index 99 does not exist. Super class 3 is still ok, so superClass must not follow that
    // name, and with a nonzero super_class a this_class of 0 does not matter.
    const Slots pool{utf8(name), CpInfo{CpInfo::Class{1}}, CpInfo{CpInfo::Class{99}}};
    Class c{};
    c.constant_pool = pool;
    c.this_class = this_class;
    c.super_class = super_class;

    const auto found = c.superClass();
    EXPECT_EQ(verdict(found), expected);
    if (found) {
      // Success with index 0 yields an empty optional.
      EXPECT_EQ(found->has_value(), super_class != 0);
    }
  }
}

}  // namespace
}  // namespace classdump
