#include "platform/allocator.hpp"

#include <sys/prctl.h>

#include <algorithm>
#include <cstdlib>

namespace classdump {

Allocator::Allocated<const u8> Allocator::dupe(Bytes bytes) {
  const std::span<u8> copy = TRY(alloc<u8>(bytes.size()));
  std::ranges::copy(bytes, copy.begin());
  return copy;
}

// Where the kernel hands out huge pages unasked, the header that malloc puts on a large block makes
// 2 MiB resident, and a few hundred false counts add up to half a gigabyte.
SystemAllocator::SystemAllocator() { prctl(PR_SET_THP_DISABLE, 1UL, 0UL, 0UL, 0UL); }

void* SystemAllocator::allocBlock(std::size_t size) { return std::malloc(size); }

void SystemAllocator::freeBlock(void* block, std::size_t /*size*/) { std::free(block); }

}  // namespace classdump
