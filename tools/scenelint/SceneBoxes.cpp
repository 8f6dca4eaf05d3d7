/*
 * Flattens a scene document's tree into a list of objects with world matrices and boxes, and
 * answers geometric questions about those boxes. CollectObjects sends each root through Collect,
 * which multiplies matrices down the tree and has MakeWorldBox place the boxes. The list keeps
 * pointers into the JSON document, so the document must outlive it unchanged.
 */
#include "tools/scenelint/SceneBoxes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace scenelint {
namespace {

using nlohmann::json;

void Collect(const json& o, int parent, const std::string& parentPath, const glm::mat4& parentWorld,
             std::vector<SceneObject>& out) {
  SceneObject object;
  object.doc = &o;
  object.name = o.value("name", std::string());
  object.tag = o.value("tag", std::string());
  object.parent = parent;
  object.path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  object.world = parentWorld * LocalMatrix(o);
  if (const auto components = o.find("components"); components != o.end() && components->is_array())
    for (const json& c : *components) {
      // A renderer that names no mesh counts as a box.
      if (c.value("type", "") == "MeshRenderer" && c.value("mesh", std::string("box")) == "box" && !object.drawnBox)
        object.drawnBox = MakeWorldBox(object.world, engine::Vec3(0.0f), ReadVec3(c, "size", engine::Vec3(1.0f)));
      if (c.value("type", "") != "BoxCollider") continue;
      // Trigger and solid boxes fill separate slots, so one object can carry both.
      auto& slot = c.value("isTrigger", false) ? object.trigger : object.solid;
      if (!slot)
        slot = MakeWorldBox(object.world, ReadVec3(c, "center", engine::Vec3(0.0f)), ReadVec3(c, "size", engine::Vec3(1.0f)));
    }
  // The index is taken before the push, so it is this object's own. Children keep an index because
  // a pointer into the list would dangle when it grows.
  const int self = static_cast<int>(out.size());
  out.push_back(object);
  const glm::mat4 world = object.world;
  const std::string path = object.path;
  if (const auto children = o.find("children"); children != o.end() && children->is_array())
    for (const json& child : *children) Collect(child, self, path, world, out);
}

}  // namespace

// A missing field or a wrong count gives the fallback, but a string among three elements makes get
// throw.
engine::Vec3 ReadVec3(const json& o, const char* key, engine::Vec3 fallback) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_array() || it->size() != 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// Scale applies first and translation last: with scale 2 and position x 5, local x 1 lands at 7,
// not 12.
glm::mat4 LocalMatrix(const json& o) {
  return glm::translate(glm::mat4(1.0f), ReadVec3(o, "position", engine::Vec3(0.0f))) *
         glm::mat4_cast(engine::EulerToQuat(ReadVec3(o, "rotation", engine::Vec3(0.0f)))) *
         glm::scale(glm::mat4(1.0f), ReadVec3(o, "scale", engine::Vec3(1.0f)));
}

float WorldBox::Reach(engine::Vec3 direction) const {
  float r = 0.0f;
  // Half sizes 1 and 2 along x and z reach 0.71 + 1.41 = 2.12 at 45 degrees between them.
  for (int i = 0; i < 3; ++i) r += half[i] * std::fabs(glm::dot(axes[static_cast<std::size_t>(i)], direction));
  return r;
}

bool WorldBox::CoversFromAbove(engine::Vec3 point) const {
  const engine::Vec3 d = point - centre;
  for (int i = 0; i < 3; ++i) {
    const engine::Vec3 axis = axes[static_cast<std::size_t>(i)];
    // An axis within about 26 degrees of vertical is skipped, since it would test height.
    if (std::fabs(axis.y) > 0.9f) continue;  // the box's up axis
    if (std::fabs(glm::dot(engine::Vec3(d.x, 0.0f, d.z), engine::Vec3(axis.x, 0.0f, axis.z))) > half[i]) return false;
  }
  return true;
}

bool WorldBox::Overlaps(const WorldBox& other) const {
  const engine::Vec3 between = other.centre - centre;
  std::vector<engine::Vec3> candidates(axes.begin(), axes.end());
  candidates.insert(candidates.end(), other.axes.begin(), other.axes.end());
  // Three axes of each box plus nine cross products make the fifteen; the cross products catch
  // boxes that pass edge to edge.
  for (const engine::Vec3& u : axes)
    for (const engine::Vec3& v : other.axes) candidates.push_back(glm::cross(u, v));
  for (const engine::Vec3& raw : candidates) {
    const float length = glm::length(raw);
    // Parallel edges give a cross product near zero, which cannot be normalised and adds no new
    // axis.
    if (length < 1e-5f) continue;
    const engine::Vec3 axis = raw / length;
    // The comparison is strict, so boxes that just touch overlap.
    if (std::fabs(glm::dot(between, axis)) > Reach(axis) + other.Reach(axis)) return false;
  }
  return true;
}

WorldBox MakeWorldBox(const glm::mat4& world, engine::Vec3 centre, engine::Vec3 size) {
  WorldBox box;
  box.centre = engine::Vec3(world * glm::vec4(centre, 1.0f));
  for (int i = 0; i < 3; ++i) {
    const engine::Vec3 axis(world[i]);
    // The column's length is the scale along that axis: size 2 at scale 3 gives a half size of 3.
    const float length = glm::length(axis);
    box.axes[static_cast<std::size_t>(i)] = length > 0.0f ? axis / length : engine::Vec3(0.0f);
    box.half[i] = 0.5f * std::fabs(size[i]) * length;
  }
  return box;
}

engine::Vec3 SceneObject::flatForward() const {
  engine::Vec3 f(world[2]);
  f.y = 0.0f;
  const float length = glm::length(f);
  // An object facing straight up or down has no ground direction and gets +z.
  return length > 0.0f ? f / length : engine::Vec3(0.0f, 0.0f, 1.0f);
}

std::vector<SceneObject> CollectObjects(const json& document) {
  std::vector<SceneObject> out;
  const auto roots = document.find("roots");
  if (roots == document.end() || !roots->is_array()) return out;
  for (const json& root : *roots) Collect(root, -1, "", glm::mat4(1.0f), out);
  return out;
}

// Siblings may share a name and so a path; the first in document order is returned. The pointer
// holds only while the list is left unchanged.
const SceneObject* FindPath(const std::vector<SceneObject>& objects, const std::string& path) {
  for (const SceneObject& o : objects)
    if (o.path == path) return &o;
  return nullptr;
}

}  // namespace scenelint
