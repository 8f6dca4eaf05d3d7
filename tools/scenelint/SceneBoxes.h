#pragma once
// The objects of a scene document with their world poses and collider boxes, for the checks
// that look at where things stand: lane lines against their items, a passenger's walk against
// the houses.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace scenelint {

// A box in the world: centre, three unit axes and the half sizes along them.
struct WorldBox {
  engine::Vec3 centre{0.0f};
  std::array<engine::Vec3, 3> axes{engine::Vec3(1, 0, 0), engine::Vec3(0, 1, 0), engine::Vec3(0, 0, 1)};
  engine::Vec3 half{0.0f};

  // How far the box reaches along a unit direction from its centre.
  float Reach(engine::Vec3 direction) const;
  // Whether the point lies inside the box, its height left aside (seen from above).
  bool CoversFromAbove(engine::Vec3 point) const;
  // Separating axes: two boxes overlap unless one of the fifteen axes separates them.
  bool Overlaps(const WorldBox& other) const;
};

WorldBox MakeWorldBox(const glm::mat4& world, engine::Vec3 centre, engine::Vec3 size);

// A three-number field of a document object or component, or `fallback` when it is not one.
engine::Vec3 ReadVec3(const nlohmann::json& o, const char* key, engine::Vec3 fallback);
// An object's pose in its parent's frame: position, rotation (Euler degrees) and scale.
glm::mat4 LocalMatrix(const nlohmann::json& o);

struct SceneObject {
  const nlohmann::json* doc = nullptr;
  std::string path;  // names from the root, "Items/HC_Zone/In"
  std::string name;
  std::string tag;
  int parent = -1;
  glm::mat4 world{1.0f};
  std::optional<WorldBox> trigger;  // the first trigger box on the object
  std::optional<WorldBox> solid;    // the first solid box on the object
  std::optional<WorldBox> drawnBox;  // the first box mesh drawn on the object

  engine::Vec3 position() const { return engine::Vec3(world[3]); }
  // The object's forward (+z) direction on the ground, of unit length.
  engine::Vec3 flatForward() const;
};

// Every object of the document, parents before their children; empty when it has no roots.
std::vector<SceneObject> CollectObjects(const nlohmann::json& document);

// The object at a path of names, or none.
const SceneObject* FindPath(const std::vector<SceneObject>& objects, const std::string& path);

}  // namespace scenelint
