#include "platform/allocator.hpp"

#include <algorithm>
#include <cstdlib>

namespace classdump {

Allocator::Allocated<const u8> Allocator::dupe(Bytes bytes) {
  const std::span<u8> copy = TRY(alloc<u8>(bytes.size()));
  std::ranges::copy(bytes, copy.begin());
  return copy;
}

void* SystemAllocator::allocBlock(std::size_t size) { return std::malloc(size); }

void SystemAllocator::freeBlock(void* block, std::size_t /*size*/) { std::free(block); }

}  // namespace classdump
