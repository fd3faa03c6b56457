/*
 * Serves the takes that need a new block or more bytes than are pending.
 */
#include "platform/reader.hpp"

#include "platform/scope_guard.hpp"

namespace classdump {

Result<Bytes, Reader::TakeAllocError> Reader::takeAlloc(Allocator& allocator, std::size_t count) {
  const std::span<u8> bytes = TRY(allocator.alloc<u8>(count));
  ScopeGuard free_bytes([&] { allocator.free(bytes); });
  TRY(takeInto(bytes));
  free_bytes.dismiss();
  return bytes;
}

Result<void, Reader::TakeError> Reader::takeAcrossRefills(std::span<u8> target) {
  if (!file_) return fail<Error::EndOfStream>();
  // With 3 bytes pending and 8 wanted, the 3 are copied, the buffer is refilled and 5 are still to
  // come; a short read only adds a round.
  while (target.size() > pending_.size()) {
    std::ranges::copy(pending_, target.begin());
    target = target.subspan(pending_.size());
    pending_ = TRY(file_->readSome(buffer_));
    if (pending_.empty()) return fail<Error::EndOfStream>();
  }
  return takeInto(target);
}

}  // namespace classdump
