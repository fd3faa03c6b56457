#include "predefined_attributes/annotation.hpp"

#include <map>

#include "support/checks.hpp"
#include "support/class_builder.hpp"
#include "support/fakes.hpp"

namespace classdump {
namespace {

template <class T>
std::string_view parseAndRelease(const std::string& bytes) {
  Reader input(asBytes(bytes));
  TrackingAllocator allocator;
  const auto parsed = T::parse(input, allocator);
  if (parsed) parsed->deinit(allocator);
  return verdict(parsed);
}

TEST(Annotation, KnowsThirteenElementTags) {
  using enum ElementValue::Tag;
  std::map<int, ElementValue::Tag> kinds{{'e', enum_const_value},
                                         {'c', class_info_index},
                                         {'@', annotation_value},
                                         {'[', array_value}};
  for (const char tag : std::string_view("BCDFIJSZs")) kinds[tag] = const_value_index;

  for (int tag = 0; tag < 256; ++tag) {
    const u8 bytes[] = {static_cast<u8>(tag), 0, 0, 0, 0};
    Reader input(bytes);
    TrackingAllocator allocator;
    const auto value = ElementValue::parse(input, allocator);
    ASSERT_EQ(verdict(value), kinds.contains(tag) ? "ok" : "InvalidTag") << tag;
    if (!value) continue;
    EXPECT_EQ(value->tag(), kinds.at(tag)) << tag;
  }
}

TEST(Annotation, NestsTo256LevelsAndNoFurther) {
  const std::string up_to_first_value = hex("0001 0001 0002");
  const std::string array = hex("5B 0001");
  const std::string annotation = "@" + up_to_first_value;
  const std::string constant = hex("49 0003");

  const std::pair<std::string, std::string_view> cases[] = {
      {repeated(array, 256), "ok"},
      {repeated(annotation, 256), "ok"},
      {repeated(array + annotation, 128), "ok"},
      {repeated(array, 257), "OutOfMemory"},
      {repeated(annotation, 257), "OutOfMemory"},
      {repeated(array + annotation, 128) + array, "OutOfMemory"},
      {repeated(array + annotation, 500'000), "OutOfMemory"},
      // Levels that have closed again do not count.
      {hex("5B 0002") + repeated(array, 255) + constant + repeated(array, 255), "ok"},
  };
  for (const auto& [levels, expected] : cases) {
    const std::string value = levels + constant;
    EXPECT_EQ(parseAndRelease<ElementValue>(value), expected) << value.size();
    EXPECT_EQ(parseAndRelease<Annotation>(up_to_first_value + value), expected) << value.size();
  }
}

}  // namespace
}  // namespace classdump
