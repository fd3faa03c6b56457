#include "platform/file.hpp"

#include <cerrno>

#include "support/checks.hpp"
#include "support/fakes.hpp"

namespace classdump {
namespace {

TEST(File, NamesEachFailureToOpen) {
  const std::pair<int, std::string_view> cases[] = {
      {ENOENT, "FileNotFound"},
      {ESRCH, "FileNotFound"},
      {EISDIR, "IsDir"},
      {EACCES, "AccessDenied"},
      {EPERM, "PermissionDenied"},
      {ENOTDIR, "NotDir"},
      {ELOOP, "SymLinkLoop"},
      {ENAMETOOLONG, "NameTooLong"},
      {EINVAL, "BadPathName"},
      {EILSEQ, "BadPathName"},
      {EMFILE, "ProcessFdQuotaExceeded"},
      {ENFILE, "SystemFdQuotaExceeded"},
      {ENOMEM, "SystemResources"},
      {ENODEV, "NoDevice"},
      {ENXIO, "NoDevice"},
      {EFBIG, "FileTooBig"},
      {EOVERFLOW, "FileTooBig"},
      {EBUSY, "DeviceBusy"},
      {ETXTBSY, "FileBusy"},
      {EAGAIN, "WouldBlock"},
      {EIO, "Unexpected"},
  };
  for (const auto& [number, name] : cases) {
    FakeIo io;
    io.open_error = number;
    EXPECT_EQ(verdict(File::open(io, "A.class")), name) << number;
  }
}

TEST(File, RejectsImpossiblePathsItself) {
  FakeIo io;
  EXPECT_EQ(verdict(File::open(io, std::string(4095, 'a'))), "ok");
  EXPECT_EQ(verdict(File::open(io, std::string(4096, 'a'))), "NameTooLong");
  EXPECT_EQ(verdict(File::open(io, std::string_view("a\0b", 3))), "BadPathName");
}

TEST(File, LeavesNoDirectoryOpen) {
  FakeIo io;
  io.directory = true;
  EXPECT_EQ(verdict(File::open(io, "folder")), "IsDir");
  io.directory = std::unexpected(ENOMEM);
  EXPECT_EQ(verdict(File::open(io, "perhaps a folder")), "SystemResources");
  EXPECT_EQ(io.open_files, 0);
}

TEST(File, GivesUpOnAWriteThatTakesNothing) {
  FakeIo io;
  io.bytes_per_call = 0;
  EXPECT_EQ(verdict(File::standardOutput(io).writeAll("text")), "WriteFailed");
}

}  // namespace
}  // namespace classdump
