#pragma once

#include <span>
#include <variant>

#include "Class/errors.hpp"
#include "platform/allocator.hpp"
#include "platform/bytes.hpp"
#include "platform/reader.hpp"

// Annotations and their values (JVMS 4.7.16): a tree in which each node owns those below it.

namespace classdump {

// Each array or annotation value opens one level, and the one that would exceed this fails with
// OutOfMemory. Decoding and release both recurse, so this is what keeps a file off the end of the
// stack.
inline constexpr int max_nesting = 256;

struct Annotation {
  struct ElementValuePair;

  u16 type_index;
  std::span<const ElementValuePair> element_value_pairs;

  static Parsed<Annotation> parse(Reader& input, Allocator& allocator);
  void deinit(Allocator& allocator) const;
};

// The tag character is not kept: constants of all nine types are a ConstValueIndex.
struct ElementValue {
  // In the order of the alternatives of `record`.
  enum class Tag : u8 {
    const_value_index,
    enum_const_value,
    class_info_index,
    annotation_value,
    array_value,
  };

  struct ConstValueIndex {
    u16 const_value_index;
  };

  struct EnumConstValue {
    u16 type_name_index;
    u16 const_name_index;
  };

  struct ClassInfoIndex {
    u16 class_info_index;
  };

  struct ArrayValue {
    std::span<const ElementValue> values;
  };

  std::variant<ConstValueIndex, EnumConstValue, ClassInfoIndex, Annotation, ArrayValue> record;

  Tag tag() const { return static_cast<Tag>(record.index()); }

  static Parsed<ElementValue> parse(Reader& input, Allocator& allocator);
  void deinit(Allocator& allocator) const;
};

struct Annotation::ElementValuePair {
  u16 element_name_index;
  ElementValue value;

  void deinit(Allocator& allocator) const;
};

}  // namespace classdump
