/*
 * Checks the text that Class::format writes by building class files in memory, parsing them and
 * comparing the dump. The tests share one path through dump: parse, format into a FakeIo, release,
 * and return what came out, with the error name added on failure. The helpers after and dumpEntry
 * cut that text down to the part a test is about. A default ClassBuilder fills the first four pool
 * entries, and tests refer to them by number: 1 is the text "A", 2 the class of that name and 3
 * the text "java/lang/Object".
 */
#include <array>
#include <map>
#include <sstream>

#include "Class/class.hpp"
#include "support/checks.hpp"
#include "support/class_builder.hpp"
#include "support/fakes.hpp"
#include "support/samples.hpp"

// TrackingAllocator aborts on a leak, so every test here also shows that all blocks came back.

namespace classdump {
namespace {

// All that reaches an unbuffered writer, followed by the name of the error if there is one.
std::string dump(const std::string& class_file, FakeIo& io) {
  TrackingAllocator allocator;
  Reader input(asBytes(class_file));
  const Class parsed = Class::parse(input, allocator).value();
  Writer w(File::standardOutput(io));
  // The result is kept so that deinit runs on success and failure alike; format reads the parsed
  // blocks and has to come first.
  const WriteResult result = parsed.format(w);
  parsed.deinit();
  return result ? io.out : io.out + std::string(verdict(result));
}

std::string dump(const std::string& class_file) {
  FakeIo io;
  return dump(class_file, io);
}

std::string after(std::string_view marker, const std::string& text) {
  // The last occurrence counts, as the marker may turn up earlier in the dump. Text without the
  // marker comes back whole, so a failed comparison shows it all.
  const std::size_t start = text.rfind(marker);
  return start == std::string::npos ? text : text.substr(start + marker.size());
}

// The lines of the last of `entries`, which take the indices from 5 on. They start at level 3, and
// begin with a line feed to suit the raw strings below.
std::string dumpEntry(std::initializer_list<std::string_view> entries) {
  ClassBuilder builder;
  u16 last = 0;
  // entry returns the index it gave out, and the last one becomes the constant value. The entries
  // may refer to each other by number, the first being 5 and the second 6.
  for (const std::string_view entry : entries) last = builder.entry(hex(entry));
  builder.attributes = {builder.attribute("ConstantValue", bigU16(last))};
  return after("type: constant_value", dump(builder.build()));
}

TEST(Format, WritesTheOutlineOfAClass) {
  ClassBuilder builder("Point");
  builder.interfaces = {builder.classNamed("java/lang/Runnable")};
  builder.fields = {builder.member(2, "x", "I")};
  builder.methods = {builder.member(1, "run", "()V")};
  builder.attributes = {builder.attribute("SourceFile", bigU16(builder.utf8("Point.java")))};
  // Flags are expected for the field but not for the method, and the attributes heading stands
  // even where the list is empty.
  EXPECT_EQ(dump(builder.build()), R"(magic: 0xCAFEBABE
version: 52.0
this class:
  constant_value_type: class
  name:
    constant_value_type: utf8
    bytes: "Point"
super class:
  constant_value_type: class
  name:
    constant_value_type: utf8
    bytes: "java/lang/Object"
interfaces:
  0:
    constant_value_type: class
    name:
      constant_value_type: utf8
      bytes: "java/lang/Runnable"
fields:
  0:
    flags: 2
    name:
      constant_value_type: utf8
      bytes: "x"
    descriptor:
      constant_value_type: utf8
      bytes: "I"
    attributes:
methods:
  0:
    name:
      constant_value_type: utf8
      bytes: "run"
    descriptor:
      constant_value_type: utf8
      bytes: "()V"
    attributes:
attributes:
  0:
    name:
      constant_value_type: utf8
      bytes: "SourceFile"
    predefined: yes
    type: source_file
      constant_value_type: utf8
      bytes: "Point.java"
)");
}

TEST(Format, LeavesOutTheSuperclassOfTheRootClassButNoEmptyList) {
  ClassBuilder builder("java/lang/Object");
  // The class name is what makes 0 acceptable here. The super class heading then goes away, while
  // the four empty lists keep theirs.
  builder.super_class = 0;
  EXPECT_EQ(after("this class:", dump(builder.build())), R"(
  constant_value_type: class
  name:
    constant_value_type: utf8
    bytes: "java/lang/Object"
interfaces:
fields:
methods:
attributes:
)");
}

TEST(Format, WritesTheMinorVersionLastAndPositionsInDecimal) {
  ClassBuilder builder;
  // Eleven interfaces reach position 10, the first at which decimal and hexadecimal digits differ.
  builder.interfaces.assign(11, builder.this_class);
  // Bytes 4 to 7 hold the minor version, here 3, and then the major version, here 0x2D or 45.
  const std::string text = dump(builder.build().replace(4, 4, hex("0003 002D")));
  EXPECT_TRUE(text.contains("\nversion: 45.3\n")) << text;
  EXPECT_TRUE(text.contains("\n  10:\n")) << text;
}

TEST(Format, WritesNumbersSignedAndAtTheirOwnWidth) {
  // The third row would give -1 if the low half of a long were sign-extended. The float and the
  // double hold the same value, but fewer digits are enough to identify it among floats, so a
  // float widened before printing would show the longer text of the last row.
  const std::array<std::string, 3> cases[] = {
      {"03 7FFFFFFF", "integer", "2147483647"},
      {"03 80000000", "integer", "-2147483648"},
      {"05 00000000 FFFFFFFF", "long", "4294967295"},
      {"05 80000000 00000000", "long", "-9223372036854775808"},
      {"04 7F7FFFFF", "float", "340282350000000000000000000000000000000"},
      {"06 47EFFFFF E0000000", "double", "340282346638528860000000000000000000000"},
  };
  for (const auto& [entry, kind, text] : cases) {
    std::ostringstream lines;
    lines << "\n      constant_value_type: " << kind << "\n      " << kind << ": " << text << "\n";
    EXPECT_EQ(dumpEntry({entry}), lines.str());
  }
}

TEST(Format, FollowsAHandleToEachKindOfMemberReference) {
  const std::array<std::string, 3> cases[] = {
      {"09 0002 0005", "0F 01 0006", "field_ref"},
      {"0A 0002 0005", "0F 05 0006", "method_ref"},
      {"0B 0002 0005", "0F 09 0006", "interface_method_ref"},
  };
  for (const auto& [reference, handle, kind] : cases) {
    // The name and type becomes entry 5, the reference 6 and the handle 7, so each refers to the
    // one before it.
    EXPECT_EQ(dumpEntry({"0C 0001 0003", reference, handle}), R"(
      constant_value_type: method_handle
      reference:
        constant_value_type: )" + kind + R"(
        class:
          constant_value_type: class
          name:
            constant_value_type: utf8
            bytes: "A"
        name_and_type:
          constant_value_type: name_and_type
          name:
            constant_value_type: utf8
            bytes: "A"
          descriptor:
            constant_value_type: utf8
            bytes: "java/lang/Object"
)");
  }
}

TEST(Format, FollowsStringsMethodTypesAndCallSites) {
  EXPECT_EQ(dumpEntry({"01 0000", "08 0005"}), R"(
      constant_value_type: string
        constant_value_type: utf8
        bytes: ""
)");
  EXPECT_EQ(dumpEntry({"10 0001"}), R"(
      constant_value_type: method_type
      descriptor:
        constant_value_type: utf8
        bytes: "A"
)");
  // The name and type is entry 5. The bootstrap index 2 does not show in the dump.
  EXPECT_EQ(dumpEntry({"0C 0003 0001", "12 0002 0005"}), R"(
      constant_value_type: invoke_dynamic
      name_and_type:
        constant_value_type: name_and_type
        name:
          constant_value_type: utf8
          bytes: "java/lang/Object"
        descriptor:
          constant_value_type: utf8
          bytes: "A"
)");
}

TEST(Format, ShowsMoreThanTheTypeForOnlyFourKindsOfAttribute) {
  // Attributes missing from this map must show their type line and nothing more.
  const std::map<std::string_view, std::string> details{
      {"ConstantValue",
       "      constant_value_type: class\n      name:\n"
       "        constant_value_type: utf8\n        bytes: \"A\"\n"},
      {"Code", "    max_stack: 1\n    max_locals: 2\n"},
      {"Signature", "      constant_value_type: utf8\n      bytes: \"A\"\n"},
      {"SourceFile", "      constant_value_type: utf8\n      bytes: \"java/lang/Object\"\n"},
  };
  for (const auto& [name, body, meaning] : sampleAttributes()) {
    // The kind is the first word of meaning, or all of it when there is no space, since substr
    // then takes the rest.
    const std::string kind(meaning.substr(0, meaning.find(' ')));
    EXPECT_EQ(after("predefined: yes\n", dump(classWithAttribute(name, body))),
              "    type: " + kind + "\n" + (details.contains(name) ? details.at(name) : ""));
  }
  EXPECT_EQ(after("\"Custom\"\n", dump(classWithAttribute("Custom", "?"))), "    predefined: no\n");
}

// The endings also fix what is written before an index is followed. A this_class of 1 stops right
// after the version, so the class is looked up before its heading is written. The entry 07 0005 is
// itself entry 5 and so takes a class for its name, which fails below the name heading. As an
// interface, index 5 lies past the four entries.
TEST(Format, StopsAtABrokenIndexOrBody) {
  using Builder = ClassBuilder&;
  // Each fault, and how the dump ends. Index 1 is a utf8 entry and index 2 a class entry.
  const std::pair<void (*)(Builder), std::string> cases[] = {
      {[](Builder b) { b.this_class = 1; }, "version: 52.0\n"},
      {[](Builder b) { b.super_class = 0; }, "bytes: \"A\"\n"},
      {[](Builder b) { b.this_class = b.entry(hex("07 0005")); }, ": class\n  name:\n"},
      {[](Builder b) { b.interfaces.push_back(0); }, "interfaces:\n"},
      {[](Builder b) { b.interfaces.push_back(5); }, "interfaces:\n"},
      {[](Builder b) { b.interfaces.assign({2, 1}); }, "      bytes: \"A\"\n"},
      {[](Builder b) { b.fields = {hex("0019 0002 0001 0000")}; }, "flags: 25\n    name:\n"},
      {[](Builder b) { b.methods = {hex("0000 0001 0002 0000")}; }, "    descriptor:\n"},
      {[](Builder b) { b.attributes = {hex("0002 00000000")}; }, "  0:\n    name:\n"},
      {[](Builder b) { b.attributes = {b.attribute("Code", "")}; }, "bytes: \"Code\"\n"},
      {[](Builder b) { b.attributes = {b.attribute("Signature", hex("0002"))}; }, ": signature\n"},
      {[](Builder b) { b.attributes = {b.attribute("SourceFile", hex("0002"))}; }, "source_file\n"},
      {[](Builder b) {
         // The second half of a long has an index but no entry, so following it must fail.
         const u16 long_index = b.entry(hex("05 00000000 00000000"));
         b.attributes = {b.attribute("ConstantValue", bigU16(long_index + 1U))};
       },
       "type: constant_value\n"},
  };
  // A bad index shows up as WriteFailed, the same name as a failed write, so the text before it is
  // what tells where the dump stopped.
  for (const auto& [damage, ending] : cases) {
    ClassBuilder builder;
    damage(builder);
    const std::string text = dump(builder.build());
    EXPECT_TRUE(text.ends_with(ending + "WriteFailed")) << text << "\nshould end in\n" << ending;
  }
  // The kind line is written before the index behind it is followed. Index FFFF lies past the
  // pool, and index 1 is a text where a class or a name and type is wanted.
  EXPECT_TRUE(dumpEntry({"08 FFFF"}).ends_with(": string\nWriteFailed"));
  EXPECT_TRUE(dumpEntry({"09 0001 0001"}).ends_with("field_ref\n      class:\nWriteFailed"));
  EXPECT_TRUE(dumpEntry({"09 0002 0001"}).ends_with("\"A\"\n      name_and_type:\nWriteFailed"));
}

TEST(Format, WritesNothingMoreOnceAnyWriteHasFailed) {
  for (const std::string& class_file : {classWithEveryEntryKind(), classWithEveryAttributeKind()}) {
    FakeIo sound;
    const std::string whole = dump(class_file, sound);
    ASSERT_FALSE(whole.ends_with("WriteFailed"));

    // The first run tells how many writes there are. They count from 0, so when write 3 fails
    // there must be 4 attempts in all, and what came out before must be the start of the whole
    // dump.
    for (std::size_t write = 0; write < sound.writes; ++write) {
      FakeIo io;
      io.failing_write = write;
      ASSERT_TRUE(dump(class_file, io).ends_with("WriteFailed")) << write;
      ASSERT_EQ(io.writes, write + 1);
      ASSERT_TRUE(whole.starts_with(io.out)) << write;
    }
  }
}

}  // namespace
}  // namespace classdump
