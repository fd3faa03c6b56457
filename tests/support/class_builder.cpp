/*
 * Puts class files together as byte strings. Constants are written to the pool and numbered the
 * moment a method asks for them, while interfaces, fields, methods and attributes wait in the
 * public lists until build() joins header, pool and lists in class-file order. Records carry pool
 * indices, so they belong only in the builder that made them.
 */
#include "support/class_builder.hpp"

#include <cstdlib>
#include <fstream>

namespace classdump {
namespace {

std::string counted(const std::vector<std::string>& records) {
  std::string bytes = bigU16(records.size());
  for (const std::string& record : records) bytes += record;
  return bytes;
}

}  // namespace

std::string hex(std::string_view digits) {
  std::string packed(digits);
  std::erase(packed, ' ');
  std::string bytes;
  for (std::size_t i = 0; i < packed.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(packed.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

std::string bigU16(std::size_t value) {
  // The casts keep the low eight bits, so anything above 16 bits drops out; bigU32 relies on this
  // for its lower half.
  return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string bigU32(std::size_t value) { return bigU16(value >> 16) + bigU16(value); }

std::string repeated(std::string_view piece, std::size_t count) {
  std::string bytes;
  for (; count > 0; --count) bytes += piece;
  return bytes;
}

Bytes asBytes(std::string_view text) {
  return {reinterpret_cast<const u8*>(text.data()), text.size()};
}

void save(const std::string& path, const std::string& bytes) {
  // The flush comes before the test, so that a failure to write out buffered bytes is seen too.
  if (!(std::ofstream(path) << bytes << std::flush)) std::abort();
}

ClassBuilder::ClassBuilder(std::string_view name) {
  this_class = classNamed(name);
  super_class = classNamed("java/lang/Object");
}

u16 ClassBuilder::entry(const std::string& bytes) {
  const u16 index = next_index_++;
  // Long and Double entries, tags 5 and 6, take up two indices in the class-file format: after one
  // at index 13 the next entry gets 15.
  const bool long_or_double = bytes[0] == 5 || bytes[0] == 6;
  if (long_or_double) ++next_index_;
  pool_ += bytes;
  return index;
}

u16 ClassBuilder::utf8(std::string_view text) {
  return entry(hex("01") + bigU16(text.size()) + std::string(text));
}

u16 ClassBuilder::classNamed(std::string_view name) {
  return entry(hex("07") + bigU16(utf8(name)));
}

std::string ClassBuilder::attribute(std::string_view name, const std::string& body) {
  return bigU16(utf8(name)) + bigU32(body.size()) + body;
}

std::string ClassBuilder::member(u16 access_flags, std::string_view name,
                                 std::string_view descriptor,
                                 const std::vector<std::string>& member_attributes) {
  // Separate statements fix the pool order, name before descriptor; operands of one `+` chain have
  // no such guarantee.
  const u16 name_index = utf8(name);
  const u16 descriptor_index = utf8(descriptor);
  return bigU16(access_flags) + bigU16(name_index) + bigU16(descriptor_index) +
         counted(member_attributes);
}

std::string ClassBuilder::build() const {
  // The count field is one more than the last index: a fresh builder holds entries 1 to 4 and
  // writes 5.
  std::string bytes = hex("CAFEBABE 0000 0034") + bigU16(next_index_) + pool_;
  bytes += hex("0021") + bigU16(this_class) + bigU16(super_class) + bigU16(interfaces.size());
  for (const u16 index : interfaces) bytes += bigU16(index);
  return bytes + counted(fields) + counted(methods) + counted(attributes);
}

}  // namespace classdump
