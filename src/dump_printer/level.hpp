#pragma once

#include <string_view>

#include "Class/class.hpp"
#include "platform/writer.hpp"

namespace classdump {

// A printer has one way to fail, whatever the cause.
template <class T, class Errors>
Result<T, ErrorSet<Error::WriteFailed>> orWriteFailed(const Result<T, Errors>& result) {
  if (!result) return fail<Error::WriteFailed>();
  return *result;
}

// Writes at one level of the dump of `owner`.
struct Level {
  const Class& owner;
  Writer& w;
  std::size_t depth;
  u8 indent;

  Level deeper() const { return {owner, w, depth, static_cast<u8>(indent + 1)}; }

  // The pieces include the line feed.
  [[gnu::always_inline]] WriteResult line(const auto&... pieces) const {
    TRY(w.repeat(' ', depth * indent));
    return w.print(pieces...);
  }

  WriteResult entry(const CpInfo& cp_info) const {
    return owner.formatCpInfo(w, depth, indent, cp_info);
  }

  // What a lookup found, as an entry one level deeper.
  template <class Record>
  WriteResult nested(const Resolved<Record>& found) const {
    return deeper().entry(CpInfo{TRY(orWriteFailed(found))});
  }

  // The same under a label, which is written even if the lookup failed.
  template <class Record>
  WriteResult nested(std::string_view label, const Resolved<Record>& found) const {
    TRY(line(label));
    return nested(found);
  }
};

}  // namespace classdump
