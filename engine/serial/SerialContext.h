#pragma once
// State shared by the readers and writers of one document while it is loaded or written.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/serial/DocumentError.h"

namespace engine {

using Json = nlohmann::json;

class Component;

// Builds a detached tree from a template address (documents that instance other templates).
using TemplateResolver = std::function<std::unique_ptr<Object>(const std::string& address)>;

struct LoadContext {
  std::string file;
  std::string path;  // where in the document we are, for error messages
  Object* root = nullptr;
  TemplateResolver resolveTemplate;
  // References are resolved once the whole tree exists.
  std::vector<std::function<void()>> fixups;
  // References to objects outside the tree (used when copying live objects).
  const std::vector<Handle<Lifetime>>* external = nullptr;

  [[noreturn]] void Fail(const std::string& what) const { throw DocumentError(file, path, what); }
  // Object at a '/'-separated path from the document root ("" is the root itself).
  Object* ResolvePath(const std::string& refPath) const;
};

struct SaveContext {
  const Object* root = nullptr;
  // Targets outside the tree are kept by index (copies point at the same outside objects).
  std::vector<Handle<Lifetime>>* external = nullptr;
  std::string PathOf(const Object& o) const;  // empty optional when outside: see IsInside
  bool IsInside(const Object& o) const;
};

}  // namespace engine
