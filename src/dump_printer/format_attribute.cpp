/*
 * Prints one attribute: its name, whether it is predefined, and for some kinds a few details. The
 * name goes out before the body is decoded, so a body that fails to decode still leaves the name
 * in the dump.
 */
#include "Class/attribute_info.hpp"
#include "Class/class.hpp"
#include "dump_printer/level.hpp"
#include "platform/overloaded.hpp"
#include "platform/scope_guard.hpp"
#include "predefined_attributes/predefined.hpp"

namespace classdump {

WriteResult Class::formatAttribute(Writer& w, std::size_t depth, u8 indent,
                                   const AttributeInfo& attribute) const {
  const Level at{*this, w, depth, indent};
  const ConstantPool pool = constant_pool;
  TRY(at.nested("name:\n", attribute.attributeName(pool)));

  const auto predefined = TRY(orWriteFailed(attribute.resolve(*allocator, pool)));
  if (!predefined) return at.line("predefined: no\n");
  // Placed after the empty check because it dereferences the optional. From here on, every return
  // releases the decoded value.
  const ScopeGuard release([&] { predefined->deinit(*allocator); });

  // The named overloads win over the generic one, so a kind without its own lambda shows just its
  // type.
  const Overloaded format_record{
      [&](const Predefined::ConstantValue& r) { return at.nested(r.constantValue(pool)); },
      [&](const Predefined::Code& r) -> WriteResult {
        TRY(at.line("max_stack: ", r.max_stack, "\n"));
        return at.line("max_locals: ", r.max_locals, "\n");
      },
      [&](const Predefined::Signature& r) { return at.nested(r.signature(pool)); },
      [&](const Predefined::SourceFile& r) { return at.nested(r.sourceFile(pool)); },
      [](const auto& /*shows_only_its_type*/) { return WriteResult(); },
  };
  TRY(at.line("predefined: yes\n"));
  TRY(at.line("type: ", tagName(predefined->tag()), "\n"));
  return std::visit(format_record, predefined->record);
}

}  // namespace classdump
