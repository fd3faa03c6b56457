#pragma once

#include <span>
#include <string_view>

#include "platform/bytes.hpp"
#include "platform/io.hpp"
#include "platform/result.hpp"

namespace classdump {

using WriteResult = Result<void, ErrorSet<Error::WriteFailed>>;

// An open descriptor. Interrupted calls are repeated here, and error numbers become names.
class File {
 public:
  // Opens for reading, following symbolic links. Anything but a directory will do, pipes included.
  static Result<File> open(Io& io, std::string_view path);
  static File standardOutput(Io& io);
  static File standardError(Io& io);

  // Gives the part of `buffer` that it filled, which is empty only at the end of the file.
  Result<Bytes, ErrorSet<Error::ReadFailed>> readSome(std::span<u8> buffer) const;
  WriteResult writeAll(std::string_view text) const;
  void close() const;

 private:
  File(Io& io, int descriptor) : io_(&io), descriptor_(descriptor) {}

  Io* io_;
  int descriptor_;
};

}  // namespace classdump
