// korvo-reference: writes the reference of every class a form file may hold, from the class
// registry, in Markdown (docs/reference.md is its output: korvo-reference > docs/reference.md).
// Exits with 1, naming them, when a class lacks its summary or a property its description.
#include <iostream>

#include "kit/KorvoRegistration.h"
#include "platform/ClassInfo.h"
#include "tools/ClassReference.h"

int main() {
  RegisterKorvoClasses();
  const std::vector<std::string> Missing = WriteClassReference(std::cout, RegisteredClasses());
  for (const std::string& Line : Missing) std::cerr << "korvo-reference: " << Line << "\n";
  return Missing.empty() ? 0 : 1;
}
