#include "platform/number_text.hpp"

#include <algorithm>
#include <cmath>

namespace classdump {
namespace {

// Writes digits[0].digits[1...] x 10^exponent positionally, and gives the end of the text.
char* layOut(char* out, std::string_view digits, int exponent) {
  if (exponent < 0) {
    out = std::copy_n("0.", 2, out);
    out = std::fill_n(out, -exponent - 1, '0');
    return std::ranges::copy(digits, out).out;
  }
  const std::size_t whole_places = static_cast<std::size_t>(exponent) + 1;
  out = std::ranges::copy(digits.substr(0, whole_places), out).out;
  if (digits.size() <= whole_places) return std::fill_n(out, whole_places - digits.size(), '0');
  *out++ = '.';
  return std::ranges::copy(digits.substr(whole_places), out).out;
}

char* writeShortest(char* out, std::floating_point auto value) {
  if (std::signbit(value)) *out++ = '-';
  if (!std::isfinite(value)) return std::copy_n(std::isnan(value) ? "nan" : "inf", 3, out);

  // The fixed form of to_chars spells out every exact digit of a large value. Only the scientific
  // form, d.ddde+xx, always keeps to the shortest digits.
  std::array<char, 32> text{};
  char* const end =
      std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific).ptr;
  char* const e = std::find(text.begin(), end, 'e');
  int exponent = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
  const std::string_view digits(text.begin(), std::remove(text.begin(), e, '.'));
  return layOut(out, digits, exponent);
}

}  // namespace

NumberText::NumberText(Hex hex) {
  end_ = std::to_chars(chars_.begin(), chars_.end(), hex.value, 16).ptr;
  for (char& digit : std::span(chars_.data(), end_)) {
    if (digit >= 'a') digit = static_cast<char>(digit - 'a' + 'A');
  }
}

NumberText::NumberText(float value) { end_ = writeShortest(chars_.data(), value); }

NumberText::NumberText(double value) { end_ = writeShortest(chars_.data(), value); }

}  // namespace classdump
