/*
 * Returns the blocks that parsing allocated, from the top down: a class releases its lists, and
 * freeSequence releases what the elements own before the list itself. The spans are not cleared,
 * so deinit must run only once.
 */
#include "Class/attribute_info.hpp"
#include "Class/class.hpp"
#include "Class/member_info.hpp"
#include "Class/sequence.hpp"

namespace classdump {

void Class::deinit() const {
  freeConstantPool();
  freeInterfaces();
  freeFields();
  freeMethods();
  freeAttributes();
}

void Class::freeConstantPool() const { freeSequence(*allocator, constant_pool); }
void Class::freeInterfaces() const { freeSequence(*allocator, interfaces); }
void Class::freeFields() const { freeSequence(*allocator, fields); }
void Class::freeMethods() const { freeSequence(*allocator, methods); }
void Class::freeAttributes() const { freeSequence(*allocator, attributes); }

void CpInfo::deinit(Allocator& allocator) const {
  // The other kinds hold plain numbers and own no block.
  if (const auto* utf8 = std::get_if<Utf8>(&record)) allocator.free(utf8->bytes);
}

void Class::MemberInfo::deinit(Allocator& allocator) const { freeSequence(allocator, attributes); }

void Class::AttributeInfo::deinit(Allocator& allocator) const { allocator.free(info); }

}  // namespace classdump
