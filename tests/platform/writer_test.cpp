#include "platform/writer.hpp"

#include "support/checks.hpp"
#include "support/fakes.hpp"

namespace classdump {
namespace {

TEST(Writer, KeepsEveryByteInOrderWhateverTheBufferAndTheFileDo) {
  for (std::size_t capacity = 0; capacity <= 32; ++capacity) {
    FakeIo io;
    io.bytes_per_call = 3;
    io.interrupt_every_other_call = true;
    std::vector<char> buffer(capacity);
    Writer w(File::standardOutput(io), buffer);

    ASSERT_TRUE(w.write("ab"));
    ASSERT_TRUE(w.repeat('.', 9));
    ASSERT_TRUE(w.print("0123456789", -42, "", " ", Hex{0xABC}));
    ASSERT_TRUE(w.flush());
    EXPECT_EQ(io.out, "ab.........0123456789-42 ABC") << capacity;
  }
}

TEST(Writer, HoldsBytesUntilTheNextPieceDoesNotFit) {
  FakeIo io;
  std::array<char, 4> buffer{};
  Writer w(File::standardOutput(io), buffer);

  ASSERT_TRUE(w.print("ab", "cd"));
  EXPECT_EQ(io.out, "");
  ASSERT_TRUE(w.write("e"));
  EXPECT_EQ(io.out, "abcd");
}

}  // namespace
}  // namespace classdump
