#include <string>

#include "support/fakes.hpp"

// Takes one input through the whole driver: parse, format and release. The sanitizers watch, and
// the allocator aborts unless every block comes back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  classdump::FakeIo io(std::string(data, data + size));
  classdump::TrackingAllocator allocator;
  // Ample for any honest input, and small enough that false counts meet OutOfMemory at every depth.
  allocator.budget = std::size_t{256} * 1024;
  static_cast<void>(classdump::runDriver(io, allocator));
  return 0;
}
