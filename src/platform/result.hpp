#pragma once

#include <expected>

#include "platform/error.hpp"

namespace classdump {

// A value or the reason there is none. `Errors` is an ErrorSet wherever a narrow one applies.
template <class T, class Errors = Error>
struct [[nodiscard]] Result : std::expected<T, Errors> {
  using std::expected<T, Errors>::expected;
};

template <Error error>
constexpr auto fail() {
  return std::unexpected(ErrorSet<error>());
}

}  // namespace classdump

// Yields the value of a Result, or returns its error from the enclosing function. Several in one
// expression are safe between braces, which run left to right, but not as function arguments.
#define TRY(...)                                         \
  ({                                                     \
    const auto tried_ = (__VA_ARGS__);                   \
    if (!tried_) return std::unexpected(tried_.error()); \
    *tried_;                                             \
  })
