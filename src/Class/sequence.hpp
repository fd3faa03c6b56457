#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "Class/errors.hpp"
#include "platform/allocator.hpp"
#include "platform/reader.hpp"
#include "platform/scope_guard.hpp"

// Reading and releasing the counted sequences that most of a class file is made of.

namespace classdump {

// An element owns memory exactly when it has a `deinit`.
template <class T>
void deinitElement(Allocator& allocator, const T& element) {
  if constexpr (requires { element.deinit(allocator); }) element.deinit(allocator);
}

template <class T>
void deinitElement(Allocator& allocator, const std::optional<T>& slot) {
  if (slot) deinitElement(allocator, *slot);
}

// Releases what the elements own, first to last, and then the sequence.
template <class T>
void freeSequence(Allocator& allocator, std::span<const T> sequence) {
  for (const T& element : sequence) deinitElement(allocator, element);
  allocator.free(sequence);
}

// A `parse` whose elements own nothing may do without the allocator parameter.
template <class Parse>
auto parseElement(Reader& input, Allocator& allocator, Parse& parse) {
  if constexpr (std::invocable<Parse&, Reader&>) {
    return std::invoke(parse, input);
  } else {
    return parse(input, allocator);
  }
}

template <class Parse>
using ElementOf = typename std::invoke_result_t<decltype(parseElement<Parse>), Reader&, Allocator&,
                                                Parse&>::value_type;

// Allocates `count` elements and reads them in order, undoing it all if one fails. Storage is
// touched only as elements arrive, so a false count costs no memory.
template <class Parse, class T = ElementOf<Parse>>
Parsed<std::span<const T>> parseElements(Reader& input, Allocator& allocator, std::size_t count,
                                         Parse parse) {
  const std::span<T> elements = TRY(allocator.alloc<T>(count));
  std::size_t filled = 0;
  ScopeGuard undo([&] {
    for (const T& element : elements.first(filled)) deinitElement(allocator, element);
    allocator.free(elements);
  });
  for (; filled < count; ++filled) {
    const T element = TRY(parseElement(input, allocator, parse));
    std::construct_at(&elements[filled], element);
  }
  undo.dismiss();
  return elements;
}

// The usual form: a 16-bit count, then that many elements.
template <class Parse, class T = ElementOf<Parse>>
Parsed<std::span<const T>> parseSequence(Reader& input, Allocator& allocator, Parse parse) {
  const u16 count = TRY(input.takeU16());
  return parseElements(input, allocator, count, parse);
}

}  // namespace classdump
