/*
 * Wraps the calls of an Io in a descriptor that retries on EINTR and turns error numbers into
 * Error values. A path is checked first, then opened, and becomes a File for the caller only once
 * it proves not to be a directory. Reads may come up short, while writes loop until the text is
 * gone. Copies of a File share one descriptor and none closes itself, so exactly one holder must
 * call close.
 */
#include "platform/file.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>

#include "platform/scope_guard.hpp"

namespace classdump {
namespace {

// Tests whether there is a value, not what it is, so a false from isDirectory also ends the loop.
template <class Call>
auto uninterrupted(Call call) {
  while (true) {
    const auto result = call();
    if (result || result.error() != EINTR) return result;
  }
}

Error openError(Io::ErrorNumber number) {
  switch (number) {
    case ENOENT:
    case ESRCH: return Error::FileNotFound;
    case EISDIR: return Error::IsDir;
    case EACCES: return Error::AccessDenied;
    case EPERM: return Error::PermissionDenied;
    case ENOTDIR: return Error::NotDir;
    case ELOOP: return Error::SymLinkLoop;
    case ENAMETOOLONG: return Error::NameTooLong;
    case EINVAL:
    case EILSEQ: return Error::BadPathName;
    case EMFILE: return Error::ProcessFdQuotaExceeded;
    case ENFILE: return Error::SystemFdQuotaExceeded;
    case ENOMEM: return Error::SystemResources;
    case ENODEV:
    case ENXIO: return Error::NoDevice;
    case EFBIG:
    case EOVERFLOW: return Error::FileTooBig;
    case EBUSY: return Error::DeviceBusy;
    case ETXTBSY: return Error::FileBusy;
    case EAGAIN: return Error::WouldBlock;
    default: return Error::Unexpected;
  }
}

}  // namespace

Result<File> File::open(Io& io, std::string_view path) {
  std::array<char, PATH_MAX> terminated{};
  // One byte must stay zero as the terminator: if PATH_MAX is 4096, a path of 4095 bytes fits and
  // one of 4096 is refused.
  if (path.size() >= terminated.size()) return fail<Error::NameTooLong>();
  // The system would stop at the embedded NUL and open a shorter path than the one asked for.
  if (path.contains('\0')) return fail<Error::BadPathName>();
  path.copy(terminated.data(), path.size());

  const auto descriptor = uninterrupted([&] { return io.open(terminated.data()); });
  if (!descriptor) return std::unexpected(openError(descriptor.error()));
  const File file(io, *descriptor);
  ScopeGuard close_file([&] { file.close(); });

  // The system opens a directory for reading without complaint.
  const auto directory = uninterrupted([&] { return io.isDirectory(*descriptor); });
  if (!directory) return std::unexpected(openError(directory.error()));
  if (*directory) return fail<Error::IsDir>();

  // The caller owns the descriptor from here on; a guard left armed would close it under the
  // returned copy.
  close_file.dismiss();
  return file;
}

File File::standardOutput(Io& io) { return {io, STDOUT_FILENO}; }

File File::standardError(Io& io) { return {io, STDERR_FILENO}; }

Result<Bytes, ErrorSet<Error::ReadFailed>> File::readSome(std::span<u8> buffer) const {
  const auto count = uninterrupted([&] { return io_->read(descriptor_, buffer); });
  if (!count) return fail<Error::ReadFailed>();
  return buffer.first(*count);
}

WriteResult File::writeAll(std::string_view text) const {
  while (!text.empty()) {
    const auto count = uninterrupted([&] { return io_->write(descriptor_, text); });
    // A file that takes nothing would keep us here for ever.
    if (!count || *count == 0) return fail<Error::WriteFailed>();
    // A write may take only a part: if 10 of 30 bytes go, the next round offers the other 20.
    text.remove_prefix(*count);
  }
  return {};
}

void File::close() const { io_->close(descriptor_); }

}  // namespace classdump
