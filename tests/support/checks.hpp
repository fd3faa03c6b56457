#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/result.hpp"

namespace classdump {

// The name of the result's error, or "ok".
template <class T, class Errors>
std::string_view verdict(const Result<T, Errors>& result) {
  return result ? "ok" : errorName(result.error());
}

// The record of a tagged union. Aborts if it holds another.
template <class Record>
Record as(const auto& tagged_union) {
  return std::get<Record>(tagged_union.record);
}

// Lets one assertion compare several fields, or a whole sequence, with a list of numbers.
using Numbers = std::vector<std::size_t>;

inline Numbers numbers(std::span<const u16> sequence) { return {sequence.begin(), sequence.end()}; }

}  // namespace classdump
