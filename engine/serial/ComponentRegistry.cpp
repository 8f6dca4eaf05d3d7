/*
 * Looks up registered component types by name or C++ type, and their fields by name, in one
 * process-wide registry. An unknown name or type gives null, which callers must check.
 */
#include "engine/serial/ComponentRegistry.h"

namespace engine {

const FieldInfo* ComponentTypeInfo::Field(const std::string& fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentTypeInfo* ComponentRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
