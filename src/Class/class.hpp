#pragma once

#include <optional>
#include <span>

#include "Class/cp_info.hpp"
#include "Class/errors.hpp"
#include "platform/allocator.hpp"
#include "platform/bytes.hpp"
#include "platform/reader.hpp"
#include "platform/writer.hpp"

namespace classdump {

// One class file as the file states it (JVMS chapter 4): indices are not followed and attribute
// bodies stay raw. Every span in it is a block from `allocator` with a single owner. Copies of the
// record share those blocks, so exactly one of them gets `deinit`.
struct Class {
  // These three are defined ahead of Class, whose own lookups give records of CpInfo.
  using CpInfo = classdump::CpInfo;
  using ParseError = classdump::ParseError;
  using ResolveError = classdump::ResolveError;

  struct AttributeInfo;
  struct MemberInfo;
  using FieldInfo = MemberInfo;
  using MethodInfo = MemberInfo;

  Allocator* allocator;
  u32 magic;
  u16 minor_version;
  u16 major_version;
  ConstantPool constant_pool;
  u16 access_flags;
  u16 this_class;
  u16 super_class;
  std::span<const u16> interfaces;
  std::span<const FieldInfo> fields;
  std::span<const MethodInfo> methods;
  std::span<const AttributeInfo> attributes;

  // Leaves whatever follows the class unread. Only the magic number, the entry tags and the method
  // handle kinds are checked.
  static Parsed<Class> parse(Reader& input, Allocator& allocator);
  void deinit() const;

  Resolved<CpInfo::Class> thisClass() const;
  // No record for the root class; any other class without a superclass is InvalidConstantType.
  Resolved<std::optional<CpInfo::Class>> superClass() const;

  // Writes the dump, and stops at the first failure. A broken index or attribute body is reported
  // as WriteFailed too.
  WriteResult format(Writer& w) const;
  // The printers that `format` hands over to. They start at level `indent`, of `depth` spaces each.
  WriteResult formatCpInfo(Writer& w, std::size_t depth, u8 indent, const CpInfo& cp_info) const;
  WriteResult formatAttribute(Writer& w, std::size_t depth, u8 indent,
                              const AttributeInfo& attribute) const;

 private:
  static Parsed<ConstantPool> parseConstantPool(Reader& input, Allocator& allocator);
  static Parsed<std::span<const u16>> parseInterfaces(Reader& input, Allocator& allocator);
  static Parsed<std::span<const FieldInfo>> parseFields(Reader& input, Allocator& allocator);
  static Parsed<std::span<const MethodInfo>> parseMethods(Reader& input, Allocator& allocator);
  static Parsed<std::span<const AttributeInfo>> parseAttributes(Reader& input,
                                                                Allocator& allocator);

  void freeConstantPool() const;
  void freeInterfaces() const;
  void freeFields() const;
  void freeMethods() const;
  void freeAttributes() const;
};

}  // namespace classdump
