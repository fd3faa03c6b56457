#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>

#include "platform/allocator.hpp"
#include "platform/bytes.hpp"
#include "platform/file.hpp"
#include "platform/result.hpp"

namespace classdump {

// Takes bytes and big-endian integers from its source, strictly in sequence. All input passes
// through here, so this is the one place that checks its bounds.
class Reader {
 public:
  using TakeError = ErrorSet<Error::EndOfStream, Error::ReadFailed>;
  using TakeAllocError = ErrorSet<Error::EndOfStream, Error::ReadFailed, Error::OutOfMemory>;

  // Reads `bytes` in place.
  explicit Reader(Bytes bytes) : pending_(bytes) {}
  // Reads `file` through `buffer`, and only when a take needs more than is buffered.
  Reader(File file, std::span<u8> buffer) : file_(file), buffer_(buffer) {}

  Result<u8, TakeError> takeByte() { return takeInteger<u8>(); }
  Result<u16, TakeError> takeU16() { return takeInteger<u16>(); }
  Result<u32, TakeError> takeU32() { return takeInteger<u32>(); }

  // Takes `count` bytes into a new block, which is allocated before the first of them is read.
  Result<Bytes, TakeAllocError> takeAlloc(Allocator& allocator, std::size_t count);

 private:
  template <class T>
  Result<T, TakeError> takeInteger() {
    static_assert(std::endian::native == std::endian::little);
    std::array<u8, sizeof(T)> bytes{};
    TRY(takeInto(bytes));
    return std::byteswap(std::bit_cast<T>(bytes));
  }

  Result<void, TakeError> takeInto(std::span<u8> target) {
    if (target.size() > pending_.size()) return takeAcrossRefills(target);
    std::copy_n(pending_.begin(), target.size(), target.begin());
    pending_ = pending_.subspan(target.size());
    return {};
  }

  Result<void, TakeError> takeAcrossRefills(std::span<u8> target);

  std::optional<File> file_;
  std::span<u8> buffer_;
  Bytes pending_;
};

}  // namespace classdump
