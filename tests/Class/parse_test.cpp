/*
 * Checks Class::parse and CpInfo::parse on handwritten bytes: the fields stored, the tags
 * accepted, odd pool sizes and the order in which blocks are released. The allocation numbers
 * beside small_class are what the release tests compare with allocator.freed. A class that parses
 * has to be given back with deinit before the fixture goes away, since TrackingAllocator aborts on
 * a leak.
 */
#include <set>

#include "Class/member_info.hpp"
#include "support/checks.hpp"
#include "support/class_builder.hpp"
#include "support/fakes.hpp"

namespace classdump {
namespace {

using Tag = CpInfo::Tag;

// No two numbers are alike. On the right, the number of each allocation.
const std::string small_class =
    hex("CAFEBABE 0003 002D"
        "0005 01 0002 C0FF  05 00000011 00000012  01 0001 00"  // slots 0, utf8 bytes 1 and 2
        "0021 0022 0023"
        "0002 0031 0032"                                // interfaces 3
        "0001 0041 0042 0043  0001 0044 00000001 45"    // fields 4, attributes 5, body 6
        "0002 0051 0052 0053  0001 0054 00000002 5556"  // methods 7, attributes 8, body 9
        "     0057 0058 0059  0000"                     //
        "0004 0061 00000001 62  0063 00000000"          // attributes 10, body 11
        "     0064 00000001 65  0066 00000001 67");     // bodies 12 and 13

class Parse : public testing::Test {
 protected:
  Parsed<Class> parseClass(const std::string& bytes) {
    Reader input(asBytes(bytes));
    return Class::parse(input, allocator);
  }

  Parsed<CpInfo> parseEntry(const std::string& bytes) {
    Reader input(asBytes(bytes));
    return CpInfo::parse(input, allocator);
  }

  // Suits entries that hold no bytes: a Utf8 entry would allocate a block that nothing here gives
  // back.
  template <class Record>
  Record entry(std::string_view digits) {
    return as<Record>(parseEntry(hex(digits)).value());
  }

