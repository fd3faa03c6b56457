/*
 * Gives tests an allocator and an in-memory Io whose failures are set through public fields, and
 * runs the driver on them. The allocator keeps a table of the blocks still out and checks releases
 * against it. In FakeIo, open, read and write share one interruption flag, which they consult
 * before their own failure settings.
 */
#include "support/fakes.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace classdump {
namespace {

[[noreturn]] void die(const char* why) {
  std::fprintf(stderr, "TrackingAllocator: %s\n", why);
  std::abort();
}

}  // namespace

TrackingAllocator::~TrackingAllocator() {
  if (!live_.empty()) die("a block was never released");
}

void* TrackingAllocator::allocBlock(std::size_t size) {
  // The number is taken before the checks, so refused requests count too: with failing_allocation
  // at 2, the third request fails and the fourth can succeed.
  const std::size_t number = allocations++;
  if (number == failing_allocation || size > budget) return nullptr;
  budget -= size;
  void* const block = std::malloc(size);
  live_[block] = {number, size};
  return block;
}

void TrackingAllocator::freeBlock(void* block, std::size_t size) {
  // Taking the entry out of the table is what makes a second release of the same block die here.
  const auto live = live_.extract(block);
  if (!live || live.mapped().size != size) die("no such block");
  freed.push_back(live.mapped().number);
  budget += size;
  std::free(block);
}

bool FakeIo::interrupted() {
  // Alternates while the switch is on: the first call is interrupted and a direct retry gets
  // through. Interrupted calls are not counted in `reads` or `writes`.
  just_interrupted_ = interrupt_every_other_call && !just_interrupted_;
  return just_interrupted_;
}

Result<int, Io::ErrorNumber> FakeIo::open(const char* /*path*/) {
  if (interrupted()) return std::unexpected(EINTR);
  if (open_error != 0) return std::unexpected(open_error);
  return STDERR_FILENO + ++open_files;
}

Result<bool, Io::ErrorNumber> FakeIo::isDirectory(int /*descriptor*/) { return directory; }

Result<std::size_t, Io::ErrorNumber> FakeIo::read(int /*descriptor*/, std::span<u8> buffer) {
  if (interrupted()) return std::unexpected(EINTR);
  if (reads++ == failing_read) return std::unexpected(EIO);
  // Comes to 0 once `unread` is empty, which signals end of file. With bytes_per_call at 4 and a
  // large buffer, ten bytes arrive as 4, 4, 2, 0.
  const std::size_t count = std::min({buffer.size(), unread.size(), bytes_per_call});
  std::copy_n(unread.begin(), count, buffer.begin());
  unread.erase(0, count);
  return count;
}

Result<std::size_t, Io::ErrorNumber> FakeIo::write(int descriptor, std::string_view text) {
  if (interrupted()) return std::unexpected(EINTR);
  if (writes++ == failing_write) return std::unexpected(ENOSPC);
  text = text.substr(0, bytes_per_call);
  (descriptor == STDOUT_FILENO ? out : err) += text;
  return text.size();
}

void FakeIo::close(int /*descriptor*/) { --open_files; }

Result<Outcome> runDriver(FakeIo& io, Allocator& allocator) {
  constexpr std::array args{"classdump", "A.class"};
  return main({args, io, allocator});
}

}  // namespace classdump
