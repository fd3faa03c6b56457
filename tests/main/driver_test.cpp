#include "main/driver.hpp"

#include "Class/class.hpp"
#include "support/checks.hpp"
#include "support/class_builder.hpp"
#include "support/fakes.hpp"
#include "support/samples.hpp"

// TrackingAllocator aborts on a leak, so every test here also shows that all blocks came back.

namespace classdump {
namespace {

const std::string sample = classWithEveryEntryKind();

void expectFailure(FakeIo& io, TrackingAllocator& allocator, std::string_view error) {
  EXPECT_EQ(verdict(runDriver(io, allocator)), error);
  EXPECT_EQ(io.out + io.err, "");
  EXPECT_EQ(io.open_files, 0);
}

TEST(Driver, ReportsAFileCutAtAnyByte) {
  for (std::size_t size = 0; size < sample.size(); ++size) {
    SCOPED_TRACE(size);
    FakeIo io(sample.substr(0, size));
    TrackingAllocator allocator;
    expectFailure(io, allocator, "EndOfStream");
  }
}

TEST(Driver, ReportsAFailureOfAnyRead) {
  for (std::size_t read = 0; read < sample.size(); ++read) {
    SCOPED_TRACE(read);
    FakeIo io(sample);
    io.bytes_per_call = 1;
    io.failing_read = read;
    TrackingAllocator allocator;
    expectFailure(io, allocator, "ReadFailed");
  }
}

TEST(Driver, ReportsAFailureOfAnyAllocation) {
  TrackingAllocator counter;
  Reader input(asBytes(sample));
  Class::parse(input, counter).value().deinit();

  for (std::size_t allocation = 0; allocation < counter.allocations; ++allocation) {
    SCOPED_TRACE(allocation);
    FakeIo io(sample);
    TrackingAllocator allocator;
    allocator.failing_allocation = allocation;
    expectFailure(io, allocator, "OutOfMemory");
  }

  // The next one is the printer's, which has only one error to give.
  FakeIo io(sample);
  TrackingAllocator allocator;
  allocator.failing_allocation = counter.allocations;
  EXPECT_EQ(verdict(runDriver(io, allocator)), "WriteFailed");
}

TEST(Driver, WritesALineLongerThanItsBufferWholeAndUnescaped) {
  std::string name = repeated(hex("22 5C 0A 00 FF 1B 41"), 10'000);
  name.resize(65'535);
  FakeIo io(ClassBuilder(name).build());
  TrackingAllocator allocator;
  ASSERT_EQ(verdict(runDriver(io, allocator)), "ok");
  EXPECT_TRUE(io.out.contains("utf8\n    bytes: \"" + name + "\"\nsuper class:\n"));
}

TEST(Driver, DropsWhatIsStillBufferedWhenThePrinterFails) {
  ClassBuilder builder;
  builder.interfaces.assign(30, builder.this_class);
  TrackingAllocator allocator;
  FakeIo sound(builder.build());
  ASSERT_EQ(verdict(runDriver(sound, allocator)), "ok");

  builder.interfaces.push_back(0);
  FakeIo broken(builder.build());
  EXPECT_EQ(verdict(runDriver(broken, allocator)), "WriteFailed");
  EXPECT_TRUE(sound.out.starts_with(broken.out));
  const std::size_t printed = sound.out.find("fields:");
  EXPECT_LT(broken.out.size(), printed);
  EXPECT_GE(broken.out.size() + 1024, printed);
}

TEST(Driver, CopesWithShortAndInterruptedCallsAndAsksForNothingPastTheClass) {
  FakeIo io(sample + "rest");
  io.bytes_per_call = 1;
  io.interrupt_every_other_call = true;
  TrackingAllocator allocator;
  EXPECT_EQ(runDriver(io, allocator).value(), Outcome::dumped);
  EXPECT_EQ(io.unread, "rest");
  EXPECT_EQ(io.open_files, 0);
}

TEST(Driver, TakesAnEmptyArgumentVectorForAMissingPath) {
  FakeIo io;
  TrackingAllocator allocator;
  EXPECT_EQ(main({{}, io, allocator}).value(), Outcome::refused);
  EXPECT_EQ(io.err, "No file argument provided.\n");
}

TEST(Driver, ReportsAMessageThatCannotBeWritten) {
  FakeIo io;
  io.directory = true;
  io.failing_write = 0;
  TrackingAllocator allocator;
  expectFailure(io, allocator, "WriteFailed");
}

}  // namespace
}  // namespace classdump
