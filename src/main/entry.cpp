#include <array>
#include <cstdlib>

#include "main/driver.hpp"
#include "platform/allocator.hpp"
#include "platform/io.hpp"
#include "platform/writer.hpp"

namespace classdump {
namespace {

WriteResult writeErrorLine(Io& io, Error error) {
  // Gathered into one write, so that runs which share a standard error do not mix their lines.
  std::array<char, 64> line;
  Writer stderr_(File::standardError(io), line);
  TRY(stderr_.print("error: ", errorName(error), "\n"));
  return stderr_.flush();
}

}  // namespace
}  // namespace classdump

int main(int argc, char** argv) {
  classdump::SystemIo io;
  classdump::SystemAllocator allocator;
  const auto outcome = classdump::main({{argv, argv + argc}, io, allocator});
  if (outcome) return *outcome == classdump::Outcome::dumped ? EXIT_SUCCESS : EXIT_FAILURE;

  // If even this write fails, the status is all that is left to tell.
  static_cast<void>(classdump::writeErrorLine(io, outcome.error()));
  return EXIT_FAILURE;
}
