#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/checks.hpp"
#include "support/class_builder.hpp"
#include "support/samples.hpp"

namespace classdump {
namespace {

namespace fs = std::filesystem;

// Exit status, standard output, standard error.
using Seen = std::tuple<int, std::string, std::string>;

std::string contents(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// Runs shell commands in a scratch folder that holds `classdump` and `example.class`.
class Shell : public testing::Test {
 protected:
  explicit Shell(const char* binary) {
    std::string name = testing::TempDir() + "classdump-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) std::abort();
    folder_ = name;
    fs::create_symlink(binary, folder_ / "classdump");
    fs::create_symlink(EXAMPLES "/Thermostat.class", folder_ / "example.class");
  }
  ~Shell() override { fs::remove_all(folder_); }

  void create(const char* name, const std::string& bytes) const { save(folder_ / name, bytes); }

  Seen run(const std::string& command) const {
    const std::string script = "cd '" + folder_.string() + "' && (" + command + ") >out 2>err";
    const int status = std::system(script.c_str());
    return {WEXITSTATUS(status), contents(folder_ / "out"), contents(folder_ / "err")};
  }

 private:
  fs::path folder_;
};

class CommandLine : public Shell, public testing::WithParamInterface<const char*> {
 protected:
  CommandLine() : Shell(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Sanitized, CommandLine, testing::Values(TESTED_BINARY));
INSTANTIATE_TEST_SUITE_P(Release, CommandLine, testing::Values(RELEASE_BINARY));

TEST_P(CommandLine, DumpsTheExampleHoweverItIsReached) {
  const std::string dump = contents(EXAMPLES "/Thermostat.dump");
  for (const char* command : {
           "./classdump example.class",
           "./classdump \"$PWD/example.class\" ignored --also-ignored",
           "cat example.class example.class >twice && ./classdump twice",
           "cat example.class | ./classdump /dev/stdin",
           "mkfifo fifo && { cat example.class >fifo & ./classdump fifo; }",
       }) {
    EXPECT_EQ(run(command), Seen(0, dump, "")) << command;
  }
}

TEST_P(CommandLine, AnswersBadInputWithOneLineAndStatusOne) {
  create("empty", "");
  create("magic", hex("CAFEBABF"));
  create("module", hex("CAFEBABE 0000 0035 0002 13 0001"));
  const std::pair<std::string, std::string> cases[] = {
      {"./classdump", "No file argument provided.\n"},
      {"./classdump missing example.class", "File not found.\n"},
      {"./classdump ''", "File not found.\n"},
      {"./classdump --help", "File not found.\n"},
      {"./classdump .", "Path is a directory.\n"},
      {"ln -s . link && ./classdump link", "Path is a directory.\n"},
      {"ln -s loop loop && ./classdump loop", "error: SymLinkLoop\n"},
      {"./classdump empty/inside", "error: NotDir\n"},
      {"./classdump " + std::string(4096, 'a'), "error: NameTooLong\n"},
      {"./classdump /proc/self/mem", "error: ReadFailed\n"},
      {"./classdump empty", "error: EndOfStream\n"},
      {"./classdump magic", "error: InvalidMagicNumber\n"},
      {"./classdump module", "error: InvalidTag\n"},
      {"./classdump 2>/dev/full", ""},
  };
  for (const auto& [command, message] : cases) {
    EXPECT_EQ(run(command), Seen(1, "", message)) << command;
  }
}

TEST_P(CommandLine, ReportsOutputThatCannotBeWrittenAndDiesOfNoSignal) {
  // A dump this short meets its failure only at the final flush.
  create("small.class", ClassBuilder().build());
  for (const std::string command : {
           "./classdump example.class >/dev/full",
           "./classdump small.class >/dev/full",
           "./classdump example.class >&-",
           "mkfifo pipe && env --default-signal ./classdump example.class 3<>pipe >pipe 3<&-",
           "ulimit -f 1 && env --default-signal ./classdump example.class >limited",
       }) {
    EXPECT_EQ(run(command), Seen(1, "", "error: WriteFailed\n")) << command;
  }
}

// The sanitizers have a large footprint of their own, so these run the release binary alone.
class FalseLengths : public Shell {
 protected:
  FalseLengths() : Shell(RELEASE_BINARY) {}

  // Gives the error line.
  std::string expectSmallFootprint(const std::string& class_file) const {
    create("hostile", class_file);
    // The tunable brings on huge pages, which some kernels give every process by default.
    const auto [status, peak_kib, error_line] =
        run("env GLIBC_TUNABLES=glibc.malloc.hugetlb=1 "
            "time -q -f %M -o /dev/fd/3 ./classdump hostile 3>&1 >/dev/null");
    EXPECT_EQ(status, 1);
    EXPECT_LT(std::stoi(peak_kib), 8 * 1024);
    return error_line;
  }
};

TEST_F(FalseLengths, OfAnAttributeCostNoMemory) {
  const std::string error_line = expectSmallFootprint(classClaimingHugeAttribute());
  // Which one depends on whether this machine will promise 4 GiB.
  EXPECT_TRUE(error_line == "error: EndOfStream\n" || error_line == "error: OutOfMemory\n")
      << error_line;
  EXPECT_EQ(run("ulimit -v 65536 && ./classdump hostile"), Seen(1, "", "error: OutOfMemory\n"));
}

TEST_F(FalseLengths, InsideAnAttributeCostNoMemory) {
  EXPECT_EQ(expectSmallFootprint(classClaimingHugeBytecode()), "error: WriteFailed\n");
  EXPECT_EQ(expectSmallFootprint(classClaimingHugeArrays()), "error: WriteFailed\n");
}

}  // namespace
}  // namespace classdump
