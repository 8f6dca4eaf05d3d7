/*
 * Reduces a mangled type name to the bare class name that goes into the names of singleton
 * objects.
 */
#include "game/core/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string SimpleTypeName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drop namespaces and template arguments: "game::Foo<int>" -> "Foo".
  if (const auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
  // Template arguments must be gone by now: in "Foo<a::Bar>" the last "::" lies inside them.
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}
