#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.hpp"

// Test input is put together in strings, where `+` joins the pieces.

namespace classdump {

// "CA FE 0001" gives four bytes.
std::string hex(std::string_view digits);
std::string bigU16(std::size_t value);
std::string bigU32(std::size_t value);
std::string repeated(std::string_view piece, std::size_t count);
Bytes asBytes(std::string_view text);
// Writes a file, or aborts.
void save(const std::string& path, const std::string& bytes);

// Assembles a class file of version 52.0, well-formed or not. Whatever adds to the constant pool
// gives the new entry's index.
class ClassBuilder {
 public:
  // Starts the pool with 1: `name`, 2: its class entry, 3: "java/lang/Object", 4: its class entry.
  explicit ClassBuilder(std::string_view name = "A");

  u16 entry(const std::string& bytes);
  u16 utf8(std::string_view text);
  u16 classNamed(std::string_view name);

  // These give a record to put in one of the lists below.
  std::string attribute(std::string_view name, const std::string& body);
  std::string member(u16 access_flags, std::string_view name, std::string_view descriptor,
                     const std::vector<std::string>& member_attributes = {});

  std::string build() const;

  u16 this_class;
  u16 super_class;
  std::vector<u16> interfaces;
  std::vector<std::string> fields;
  std::vector<std::string> methods;
  std::vector<std::string> attributes;

 private:
  std::string pool_;
  u16 next_index_ = 1;
};

}  // namespace classdump
