/*
 * Maps component types to a factory and a list of field readers and writers, so that documents can
 * build, fill and save components without knowing their classes. Register makes the entry and lets
 * the type's own Reflect add fields through a TypeBuilder; the Find overloads then serve it by
 * name or type.
 */
#pragma once
// Component types by name, with their serialised fields. Each type registers once.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/serial/FieldCodec.h"

namespace engine {

struct FieldInfo {
  std::string name;
  std::function<Json(const Component&, SaveContext&)> write;
  std::function<void(Component&, const Json&, LoadContext&)> read;
};

struct ComponentTypeInfo {
  std::string name;
  // std::type_index has no default constructor, so void stands in until Register sets the type.
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  const FieldInfo* Field(const std::string& fieldName) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentTypeInfo& info) : info_(info) {}
  template <class F>
  TypeBuilder& Field(const std::string& name, F T::*member) {
    // The lambdas copy the member pointer and so outlive the builder. Their static_cast is
    // unchecked: pass only a component whose type matches this entry.
    info_.fields.push_back({name,
                            [member](const Component& c, SaveContext& ctx) {
                              return FieldCodec<F>::Write(static_cast<const T&>(c).*member, ctx);
                            },
                            [member](Component& c, const Json& j, LoadContext& ctx) {
                              FieldCodec<F>::Read(static_cast<T&>(c).*member, j, ctx);
                            }});
    return *this;
  }

 private:
  ComponentTypeInfo& info_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Get();

  // Registers T under `name`; T::Reflect(TypeBuilder<T>&) lists its fields when it has one.
  template <class T>
  void Register(const std::string& name) {
    if (byName_.count(name)) return;  // registering twice is harmless
    auto info = std::make_unique<ComponentTypeInfo>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::make_unique<T>(); };
    TypeBuilder<T> builder(*info);
    if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
    // Taken before the move below empties `info`. The entry lives on the heap, so this pointer
    // survives a rehash of byName_.
    byType_[typeid(T)] = info.get();
    byName_[name] = std::move(info);
  }
  const ComponentTypeInfo* Find(const std::string& name) const;
  const ComponentTypeInfo* Find(std::type_index type) const;
  // typeid on a reference to a polymorphic class gives the dynamic type, so a base reference finds
  // the derived entry.
  const ComponentTypeInfo* Find(const Component& c) const { return Find(typeid(c)); }

 private:
  std::unordered_map<std::string, std::unique_ptr<ComponentTypeInfo>> byName_;
  std::unordered_map<std::type_index, ComponentTypeInfo*> byType_;
};

}  // namespace engine
