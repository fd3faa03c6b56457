/*
 * Models a decoded attribute as a variant with one struct for each kind, and a Tag whose order
 * mirrors the variant so that the index serves as the tag. Lists are spans over separate blocks,
 * so copying a Predefined copies only the views, and deinit must run for just one of the copies.
 * Names and types stay as constant pool indices until a lookup is given the pool. The attributes
 * nested in Code are not decoded along with it.
 */
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "Class/attribute_info.hpp"
#include "predefined_attributes/annotation.hpp"

namespace classdump {

// A decoded attribute (JVMS 4.7). It owns every span in it and borrows nothing from the class it
// came from. Indices are as the file states them; only the three lookups here follow one.
struct Class::AttributeInfo::Predefined {
  // In the order of the alternatives of `record`.
  enum class Tag : u8 {
    constant_value,
    code,
    stack_map_table,
    exceptions,
    inner_classes,
    enclosing_method,
    synthetic,
    signature,
    source_file,
    source_debug_extension,
    line_number_table,
    local_variable_table,
    local_variable_type_table,
    deprecated,
    runtime_visible_annotations,
    runtime_invisible_annotations,
    runtime_visible_parameter_annotations,
    runtime_invisible_parameter_annotations,
    annotation_default,
    bootstrap_methods,
  };

  // These two are defined ahead of Predefined, which holds an element value inline.
  using Annotation = classdump::Annotation;
  using ElementValue = classdump::ElementValue;

  struct ConstantValue {
    u16 constant_value_index;
    // An entry of any kind, not only those that a field can hold.
    Resolved<CpInfo> constantValue(ConstantPool constant_pool) const;
  };

  struct Code {
    // Covers the code from start_pc up to but not including end_pc: 4 and 10 cover offsets 4 to 9.
    // A catch_type of 0 catches everything and names no pool entry.
    struct ExceptionHandler {
      u16 start_pc;
      u16 end_pc;
      u16 handler_pc;
      u16 catch_type;
    };
    u16 max_stack;
    u16 max_locals;
    Bytes code;
    std::span<const ExceptionHandler> exception_table;
    std::span<const AttributeInfo> attributes;  // left raw
  };

  struct StackMapTable {
    // Only declared here: a span of an incomplete type can be held, but its elements cannot be
    // read until the definition is in view.
    struct VerificationTypeInfo;
    struct StackMapFrame;
    std::span<const StackMapFrame> entries;
  };

  struct Exceptions {
    std::span<const u16> exception_index_table;
  };

  struct InnerClasses {
    // An index of 0 means there is nothing to look up: no outer class for a local or anonymous
    // class, no name for an anonymous one.
    struct InnerClass {
      u16 inner_class_info_index;
      u16 outer_class_info_index;
      u16 inner_name_index;
      u16 inner_class_access_flags;
    };
    std::span<const InnerClass> classes;
  };

  struct EnclosingMethod {
    // The class that immediately surrounds this one; method_index is 0 when no method or
    // constructor does.
    u16 class_index;
    u16 method_index;
  };

  // Has no data, since its presence says it all, but needs a type of its own to hold its place in
  // the variant.
  struct Synthetic {};

  struct Signature {
    u16 signature_index;
    Resolved<CpInfo::Utf8> signature(ConstantPool constant_pool) const;
  };

  struct SourceFile {
    u16 source_file_index;
    Resolved<CpInfo::Utf8> sourceFile(ConstantPool constant_pool) const;
  };

  struct SourceDebugExtension {
    // The text itself, not a pool index to it.
    Bytes debug_extension;
  };

  struct LineNumberTable {
    // Entries may come in any order and several may share a line, so a search by offset must not
    // assume that they are sorted.
    struct LineNumber {
      u16 start_pc;
      u16 line_number;
    };
    std::span<const LineNumber> line_number_table;
  };

