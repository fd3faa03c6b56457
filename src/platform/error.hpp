#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/bytes.hpp"

namespace classdump {

// Every way to fail. Those that end a run are spelled so in the error line, which scripts match on.
// clang-format off
#define CLASSDUMP_ERRORS(X)                                                                        \
  /* opening the file */                                                                           \
  X(FileNotFound) X(IsDir) X(AccessDenied) X(PermissionDenied) X(NotDir) X(SymLinkLoop)            \
  X(NameTooLong) X(BadPathName) X(ProcessFdQuotaExceeded) X(SystemFdQuotaExceeded)                 \
  X(SystemResources) X(NoDevice) X(FileTooBig) X(DeviceBusy) X(FileBusy) X(WouldBlock)             \
  X(Unexpected)                                                                                    \
  /* reading and decoding */                                                                       \
  X(EndOfStream) X(ReadFailed) X(OutOfMemory) X(InvalidMagicNumber) X(InvalidTag)                  \
  /* following an index */                                                                         \
  X(InvalidConstantPoolIndex) X(InvalidConstantType)                                               \
  /* printing */                                                                                   \
  X(WriteFailed)
// clang-format on

#define CLASSDUMP_ENUMERATOR(name) name,
enum class Error : u8 { CLASSDUMP_ERRORS(CLASSDUMP_ENUMERATOR) };

#define CLASSDUMP_TEXT(name) #name,
constexpr std::string_view errorName(Error error) {
  return std::array{CLASSDUMP_ERRORS(CLASSDUMP_TEXT)}[std::to_underlying(error)];
}

// An error that is known to be one of `members`. It converts only to a set that holds them all, so
// passing on an error that a function does not declare will not compile.
template <Error... members>
class ErrorSet {
  template <Error error>
  static constexpr bool holds = ((error == members) || ...);

 public:
  constexpr ErrorSet()
    requires(sizeof...(members) == 1)
      : error_(members...) {}

  template <Error... subset>
    requires(holds<subset> && ...)
  constexpr ErrorSet(ErrorSet<subset...> other) : error_(other) {}

  constexpr operator Error() const { return error_; }

 private:
  Error error_;
};

}  // namespace classdump
