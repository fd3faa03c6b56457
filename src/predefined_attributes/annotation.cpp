/*
 * Decodes annotations and their values by mutual recursion: a value may hold an annotation or an
 * array, whose parts are values again. Both public entries start at level 0, and the level is
 * passed down by value, so it counts the ancestors of a node and not its siblings. The callbacks
 * given to parseSequence carry it along.
 */
#include "predefined_attributes/annotation.hpp"

#include <string_view>

#include "Class/sequence.hpp"

namespace classdump {
namespace {

using ElementValuePair = Annotation::ElementValuePair;

constexpr std::string_view constant_tags = "BCDFIJSZs";

Parsed<ElementValue> parseValue(Reader& input, Allocator& allocator, int open_levels);

Parsed<Annotation> parseAnnotation(Reader& input, Allocator& allocator, int open_levels) {
  const auto parse_pair = [&](Reader&) -> Parsed<ElementValuePair> {
    // The braces fix the order of the reads: the name index comes before the value in the file, so
    // these initializers must not be swapped.
    return ElementValuePair{
        .element_name_index = TRY(input.takeU16()),
        .value = TRY(parseValue(input, allocator, open_levels)),
    };
  };
  return Annotation{
      .type_index = TRY(input.takeU16()),
      .element_value_pairs = TRY(parseSequence(input, allocator, parse_pair)),
  };
}

Parsed<ElementValue::ArrayValue> parseArray(Reader& input, Allocator& allocator, int open_levels) {
  const auto parse_element = [&](Reader&) { return parseValue(input, allocator, open_levels); };
  return ElementValue::ArrayValue{TRY(parseSequence(input, allocator, parse_element))};
}

Parsed<ElementValue> parseValue(Reader& input, Allocator& allocator, int open_levels) {
  const auto tag = static_cast<char>(TRY(input.takeByte()));
  if (constant_tags.contains(tag)) {
    return ElementValue{ElementValue::ConstValueIndex{TRY(input.takeU16())}};
  }
  if (tag == 'e') {
    return ElementValue{ElementValue::EnumConstValue{
        .type_name_index = TRY(input.takeU16()),
        .const_name_index = TRY(input.takeU16()),
    }};
  }
  if (tag == 'c') return ElementValue{ElementValue::ClassInfoIndex{TRY(input.takeU16())}};
  if (tag != '@' && tag != '[') return fail<Error::InvalidTag>();

  // Only '@' and '[' get this far, so a constant may still sit inside the 256th level, while a
  // further array or annotation there fails before anything is allocated for it.
  if (open_levels == max_nesting) return fail<Error::OutOfMemory>();
  if (tag == '@') return ElementValue{TRY(parseAnnotation(input, allocator, open_levels + 1))};
  return ElementValue{TRY(parseArray(input, allocator, open_levels + 1))};
}

}  // namespace

Parsed<Annotation> Annotation::parse(Reader& input, Allocator& allocator) {
  return parseAnnotation(input, allocator, 0);
}

Parsed<ElementValue> ElementValue::parse(Reader& input, Allocator& allocator) {
  return parseValue(input, allocator, 0);
}

}  // namespace classdump
