#include "predefined_attributes/stack_map_frame.hpp"

#include "support/checks.hpp"
#include "support/class_builder.hpp"
#include "support/fakes.hpp"

namespace classdump {
namespace {

TEST(StackMapFrame, TheFrameTypeSetsTheKindAndTheLength) {
  using enum StackMapFrame::Tag;
  const struct {
    int last_type;
    std::optional<StackMapFrame::Tag> kind;
    std::string_view rest;
  } ranges[] = {
      {63, same_frame, ""},
      {127, same_locals_1_stack_item_frame, "01"},
      {246, std::nullopt, ""},
      {247, same_locals_1_stack_item_frame_extended, "0001 01"},
      {250, chop_frame, "0001"},
      {251, same_frame_extended, "0001"},
      {252, append_frame, "0001 01"},
      {253, append_frame, "0001 01 01"},
      {254, append_frame, "0001 01 01 01"},
      {255, full_frame, "0001 0000 0000"},
  };
  int type = 0;
  for (const auto& [last_type, kind, rest] : ranges) {
    for (; type <= last_type; ++type) {
      SCOPED_TRACE(type);
      const std::string bytes = static_cast<char>(type) + hex(rest);
      Reader input(asBytes(bytes));
      TrackingAllocator allocator;
      const auto frame = StackMapFrame::parse(input, allocator);
      ASSERT_EQ(verdict(frame), kind ? "ok" : "InvalidTag");
      EXPECT_EQ(verdict(input.takeByte()), "EndOfStream");
      if (!frame) continue;
      EXPECT_EQ(frame->tag(), kind);
      frame->deinit(allocator);
    }
  }
}

TEST(StackMapFrame, ThereAreNoVerificationTypesPastTheNinth) {
  for (int tag = 9; tag < 256; ++tag) {
    const u8 bytes[] = {static_cast<u8>(tag)};
    Reader input(bytes);
    EXPECT_EQ(verdict(VerificationTypeInfo::parse(input)), "InvalidTag") << tag;
  }
}

}  // namespace
}  // namespace classdump
