#include <map>

#include "predefined_attributes/describe.hpp"
#include "support/checks.hpp"
#include "support/class_builder.hpp"
#include "support/fakes.hpp"
#include "support/samples.hpp"

// TrackingAllocator aborts on a leak, so every test here also shows that all blocks came back.

namespace classdump {
namespace {

// What the attribute decodes to, "no value", or the name of the error.
std::string resolve(std::string_view name, std::string body, Allocator& allocator,
                    u16 name_index = 1) {
  const std::optional<CpInfo> pool[] = {CpInfo{CpInfo::Utf8{asBytes(name)}}, std::nullopt};
  const auto result = Class::AttributeInfo{name_index, asBytes(body)}.resolve(allocator, pool);
  if (!result) return std::string(verdict(result));
  if (!*result) return "no value";

  std::ranges::fill(body, '?');  // the value must not be looking at the body
  const std::string description = Describe::of(**result);
  (*result)->deinit(allocator);
  return description;
}

TEST(Resolve, DecodesEveryFieldOfEveryKind) {
  ASSERT_EQ(sampleAttributes().size(), 20U);
  for (const auto& [name, body, meaning] : sampleAttributes()) {
    TrackingAllocator allocator;
    EXPECT_EQ(resolve(name, body, allocator), meaning);
    if (name == "SourceDebugExtension") continue;
    EXPECT_EQ(resolve(name, body + "trailing bytes", allocator), meaning);
  }
}

TEST(Resolve, ReportsABodyCutAtAnyByteAndAFailureOfAnyAllocation) {
  for (const auto& [name, body, meaning] : sampleAttributes()) {
    SCOPED_TRACE(name);
    // A debug extension has no layout, so any part of one is whole.
    const char* const when_cut[] = {"source_debug_extension []", "source_debug_extension [1]",
                                    "source_debug_extension [1 0]"};
    for (std::size_t size = 0; size < body.size(); ++size) {
      TrackingAllocator allocator;
      EXPECT_EQ(resolve(name, body.substr(0, size), allocator),
                name == "SourceDebugExtension" ? when_cut[size] : "EndOfStream")
          << size;
    }

    TrackingAllocator counter;
    resolve(name, body, counter);
    for (std::size_t allocation = 0; allocation < counter.allocations; ++allocation) {
      TrackingAllocator allocator;
      allocator.failing_allocation = allocation;
      EXPECT_EQ(resolve(name, body, allocator), "OutOfMemory") << allocation;
    }
  }
}

TEST(Resolve, ReleasesInOrderAndUndoesFromTheInsideOut) {
  // Blocks by the number of their allocation: after success, and with the last byte missing.
  const std::map<std::string_view, std::pair<Numbers, Numbers>> orders{
      {"Code", {{0, 1, 3, 4, 2}, {4, 3, 2, 1, 0}}},
      {"StackMapTable", {{1, 2, 3, 0}, {3, 2, 1, 0}}},
      {"RuntimeVisibleAnnotations", {{3, 4, 2, 1, 0}, {4, 3, 2, 1, 0}}},
      {"RuntimeVisibleParameterAnnotations", {{2, 1, 4, 3, 0}, {4, 3, 2, 1, 0}}},
      {"BootstrapMethods", {{1, 2, 0}, {2, 1, 0}}},
  };
  for (const auto& [name, order] : orders) {
    const std::string body =
        std::ranges::find(sampleAttributes(), name, &SampleAttribute::name)->body;
    TrackingAllocator whole;
    resolve(name, body, whole);
    EXPECT_EQ(whole.freed, order.first) << name;
    TrackingAllocator cut;
    resolve(name, body.substr(0, body.size() - 1), cut);
    EXPECT_EQ(cut.freed, order.second) << name;
  }
}

TEST(Resolve, GoesByTheExactNameAndAllocatesNothingForAnyOther) {
  const std::string body = hex("0001 0002");
  TrackingAllocator allocator;
  for (const std::string_view name :
       {"", "exceptions", "Exception", "Exceptions ", "NestMembers"}) {
    EXPECT_EQ(resolve(name, body, allocator), "no value") << name;
  }
  EXPECT_EQ(resolve("Exceptions", body, allocator, 0), "InvalidConstantPoolIndex");
  EXPECT_EQ(resolve("Exceptions", body, allocator, 2), "InvalidConstantType");
  EXPECT_EQ(allocator.allocations, 0U);
}

TEST(Resolve, TakesAllFourBytesOfTheCodeLength) {
  TrackingAllocator allocator;
  EXPECT_EQ(resolve("Code", hex("0001 0002 00000000 0000 0000"), allocator), "code (1 2 [] [] [])");
  EXPECT_EQ(resolve("Code", hex("0001 0002 00010000 0000 0000"), allocator), "EndOfStream");
}

TEST(Resolve, PassesOnABadTagFromAnyDepth) {
  TrackingAllocator allocator;
  EXPECT_EQ(resolve("StackMapTable", hex("0002  FC 0000 01  FF 0000 0001 01 0001 09"), allocator),
            "InvalidTag");
  EXPECT_EQ(resolve("AnnotationDefault", hex("5B 0001  40 0001 0001 0002 78"), allocator),
            "InvalidTag");
}

}  // namespace
}  // namespace classdump
