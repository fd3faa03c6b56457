/*
 * Turns the index fields of parsed records into the constant-pool records they name. Each accessor
 * passes its index and the record type it expects to lookUp, which refuses index 0, an index past
 * the pool, a gap and an entry of another kind. Longer paths are built by chaining, as superClass
 * does when it goes from thisClass to its name. Nothing is allocated here, so a Utf8 that comes
 * back is usable only until the pool is released.
 */
#include "Class/lookup.hpp"

#include <string_view>

#include "Class/attribute_info.hpp"
#include "Class/class.hpp"
#include "Class/member_info.hpp"

namespace classdump {
namespace {

using Utf8 = CpInfo::Utf8;

constexpr std::string_view root_class_name = "java/lang/Object";

}  // namespace

Resolved<CpInfo::Class> Class::thisClass() const {
  return lookUp<CpInfo::Class>(constant_pool, this_class);
}

Resolved<std::optional<CpInfo::Class>> Class::superClass() const {
  // Zero has to be caught first, since lookUp would report it as InvalidConstantPoolIndex.
  if (super_class != 0) return TRY(lookUp<CpInfo::Class>(constant_pool, super_class));
  const CpInfo::Class self = TRY(thisClass());
  // A broken this_class or name index ends the call here with the lookup's own error.
  const Utf8 name = TRY(self.name(constant_pool));
  if (asText(name.bytes) != root_class_name) return fail<Error::InvalidConstantType>();
  return std::nullopt;
}

Resolved<Utf8> Class::MemberInfo::name(ConstantPool constant_pool) const {
  return lookUp<Utf8>(constant_pool, name_index);
}

Resolved<Utf8> Class::MemberInfo::descriptor(ConstantPool constant_pool) const {
  return lookUp<Utf8>(constant_pool, descriptor_index);
}

Resolved<Utf8> Class::AttributeInfo::attributeName(ConstantPool constant_pool) const {
  return lookUp<Utf8>(constant_pool, attribute_name_index);
}

Resolved<Utf8> CpInfo::Class::name(ConstantPool constant_pool) const {
  return lookUp<Utf8>(constant_pool, name_index);
}

Resolved<Utf8> CpInfo::String::string(ConstantPool constant_pool) const {
  return lookUp<Utf8>(constant_pool, string_index);
}

Resolved<Utf8> CpInfo::NameAndType::name(ConstantPool constant_pool) const {
  return lookUp<Utf8>(constant_pool, name_index);
}

Resolved<Utf8> CpInfo::NameAndType::descriptor(ConstantPool constant_pool) const {
  return lookUp<Utf8>(constant_pool, descriptor_index);
}

Resolved<Utf8> CpInfo::MethodType::descriptor(ConstantPool constant_pool) const {
  return lookUp<Utf8>(constant_pool, descriptor_index);
}

Resolved<CpInfo::Class> CpInfo::MemberRef::class_(ConstantPool constant_pool) const {
  return lookUp<Class>(constant_pool, class_index);
}

Resolved<CpInfo::NameAndType> CpInfo::MemberRef::nameAndType(ConstantPool constant_pool) const {
  return lookUp<NameAndType>(constant_pool, name_and_type_index);
}

Resolved<CpInfo::NameAndType> CpInfo::InvokeDynamic::nameAndType(ConstantPool constant_pool) const {
  return lookUp<NameAndType>(constant_pool, name_and_type_index);
}

Resolved<CpInfo> CpInfo::MethodHandle::reference(ConstantPool constant_pool) const {
  // The comparisons rely on the numeric order of the kinds: 1 to 4 need a field, 5 to 8 a method,
  // and 9 is left for an interface method. Kind 6 on an InterfaceMethodRef therefore gives
  // InvalidConstantType.
  if (reference_kind <= Kind::put_static) {
    return CpInfo{TRY(lookUp<FieldRef>(constant_pool, reference_index))};
  }
  // Version 52 also lets invoke_static and invoke_special name an interface method; we do not.
  if (reference_kind <= Kind::new_invoke_special) {
    return CpInfo{TRY(lookUp<MethodRef>(constant_pool, reference_index))};
  }
  return CpInfo{TRY(lookUp<InterfaceMethodRef>(constant_pool, reference_index))};
}

}  // namespace classdump