  struct LocalVariableTable {
    struct LocalVariable {
      u16 start_pc;
      // A distance, not an end: start_pc 5 with length 10 covers offsets 5 to 14.
      u16 length;
      u16 name_index;
      u16 descriptor_index;
      // The slot in the frame, not a pool index. A long or double also takes the slot after it.
      u16 index;
    };
    std::span<const LocalVariable> local_variable_table;
  };

  struct LocalVariableTypeTable {
    struct LocalVariableType {
      u16 start_pc;
      u16 length;
      u16 name_index;
      // Stands where LocalVariable has a descriptor, and names the generic signature instead.
      u16 signature_index;
      u16 index;
    };
    std::span<const LocalVariableType> local_variable_type_table;
  };

  struct Deprecated {};

  struct RuntimeVisibleAnnotations {
    std::span<const Annotation> annotations;
  };

  // Same shape as the visible kind, but a separate type, so that a visitor can tell the two apart.
  struct RuntimeInvisibleAnnotations {
    std::span<const Annotation> annotations;
  };

  // A parameter without annotations still has its entry, with an empty span, so that the positions
  // of the others hold.
  struct ParameterAnnotation {
    std::span<const Annotation> annotations;
    void deinit(Allocator& allocator) const;
  };

  struct RuntimeVisibleParameterAnnotations {
    std::span<const ParameterAnnotation> parameter_annotations;
  };

  struct RuntimeInvisibleParameterAnnotations {
    std::span<const ParameterAnnotation> parameter_annotations;
  };

  struct AnnotationDefault {
    ElementValue default_value;
  };

  struct BootstrapMethods {
    // Entries of the constant pool refer to these by position, so the order of the file must be
    // kept.
    struct BootstrapMethod {
      u16 bootstrap_method_ref;
      std::span<const u16> bootstrap_arguments;
      void deinit(Allocator& allocator) const;
    };
    std::span<const BootstrapMethod> bootstrap_methods;
  };

  std::variant<ConstantValue, Code, StackMapTable, Exceptions, InnerClasses, EnclosingMethod,
               Synthetic, Signature, SourceFile, SourceDebugExtension, LineNumberTable,
               LocalVariableTable, LocalVariableTypeTable, Deprecated, RuntimeVisibleAnnotations,
               RuntimeInvisibleAnnotations, RuntimeVisibleParameterAnnotations,
               RuntimeInvisibleParameterAnnotations, AnnotationDefault, BootstrapMethods>
      record;

  // Right only while both lists keep the same order: a Signature is alternative 7 and
  // Tag::signature is 7. A kind added in the middle of just one would mislabel those after it, and
  // still compile.
  Tag tag() const { return static_cast<Tag>(record.index()); }

  // Takes the allocator that `resolve` was given.
  void deinit(Allocator& allocator) const;
};

using Predefined = Class::AttributeInfo::Predefined;

constexpr std::string_view tagName(Predefined::Tag tag) {
  switch (tag) {
    using enum Predefined::Tag;
    case constant_value: return "constant_value";
    case code: return "code";
    case stack_map_table: return "stack_map_table";
    case exceptions: return "exceptions";
    case inner_classes: return "inner_classes";
    case enclosing_method: return "enclosing_method";
    case synthetic: return "synthetic";
    case signature: return "signature";
    case source_file: return "source_file";
    case source_debug_extension: return "source_debug_extension";
    case line_number_table: return "line_number_table";
    case local_variable_table: return "local_variable_table";
    case local_variable_type_table: return "local_variable_type_table";
    case deprecated: return "deprecated";
    case runtime_visible_annotations: return "runtime_visible_annotations";
    case runtime_invisible_annotations: return "runtime_invisible_annotations";
    case runtime_visible_parameter_annotations: return "runtime_visible_parameter_annotations";
    case runtime_invisible_parameter_annotations: return "runtime_invisible_parameter_annotations";
    case annotation_default: return "annotation_default";
    case bootstrap_methods: return "bootstrap_methods";
  }
  // Reached only by a Tag cast from a number that has no enumerator, which is undefined behaviour.
  // With no default above, compilers can warn when a new tag lacks its case.
  std::unreachable();
}

}  // namespace classdump
