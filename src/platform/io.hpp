#pragma once

#include <span>
#include <string_view>

#include "platform/bytes.hpp"
#include "platform/result.hpp"

namespace classdump {

// The system calls that files need, one attempt each: a call may come up short or be interrupted.
// Tests put their own in its place.
class Io {
 public:
  using ErrorNumber = int;

  // Opens for reading, and gives the descriptor.
  virtual Result<int, ErrorNumber> open(const char* path) = 0;
  virtual Result<bool, ErrorNumber> isDirectory(int descriptor) = 0;
  virtual Result<std::size_t, ErrorNumber> read(int descriptor, std::span<u8> buffer) = 0;
  virtual Result<std::size_t, ErrorNumber> write(int descriptor, std::string_view text) = 0;
  virtual void close(int descriptor) = 0;

 protected:
  ~Io() = default;
};

class SystemIo final : public Io {
 public:
  // Turns off, for the whole process, the signals that a failed write would raise.
  SystemIo();

  Result<int, ErrorNumber> open(const char* path) override;
  Result<bool, ErrorNumber> isDirectory(int descriptor) override;
  Result<std::size_t, ErrorNumber> read(int descriptor, std::span<u8> buffer) override;
  Result<std::size_t, ErrorNumber> write(int descriptor, std::string_view text) override;
  void close(int descriptor) override;
};

}  // namespace classdump
