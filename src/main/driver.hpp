#pragma once

#include <span>

#include "platform/allocator.hpp"
#include "platform/io.hpp"
#include "platform/result.hpp"

namespace classdump {

// What the process hands to the driver at start-up.
struct Init {
  std::span<const char* const> args;  // the program's name first, if there is even that
  Io& io;
  Allocator& allocator;
};

enum class Outcome : u8 {
  dumped,
  refused,  // a mistake on the command line, which a message has already explained
};

// Dumps the class file that the first argument names. An error is for the caller to report; by
// then everything has been released.
Result<Outcome> main(const Init& init);

}  // namespace classdump
