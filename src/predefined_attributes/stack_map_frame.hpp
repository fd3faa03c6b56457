#pragma once

#include <array>
#include <span>
#include <variant>

#include "predefined_attributes/predefined.hpp"

// The entries of a StackMapTable (JVMS 4.7.4).

namespace classdump {

struct Predefined::StackMapTable::VerificationTypeInfo {
  // The values are the file's tag bytes, and the order of the alternatives of `record`.
  enum class Tag : u8 {
    top,
    integer,
    float_,
    double_,
    long_,
    null,
    uninitialized_this,
    object,
    uninitialized,
  };

  // A type that is nothing but its tag.
  template <Tag>
  struct Bare {};

  struct Object {
    u16 cpool_index;
  };

  struct Uninitialized {
    u16 cpool_index;  // not an index here: the code offset at which the object was made
  };

  std::variant<Bare<Tag::top>, Bare<Tag::integer>, Bare<Tag::float_>, Bare<Tag::double_>,
               Bare<Tag::long_>, Bare<Tag::null>, Bare<Tag::uninitialized_this>, Object,
               Uninitialized>
      record;

  Tag tag() const { return static_cast<Tag>(record.index()); }

  static Parsed<VerificationTypeInfo> parse(Reader& input);
};

// The frame type byte is not kept, nor the offset or the count that some kinds fold into it.
struct Predefined::StackMapTable::StackMapFrame {
  // In the order of the alternatives of `record`.
  enum class Tag : u8 {
    same_frame,
    same_locals_1_stack_item_frame,
    same_locals_1_stack_item_frame_extended,
    chop_frame,
    same_frame_extended,
    append_frame,
    full_frame,
  };

  struct SameFrame {};

  struct SameLocals1StackItemFrame {
    std::array<VerificationTypeInfo, 1> stack;
  };

  struct SameLocals1StackItemFrameExtended {
    u16 offset_delta;
    std::array<VerificationTypeInfo, 1> stack;
  };

  struct ChopFrame {
    u16 offset_delta;
  };

  struct SameFrameExtended {
    u16 offset_delta;
  };

  struct AppendFrame {
    u16 offset_delta;
    std::span<const VerificationTypeInfo> locals;
  };

  struct FullFrame {
    u16 offset_delta;
    std::span<const VerificationTypeInfo> locals;
    std::span<const VerificationTypeInfo> stack;
  };

  std::variant<SameFrame, SameLocals1StackItemFrame, SameLocals1StackItemFrameExtended, ChopFrame,
               SameFrameExtended, AppendFrame, FullFrame>
      record;

  Tag tag() const { return static_cast<Tag>(record.index()); }

  static Parsed<StackMapFrame> parse(Reader& input, Allocator& allocator);
  void deinit(Allocator& allocator) const;
};

using VerificationTypeInfo = Predefined::StackMapTable::VerificationTypeInfo;
using StackMapFrame = Predefined::StackMapTable::StackMapFrame;

}  // namespace classdump
