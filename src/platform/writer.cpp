/*
 * Carries on when a write does not fit in the room left.
 */
#include "platform/writer.hpp"

#include <utility>

namespace classdump {

WriteResult Writer::flush() { return file_.writeAll({buffer_.data(), std::exchange(used_, 0)}); }

WriteResult Writer::flushAndWrite(std::string_view text) {
  TRY(flush());
  // The buffer is empty now, so text up to its full size fits and cannot recurse again.
  return text.size() > buffer_.size() ? file_.writeAll(text) : write(text);
}

WriteResult Writer::repeatAcrossFlushes(char byte, std::size_t count) {
  for (; count > 0; --count) TRY(write({&byte, 1}));
  return {};
}

}  // namespace classdump
