#pragma once

#include <limits>
#include <span>
#include <type_traits>

#include "platform/bytes.hpp"
#include "platform/result.hpp"

namespace classdump {

// Hands out raw storage and never touches it. A count in a file is only a claim, and pages that
// nobody writes cost nothing. An empty sequence owns no block.
class Allocator {
 public:
  template <class T>
  using Allocated = Result<std::span<T>, ErrorSet<Error::OutOfMemory>>;

  template <class T>
  Allocated<T> alloc(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>, "no destructor will run");
    if (count == 0) return std::span<T>();
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
      return fail<Error::OutOfMemory>();
    }
    void* block = allocBlock(count * sizeof(T));
    if (block == nullptr) return fail<Error::OutOfMemory>();
    return std::span(static_cast<T*>(block), count);
  }

  template <class T>
  void free(std::span<T> sequence) {
    if (sequence.empty()) return;
    freeBlock(const_cast<std::remove_const_t<T>*>(sequence.data()), sequence.size_bytes());
  }

  Allocated<const u8> dupe(Bytes bytes);

 protected:
  ~Allocator() = default;

 private:
  // Null when there is no such block to be had.
  virtual void* allocBlock(std::size_t size) = 0;
  virtual void freeBlock(void* block, std::size_t size) = 0;
};

class SystemAllocator final : public Allocator {
 public:
  // Turns off transparent huge pages for the whole process.
  SystemAllocator();

 private:
  void* allocBlock(std::size_t size) override;
  void freeBlock(void* block, std::size_t size) override;
};

}  // namespace classdump
