#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "main/driver.hpp"
#include "platform/allocator.hpp"
#include "platform/io.hpp"

namespace classdump {

inline constexpr std::size_t unlimited = SIZE_MAX;

// Counts allocations from 0 and fails on demand. Aborts when it is given a block that it does not
// have out, and when it is destroyed with one still out.
class TrackingAllocator final : public Allocator {
 public:
  ~TrackingAllocator();

  std::size_t failing_allocation = unlimited;
  std::size_t budget = unlimited;  // bytes still to be had

  std::size_t allocations = 0;
  std::vector<std::size_t> freed;  // allocation numbers, in the order of their release

 private:
  struct Block {
    std::size_t number;
    std::size_t size;
  };

  void* allocBlock(std::size_t size) override;
  void freeBlock(void* block, std::size_t size) override;

  std::map<void*, Block> live_;
};

// One input file and the two standard streams, in memory. Reads and writes count from 0.
class FakeIo final : public Io {
 public:
  explicit FakeIo(std::string file = {}) : unread(std::move(file)) {}

  Result<int, ErrorNumber> open(const char* path) override;
  Result<bool, ErrorNumber> isDirectory(int descriptor) override;
  Result<std::size_t, ErrorNumber> read(int descriptor, std::span<u8> buffer) override;
  Result<std::size_t, ErrorNumber> write(int descriptor, std::string_view text) override;
  void close(int descriptor) override;

  ErrorNumber open_error = 0;
  Result<bool, ErrorNumber> directory = false;
  bool interrupt_every_other_call = false;
  std::size_t bytes_per_call = unlimited;
  std::size_t failing_read = unlimited;
  std::size_t failing_write = unlimited;

  std::string unread;
  std::string out;
  std::string err;
  std::size_t reads = 0;
  std::size_t writes = 0;
  int open_files = 0;

 private:
  bool interrupted();

  bool just_interrupted_ = false;
};

// Runs the driver on the fake's input file.
Result<Outcome> runDriver(FakeIo& io, Allocator& allocator);

}  // namespace classdump