  TrackingAllocator allocator;
};

Numbers header(const Class::MemberInfo& member) {
  return {member.access_flags, member.name_index, member.descriptor_index};
}

// Joins the name index and body of each attribute, without the length that stands between them in
// the file.
std::string raw(std::span<const Class::AttributeInfo> attributes) {
  std::string bytes;
  for (const auto& [name_index, info] : attributes) (bytes += bigU16(name_index)) += asText(info);
  return bytes;
}

TEST_F(Parse, StoresEveryFieldAsTheFileStatesIt) {
  // The input is a temporary that dies with this statement, so the checks below need the class to
  // hold copies of the bytes. What follows the class is left unread and is no error.
  const Class c = parseClass(small_class + "trailing bytes").value();

  EXPECT_EQ(c.allocator, &allocator);
  EXPECT_EQ((Numbers{c.magic, c.minor_version, c.major_version}), (Numbers{0xCAFEBABE, 3, 45}));
  EXPECT_EQ((Numbers{c.access_flags, c.this_class, c.super_class}), (Numbers{0x21, 0x22, 0x23}));
  EXPECT_EQ(numbers(c.interfaces), (Numbers{0x31, 0x32}));

  // The count in the file is 5, one more than the number of slots. The long at index 2 takes slots
  // 1 and 2, the second of them empty, which puts the last text in slot 3.
  ASSERT_EQ(c.constant_pool.size(), 4U);
  EXPECT_EQ(asText(as<CpInfo::Utf8>(c.constant_pool[0].value()).bytes), hex("C0FF"));
  EXPECT_EQ(c.constant_pool[1].value().tag(), Tag::long_);
  EXPECT_FALSE(c.constant_pool[2]);
  EXPECT_EQ(asText(as<CpInfo::Utf8>(c.constant_pool[3].value()).bytes), hex("00"));

  ASSERT_EQ((Numbers{c.fields.size(), c.methods.size()}), (Numbers{1, 2}));
  EXPECT_EQ(header(c.fields[0]), (Numbers{0x41, 0x42, 0x43}));
  EXPECT_EQ(raw(c.fields[0].attributes), hex("0044 45"));
  EXPECT_EQ(header(c.methods[0]), (Numbers{0x51, 0x52, 0x53}));
  EXPECT_EQ(raw(c.methods[0].attributes), hex("0054 5556"));
  EXPECT_EQ(header(c.methods[1]), (Numbers{0x57, 0x58, 0x59}));
  // 0063 stands alone because its body is empty; such a body has no allocation number either.
  EXPECT_EQ(raw(c.attributes), hex("0061 62  0063  0064 65  0066 67"));
  c.deinit();
}

TEST_F(Parse, ReadsTheFieldsOfEachEntryKind) {
  EXPECT_EQ(entry<CpInfo::Integer>("03 01020304").bytes, 0x01020304U);
  EXPECT_EQ(entry<CpInfo::Float>("04 01020304").bytes, 0x01020304U);
  EXPECT_EQ(entry<CpInfo::Class>("07 0102").name_index, 0x0102);
  EXPECT_EQ(entry<CpInfo::String>("08 0102").string_index, 0x0102);
  EXPECT_EQ(entry<CpInfo::MethodType>("10 0102").descriptor_index, 0x0102);

  const Numbers one_two{1, 2};
  const auto long_ = entry<CpInfo::Long>("05 00000001 00000002");
  EXPECT_EQ((Numbers{long_.high_bytes, long_.low_bytes}), one_two);
  const auto double_ = entry<CpInfo::Double>("06 00000001 00000002");
  EXPECT_EQ((Numbers{double_.high_bytes, double_.low_bytes}), one_two);
  // The three kinds of reference convert to MemberRef, so one check covers them.
  for (const CpInfo::MemberRef member : std::initializer_list<CpInfo::MemberRef>{
           entry<CpInfo::FieldRef>("09 0001 0002"), entry<CpInfo::MethodRef>("0A 0001 0002"),
           entry<CpInfo::InterfaceMethodRef>("0B 0001 0002")}) {
    EXPECT_EQ((Numbers{member.class_index, member.name_and_type_index}), one_two);
  }
  const auto name_and_type = entry<CpInfo::NameAndType>("0C 0001 0002");
  EXPECT_EQ((Numbers{name_and_type.name_index, name_and_type.descriptor_index}), one_two);
  const auto handle = entry<CpInfo::MethodHandle>("0F 01 0002");
  EXPECT_EQ((Numbers{std::to_underlying(handle.reference_kind), handle.reference_index}), one_two);
  const auto dynamic = entry<CpInfo::InvokeDynamic>("12 0001 0002");
  EXPECT_EQ((Numbers{dynamic.bootstrap_method_attr_index, dynamic.name_and_type_index}), one_two);
}

TEST_F(Parse, KnowsFourteenTagsAndNineHandleKinds) {
  const std::set<int> tags{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18};
  for (int value = 0; value < 256; ++value) {
    SCOPED_TRACE(value);
    // The input ends right after the byte, so an accepted one runs out of input.
    const std::string byte(1, static_cast<char>(value));
    EXPECT_EQ(verdict(parseEntry(byte)), tags.contains(value) ? "EndOfStream" : "InvalidTag");
    EXPECT_EQ(tagName(static_cast<Tag>(value)).has_value(), tags.contains(value));
    // The kind is checked before the index is read, so a bad one gives InvalidTag even though the
    // input ends there.
    EXPECT_EQ(verdict(parseEntry(hex("0F") + byte)),
              value >= 1 && value <= 9 ? "EndOfStream" : "InvalidTag");
  }
}

TEST_F(Parse, ToleratesPoolsThatNoCompilerWrites) {
  // Counts 0 and 1 both mean no slots. Count 2 leaves one index, so a long or double has no room
  // for its second slot and the pool keeps one.
  const std::pair<std::string_view, std::size_t> pools[] = {
      {"0000", 0}, {"0001", 0}, {"0002 05 00000000 00000000", 1}, {"0002 06 00000000 00000000", 1}};
  for (const auto& [pool, slots] : pools) {
    const Class c = parseClass(hex("CAFEBABE 0000 0000") + hex(pool) +
                               hex("0021 0000 0000  0000 0000 0000 0000"))
                        .value();
    EXPECT_EQ(c.constant_pool.size(), slots) << pool;
    // The right flags show that the reader stopped exactly at the end of the pool.
    EXPECT_EQ(c.access_flags, 0x21) << pool;
    c.deinit();
  }
}

TEST_F(Parse, ReleasesTheListsInFileOrderAndContentsFirst) {
  parseClass(small_class).value().deinit();
  // Texts 1 and 2 go before the pool 0 that lists them. In the same way body 6 goes before
  // attribute list 5, and that before field list 4.
  EXPECT_EQ(allocator.freed, (Numbers{1, 2, 0, 3, 6, 5, 4, 9, 8, 7, 11, 12, 13, 10}));
}

TEST_F(Parse, UndoesAFailedReadNewestListFirst) {
  // The missing byte is the body of the last attribute. Its block 13 was already allocated and
  // goes first; then come the bodies 11 and 12 that had been read, their list 10, and the older
  // lists back to the pool.
  EXPECT_EQ(verdict(parseClass(small_class.substr(0, small_class.size() - 1))), "EndOfStream");
  EXPECT_EQ(allocator.freed, (Numbers{13, 11, 12, 10, 9, 8, 7, 6, 5, 4, 3, 1, 2, 0}));
}

}  // namespace
}  // namespace classdump
