#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <string_view>

#include "platform/file.hpp"
#include "platform/number_text.hpp"

namespace classdump {

// Writes text to a file through its owner's buffer, or straight through when given none. Whatever
// is still buffered when the owner stops without a flush is never written.
class Writer {
 public:
  explicit Writer(File file, std::span<char> buffer = {}) : file_(file), buffer_(buffer) {}

  // Inlined all the way into the printers, where copying a literal comes down to a few moves.
  [[gnu::always_inline]] WriteResult write(std::string_view text) {
    if (text.size() > room().size()) return flushAndWrite(text);
    std::ranges::copy(text, room().begin());
    used_ += text.size();
    return {};
  }

  WriteResult repeat(char byte, std::size_t count) {
    if (count > room().size()) return repeatAcrossFlushes(byte, count);
    std::fill_n(room().begin(), count, byte);
    used_ += count;
    return {};
  }

  // Writes each piece in turn: text as it stands, a number as its NumberText.
  template <class Piece, class... Rest>
  [[gnu::always_inline]] WriteResult print(const Piece& piece, const Rest&... rest) {
    if constexpr (std::convertible_to<Piece, std::string_view>) {
      TRY(write(piece));
    } else {
      TRY(write(NumberText(piece)));
    }
    if constexpr (sizeof...(rest) > 0) TRY(print(rest...));
    return {};
  }

  WriteResult flush();

 private:
  std::span<char> room() const { return buffer_.subspan(used_); }
  WriteResult flushAndWrite(std::string_view text);
  WriteResult repeatAcrossFlushes(char byte, std::size_t count);

  File file_;
  std::span<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace classdump
