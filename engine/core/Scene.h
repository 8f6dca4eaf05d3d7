#pragma once
// A scene owns its root objects; unloading a scene destroys them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Scene : public Lifetime {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  // A new active object at the root of this scene.
  Object& CreateObject(std::string name);
  // Places a built (detached) tree at the root; its active objects wake.
  Object& AddRoot(std::unique_ptr<Object> root);
  // Root object by name, or nullptr.
  Object* FindRoot(const std::string& name) const;

 private:
  friend class Object;
  friend class Transform;
  friend class App;

  std::unique_ptr<Object> TakeRoot(Object& root);

  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
