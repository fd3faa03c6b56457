/*
 * Carries out each file operation as one system call and turns the C convention, a negative return
 * with the reason in errno, into a Result. With the two signals ignored, a failed write comes back
 * as an error and does not end the process.
 */
#include "platform/io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace classdump {
namespace {

// Wrap the system call directly, since another call in between could change errno.
template <class T>
Result<T, Io::ErrorNumber> checked(ssize_t returned) {
  if (returned < 0) return std::unexpected(errno);
  return static_cast<T>(returned);
}

}  // namespace

SystemIo::SystemIo() {
  std::signal(SIGPIPE, SIG_IGN);  // the reader of a pipe has gone
  std::signal(SIGXFSZ, SIG_IGN);  // the output file has reached `ulimit -f`
}

Result<int, Io::ErrorNumber> SystemIo::open(const char* path) {
  // O_NOCTTY keeps a terminal named as the path from becoming the controlling terminal.
  return checked<int>(::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY));
}

Result<bool, Io::ErrorNumber> SystemIo::isDirectory(int descriptor) {
  struct stat status{};
  TRY(checked<int>(::fstat(descriptor, &status)));
  return S_ISDIR(status.st_mode);
}

Result<std::size_t, Io::ErrorNumber> SystemIo::read(int descriptor, std::span<u8> buffer) {
  return checked<std::size_t>(::read(descriptor, buffer.data(), buffer.size()));
}

Result<std::size_t, Io::ErrorNumber> SystemIo::write(int descriptor, std::string_view text) {
  return checked<std::size_t>(::write(descriptor, text.data(), text.size()));
}

void SystemIo::close(int descriptor) { ::close(descriptor); }

}  // namespace classdump
