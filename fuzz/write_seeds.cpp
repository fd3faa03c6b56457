/*
 * Builds four class files that together reach each entry kind, each attribute kind and the nesting
 * limit.
 */
#include "predefined_attributes/annotation.hpp"
#include "support/class_builder.hpp"
#include "support/samples.hpp"

// Writes the fuzzer's starting points into the working directory.
int main() {
  using namespace classdump;
  // Each repeat wraps the value in one more one-element array, up to exactly max_nesting arrays.
  const std::string deepest_value = repeated(hex("5B 0001"), max_nesting) + hex("49 0001");
  ClassBuilder root("java/lang/Object");
  // Zero is accepted only because this class is named java/lang/Object.
  root.super_class = 0;

  save("entries.class", classWithEveryEntryKind());
  save("attributes.class", classWithEveryAttributeKind());
  save("nesting.class", classWithAttribute("AnnotationDefault", deepest_value));
  save("root.class", root.build());
}
