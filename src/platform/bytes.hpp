#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace classdump {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

using Bytes = std::span<const u8>;

// The same bytes as characters; nothing is decoded.
inline std::string_view asText(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace classdump
