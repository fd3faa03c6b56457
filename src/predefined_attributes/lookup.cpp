/*
 * Follows the index kept in a decoded attribute into the constant pool, which must be that of the
 * class it came from. A constant value accepts whatever entry is there; the other two ask for
 * Utf8.
 */
#include "Class/lookup.hpp"

#include "predefined_attributes/predefined.hpp"

namespace classdump {

Resolved<CpInfo> Predefined::ConstantValue::constantValue(ConstantPool constant_pool) const {
  return lookUpEntry(constant_pool, constant_value_index);
}

Resolved<CpInfo::Utf8> Predefined::Signature::signature(ConstantPool constant_pool) const {
  return lookUp<CpInfo::Utf8>(constant_pool, signature_index);
}

Resolved<CpInfo::Utf8> Predefined::SourceFile::sourceFile(ConstantPool constant_pool) const {
  return lookUp<CpInfo::Utf8>(constant_pool, source_file_index);
}

}  // namespace classdump
