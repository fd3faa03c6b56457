/*
 * Reads the frames of a StackMapTable and the types inside them. A frame's first byte selects its
 * layout by range, and VerificationTypeInfo::parse reads the types that the layout calls for.
 * Append and full frames allocate their lists, which StackMapFrame::deinit frees.
 */
#include "predefined_attributes/stack_map_frame.hpp"

#include "Class/sequence.hpp"
#include "platform/scope_guard.hpp"

namespace classdump {

Parsed<VerificationTypeInfo> VerificationTypeInfo::parse(Reader& input) {
  // Any byte can be cast because Tag has u8 as its underlying type; one such as 9 matches no case
  // and drops out to InvalidTag.
  switch (Tag{TRY(input.takeByte())}) {
    case Tag::top: return VerificationTypeInfo{Bare<Tag::top>{}};
    case Tag::integer: return VerificationTypeInfo{Bare<Tag::integer>{}};
    case Tag::float_: return VerificationTypeInfo{Bare<Tag::float_>{}};
    case Tag::double_: return VerificationTypeInfo{Bare<Tag::double_>{}};
    case Tag::long_: return VerificationTypeInfo{Bare<Tag::long_>{}};
    case Tag::null: return VerificationTypeInfo{Bare<Tag::null>{}};
    case Tag::uninitialized_this: return VerificationTypeInfo{Bare<Tag::uninitialized_this>{}};
    case Tag::object: return VerificationTypeInfo{Object{TRY(input.takeU16())}};
    case Tag::uninitialized: return VerificationTypeInfo{Uninitialized{TRY(input.takeU16())}};
  }
  return fail<Error::InvalidTag>();
}

Parsed<StackMapFrame> StackMapFrame::parse(Reader& input, Allocator& allocator) {
  constexpr auto parse_type = VerificationTypeInfo::parse;

  const u8 frame_type = TRY(input.takeByte());
  // Each range test relies on the ones before it having returned, so their order matters.
  if (frame_type <= 63) return StackMapFrame{SameFrame{}};
  if (frame_type <= 127) return StackMapFrame{SameLocals1StackItemFrame{{TRY(parse_type(input))}}};
  if (frame_type <= 246) return fail<Error::InvalidTag>();  // reserved

  const u16 offset_delta = TRY(input.takeU16());
  if (frame_type == 247) {
    return StackMapFrame{SameLocals1StackItemFrameExtended{offset_delta, {TRY(parse_type(input))}}};
  }
  if (frame_type <= 250) return StackMapFrame{ChopFrame{offset_delta}};
  if (frame_type == 251) return StackMapFrame{SameFrameExtended{offset_delta}};
  if (frame_type <= 254) {
    // The count is folded into the type: 252 gives 1 local and 254 gives 3.
    const auto locals = TRY(parseElements(input, allocator, frame_type - 251U, parse_type));
    return StackMapFrame{AppendFrame{offset_delta, locals}};
  }

  const auto locals = TRY(parseSequence(input, allocator, parse_type));
  // Frees the locals if the stack cannot be read; after that the frame owns both.
  ScopeGuard free_locals([&] { allocator.free(locals); });
  const auto stack = TRY(parseSequence(input, allocator, parse_type));
  free_locals.dismiss();
  return StackMapFrame{FullFrame{offset_delta, locals, stack}};
}

}  // namespace classdump
