#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <string_view>

#include "platform/bytes.hpp"

namespace classdump {

// Asks for upper-case hexadecimal, without a prefix.
struct Hex {
  u64 value;
};

// The text of one number, held in fixed space.
class NumberText {
 public:
  explicit NumberText(std::integral auto value) {
    end_ = std::to_chars(chars_.begin(), chars_.end(), value).ptr;
  }
  explicit NumberText(Hex hex);
  // The fewest digits that read back as `value` at its own width, never with an exponent.
  explicit NumberText(float value);
  explicit NumberText(double value);

  NumberText(const NumberText&) = delete;
  NumberText& operator=(const NumberText&) = delete;

  operator std::string_view() const { return {chars_.data(), end_}; }

 private:
  // The longest text belongs to the tiniest negative doubles: "-0." and 324 decimal places.
  std::array<char, 327> chars_;
  char* end_;
};

}  // namespace classdump
