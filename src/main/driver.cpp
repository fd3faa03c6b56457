/*
 * Opens the file named by the first argument, parses it into a class and prints that to standard
 * output through a fixed buffer. A missing argument, a missing file or a directory becomes a
 * message and a refusal; other failures go back to the caller as errors. The guards run in
 * reverse, so the class is released before the file is closed.
 */
#include "main/driver.hpp"

#include <array>
#include <string_view>

#include "Class/class.hpp"
#include "platform/file.hpp"
#include "platform/reader.hpp"
#include "platform/scope_guard.hpp"
#include "platform/writer.hpp"

namespace classdump {
namespace {

constexpr std::size_t buffer_size = 1024;

Result<Outcome> refuse(Io& io, std::string_view message) {
  Writer stderr_(File::standardError(io));
  TRY(stderr_.write(message));
  return Outcome::refused;
}

}  // namespace

Result<Outcome> main(const Init& init) {
  if (init.args.size() < 2) return refuse(init.io, "No file argument provided.\n");
  const std::string_view file_path = init.args[1];

  const Result<File> file = File::open(init.io, file_path);
  if (!file) {
    switch (file.error()) {
      case Error::FileNotFound: return refuse(init.io, "File not found.\n");
      case Error::IsDir: return refuse(init.io, "Path is a directory.\n");
      default: return std::unexpected(file.error());
    }
  }
  const ScopeGuard close_file([&] { file->close(); });

  std::array<u8, buffer_size> file_buf;
  Reader input(*file, file_buf);
  const Class class_ = TRY(Class::parse(input, init.allocator));
  const ScopeGuard release_class([&] { class_.deinit(); });

  std::array<char, buffer_size> stdout_buf;
  Writer stdout_(File::standardOutput(init.io), stdout_buf);
  TRY(class_.format(stdout_));
  // Output that fits in the buffer reaches the file only here, so its write errors surface here
  // too.
  TRY(stdout_.flush());
  return Outcome::dumped;
}

}  // namespace classdump
