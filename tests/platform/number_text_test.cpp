#include "platform/number_text.hpp"

#include <bit>
#include <string>

#include "support/checks.hpp"

namespace classdump {
namespace {

std::string text(auto value) { return std::string(NumberText(value)); }

TEST(NumberText, FloatsHaveTheShortestDigitsOfTheirOwnWidth) {
  const std::pair<u32, std::string> cases[] = {
      {0x3FC00000, "1.5"},
      {0x3DCCCCCD, "0.1"},
      {0x60AD78EC, "100000000000000000000"},
      {0x33D6BF95, "0.0000001"},
      {0x7F7FFFFF, "340282350000000000000000000000000000000"},
      {0x3F800000, "1"},
      {0x3EAAAAAB, "0.33333334"},
      {0x00000000, "0"},
      {0x80000000, "-0"},
      {0x7F800001, "nan"},
      {0xFFC00000, "-nan"},
      {0x7F800000, "inf"},
      {0xFF800000, "-inf"},
  };
  for (const auto& [bits, expected] : cases) EXPECT_EQ(text(std::bit_cast<float>(bits)), expected);
}

TEST(NumberText, DoublesAreLaidOutWithoutAnExponent) {
  const std::pair<u64, std::string> cases[] = {
      {0x3FF8000000000000, "1.5"},
      {0x3FB999999999999A, "0.1"},
      {0x4415AF1D78B58C40, "100000000000000000000"},
      {0x3E7AD7F29ABCAF48, "0.0000001"},
      {0x3FD5555555555555, "0.3333333333333333"},
      {0xC000000000000000, "-2"},
      {0x405EE00000000000, "123.5"},
      {0x3FB99999A0000000, "0.10000000149011612"},
      {0x47EFFFFFE0000000, "340282346638528860000000000000000000000"},
      {0x7FEFFFFFFFFFFFFF, "17976931348623157" + std::string(292, '0')},
      {0x0000000000000001, "0." + std::string(323, '0') + "5"},
      {0x8010000000000000, "-0." + std::string(307, '0') + "22250738585072014"},
  };
  for (const auto& [bits, expected] : cases) EXPECT_EQ(text(std::bit_cast<double>(bits)), expected);
}

}  // namespace
}  // namespace classdump
