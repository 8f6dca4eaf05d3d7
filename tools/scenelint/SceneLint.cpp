/*
 * Flattens a scene document into a list of nodes with world matrices, then checks that list in
 * passes: first the zones and their triggers, then the start marks against both. Indices into the
 * list tie triggers, zones and course entries together, so it must be complete before the passes
 * begin and must not change afterwards. Problems are gathered in a result rather than thrown, and
 * the scene check ends early only when the roots list or the start-mark component is absent. The
 * prompt check stands apart and needs just the clip index and the disk.
 */
#include "tools/scenelint/SceneLint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "game/exam/ExamNames.h"

namespace scenelint {
namespace {

using nlohmann::json;

// A box in the world: centre, three unit axes and the half sizes along them.
struct Box {
  engine::Vec3 centre{0.0f};
  std::array<engine::Vec3, 3> axes{engine::Vec3(1, 0, 0), engine::Vec3(0, 1, 0), engine::Vec3(0, 0, 1)};
  engine::Vec3 half{0.0f};
};

// One scene object in the flattened list. `doc` points into the caller's JSON, so the document
// must outlive the list. `parent` is an index into the same list, or -1 for a root.
struct Node {
  const json* doc = nullptr;
  std::string path;
  std::string name;
  std::string tag;
  int parent = -1;
  glm::mat4 world{1.0f};
  std::optional<Box> trigger;  // the first trigger box on the object
};

// Falls back unless the key holds an array of exactly three elements. A string among the three is
// not caught here: get<float>() throws on it.
engine::Vec3 ReadVec3(const json& o, const char* key, engine::Vec3 fallback) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_array() || it->size() != 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

Box WorldBox(const glm::mat4& world, engine::Vec3 centre, engine::Vec3 size) {
  Box box;
  box.centre = engine::Vec3(world * glm::vec4(centre, 1.0f));
  for (int i = 0; i < 3; ++i) {
    const engine::Vec3 axis(world[i]);
    const float length = glm::length(axis);
    // A scale of zero would divide by zero. The zero axis used instead comes with a half size of
    // 0, and Overlap skips it as a direction.
    box.axes[static_cast<std::size_t>(i)] = length > 0.0f ? axis / length : engine::Vec3(0.0f);
    box.half[i] = 0.5f * size[i] * length;
  }
  return box;
}

// Separating axes: two boxes overlap unless one of the fifteen axes separates them.
bool Overlap(const Box& a, const Box& b) {
  // Half the length of the box's shadow on the axis: each half size counts by how far its own axis
  // points that way.
  auto radius = [](const Box& box, engine::Vec3 axis) {
    float r = 0.0f;
    for (int i = 0; i < 3; ++i) r += box.half[i] * std::fabs(glm::dot(box.axes[static_cast<std::size_t>(i)], axis));
    return r;
  };
  const engine::Vec3 between = b.centre - a.centre;
  // Three face directions from each box and the nine cross products of their edges make the
  // fifteen.
  std::vector<engine::Vec3> axes(a.axes.begin(), a.axes.end());
  axes.insert(axes.end(), b.axes.begin(), b.axes.end());
  for (const engine::Vec3& u : a.axes)
    for (const engine::Vec3& v : b.axes) axes.push_back(glm::cross(u, v));
  for (const engine::Vec3& raw : axes) {
    const float length = glm::length(raw);
    // Parallel edges give a cross product near zero, which has no direction to test; the face axes
    // already cover that case.
    if (length < 1e-5f) continue;
    const engine::Vec3 axis = raw / length;
    // Strictly greater, so boxes that just touch count as overlapping. Centres 3 apart with radii
    // 1 and 1.5 are separated, since 3 > 2.5; with radii 1 and 2 they are not.
    if (std::fabs(glm::dot(between, axis)) > radius(a, axis) + radius(b, axis)) return false;
  }
  return true;
}

// Appends the object and then its subtree, depth first. The list therefore keeps document order,
// which later decides the order of the course, and a parent always has a lower index than its
// children.
void Collect(const json& o, int parent, const std::string& parentPath, const glm::mat4& parentWorld,
             std::vector<Node>& out) {
  Node node;
  node.doc = &o;
  node.name = o.value("name", std::string());
  node.tag = o.value("tag", std::string());
  node.parent = parent;
  node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  const engine::Vec3 position = ReadVec3(o, "position", engine::Vec3(0.0f));
  const engine::Vec3 rotation = ReadVec3(o, "rotation", engine::Vec3(0.0f));
  const engine::Vec3 scale = ReadVec3(o, "scale", engine::Vec3(1.0f));
  // Read from right to left: scale, rotation, translation, then the parent's matrix. Scaling or
  // turning after the translation would also move the object's own offset.
  node.world = parentWorld * glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::EulerToQuat(rotation)) *
               glm::scale(glm::mat4(1.0f), scale);
  // Centre and size are local to the object, so the box goes through the world matrix just built.
  // Without them it is a unit box around the object's origin.
  if (const auto components = o.find("components"); components != o.end() && components->is_array())
    for (const json& c : *components)
      if (c.value("type", "") == "BoxCollider" && c.value("isTrigger", false) && !node.trigger)
        node.trigger = WorldBox(node.world, ReadVec3(c, "center", engine::Vec3(0.0f)), ReadVec3(c, "size", engine::Vec3(1.0f)));
  // Taken before the push, so it is this node's own index, which the children store as their
  // parent.
  const int self = static_cast<int>(out.size());
  out.push_back(node);
  const glm::mat4 world = node.world;
  const std::string path = node.path;
  if (const auto children = o.find("children"); children != o.end() && children->is_array())
    for (const json& child : *children) Collect(child, self, path, world, out);
}

// Any test but Ground gets the road items, free driving included.
std::vector<std::string> ItemsOf(Test test) {
  if (test == Test::Ground) return {examnames::kGroundItems.begin(), examnames::kGroundItems.end()};
  return {examnames::kRoadItems.begin(), examnames::kRoadItems.end()};
}

const char* TestName(Test test) {
  switch (test) {
    case Test::Ground: return "the closed-ground test";
    case Test::Road: return "the road test";
    case Test::Free: return "the road rules";
  }
  return "";
}

}  // namespace

std::string Problem::Text() const { return object.empty() ? file + ": " + message : file + ": " + object + ": " + message; }

std::vector<Problem> LintScene(const json& document, const std::string& file, Test test, const Options& options) {
  std::vector<Problem> problems;
  auto problem = [&](const std::string& object, const std::string& message) { problems.push_back({file, object, message}); };

  std::vector<Node> nodes;
  const auto roots = document.find("roots");
  if (roots == document.end() || !roots->is_array()) {
    problem("", "the document has no \"roots\" list");
    return problems;
  }
  // Roots start from the identity matrix and an empty path, so a root's path is just its name.
  for (const json& root : *roots) Collect(root, -1, "", glm::mat4(1.0f), nodes);

  const std::vector<std::string> items = ItemsOf(test);
  // Free driving is let off the demands of a full course: a zone for each item, a CarPos, a mark
  // per item and the right entry ahead of each mark.
  const bool examScene = test != Test::Free;
  auto isItem = [&](const std::string& tag) { return std::find(items.begin(), items.end(), tag) != items.end(); };

  // The items in the order the scene lists them, with their entry and exit triggers.
  struct Item {
    std::string code;
    int node = -1;
    // Indices into `nodes`, kept as lists so that none or several triggers can be counted and
    // reported.
    std::vector<int> ins, outs;
  };
  std::vector<Item> course;
  // From a zone's node index to its place in `course`, so that a trigger finds its item through
  // its parent.
  std::map<int, std::size_t> itemOfNode;
  // An item's zone is the object tagged with its code that holds its "In" and "Out" triggers;
  // other objects carry item codes too (the painted markings the rays look for).
  std::vector<bool> holdsZone(nodes.size(), false);
  for (const Node& n : nodes)
    if ((n.tag == "In" || n.tag == "Out") && n.parent >= 0) holdsZone[static_cast<std::size_t>(n.parent)] = true;
  // Going through the nodes in order is what makes `course` follow the scene's listing; mark m is
  // later compared with course[m].
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (holdsZone[i] && isItem(nodes[i].tag)) {
      itemOfNode[static_cast<int>(i)] = course.size();
      course.push_back({nodes[i].tag, static_cast<int>(i), {}, {}});
    }

  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    if (n.tag != "In" && n.tag != "Out") continue;
    // No `continue` here: the trigger still counts for its item, and the start-mark check measures
    // to the object's origin in place of the box centre.
    if (!n.trigger) problem(n.path, "tagged \"" + n.tag + "\" but has no trigger box");
    const Node* parent = n.parent >= 0 ? &nodes[static_cast<std::size_t>(n.parent)] : nullptr;
    // A trigger at the root has parent -1, which is never a key of the map, so it is reported
    // below with an empty parent tag.
    const auto item = itemOfNode.find(n.parent);
    if (item == itemOfNode.end()) {
      problem(n.path, "an \"" + n.tag + "\" trigger whose parent is tagged \"" + (parent ? parent->tag : std::string()) +
                          "\", which is no item of " + TestName(test));
      continue;
    }
    (n.tag == "In" ? course[item->second].ins : course[item->second].outs).push_back(static_cast<int>(i));
  }

  std::map<std::string, int> seen;
  for (const Item& item : course) {
    const std::string& path = nodes[static_cast<std::size_t>(item.node)].path;
    // Fires at exactly two, so a third zone of the same item adds no further message. This holds
    // for free driving too.
    if (++seen[item.code] == 2) problem(path, "a second zone of item " + item.code);
    if (item.ins.size() != 1) problem(path, "item " + item.code + " has " + std::to_string(item.ins.size()) + " \"In\" triggers, not one");
    if (item.outs.size() != 1) problem(path, "item " + item.code + " has " + std::to_string(item.outs.size()) + " \"Out\" triggers, not one");
  }
  if (examScene)
    for (const std::string& code : items)
      if (!seen.count(code)) problem("", "no zone of item " + code + " of " + TestName(test));

  // The start marks.
  const json* carPos = nullptr;
  std::string carPosPath;
  // The first CarPos in document order is used and later ones are ignored.
  for (const Node& n : nodes)
    if (const auto components = n.doc->find("components"); components != n.doc->end() && components->is_array())
      for (const json& c : *components)
        if (c.value("type", "") == "CarPos" && !carPos) {
          carPos = &c;
          carPosPath = n.path;
        }
  if (!carPos) {
    if (examScene) problem("", "no CarPos: the car has no start marks");
    return problems;
  }
  // Pointers into `nodes`, valid because the list no longer grows.
  std::vector<const Node*> marks;
  if (const auto all = carPos->find("carAllPos"); all != carPos->end() && all->is_array())
    for (const json& ref : *all) {
      const std::string path = ref.is_object() ? ref.value("ref", std::string()) : std::string();
      // Objects can share a path; the first in document order is taken.
      const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) { return n.path == path; });
      if (found == nodes.end()) problem(carPosPath, "the start mark \"" + path + "\" is no object of the scene");
      else marks.push_back(&*found);
    }
  if (examScene && marks.size() != course.size())
    problem(carPosPath, std::to_string(marks.size()) + " start marks for " + std::to_string(course.size()) + " items");

  for (std::size_t m = 0; m < marks.size(); ++m) {
    const Node& mark = *marks[m];
    // The standing car: its footprint above the mark, clear of the painted lines on the ground.
    const float bottom = 0.2f;
    // With the default height of 1.6 and an unscaled mark, the box is 1.4 tall and centred 0.2 +
    // 0.7 = 0.9 above the mark, so it spans 0.2 to 1.6.
    const Box car = WorldBox(mark.world, {0.0f, bottom + 0.5f * (options.carHeight - bottom), 0.0f},
                             {options.carWidth, options.carHeight - bottom, options.carLength});
    for (const Node& n : nodes)
      if (n.trigger && Overlap(car, *n.trigger)) problem(mark.path, "a car standing on this start mark touches the trigger " + n.path);

    // Touching a trigger is checked for every mark, but the course only for exam scenes and only
    // while there is an item to compare with.
    if (!examScene || m >= course.size()) continue;
    const engine::Vec3 at(mark.world[3]);
    // The mark faces along its local z axis, the third column. Flattening it keeps a tilted mark
    // from distorting the distances, and a mark facing straight up or down falls back to world z.
    engine::Vec3 forward(mark.world[2]);
    forward.y = 0.0f;
    forward = glm::length(forward) > 0.0f ? glm::normalize(forward) : engine::Vec3(0, 0, 1);
    const Item* first = nullptr;
    float nearest = 0.0f;
    for (const Item& item : course) {
      // Without exactly one entry there is no single point to measure to, and the item has been
      // reported already.
      if (item.ins.size() != 1) continue;
      const Node& in = nodes[static_cast<std::size_t>(item.ins.front())];
      const engine::Vec3 centre = in.trigger ? in.trigger->centre : engine::Vec3(in.world[3]);
      engine::Vec3 d = centre - at;
      d.y = 0.0f;
      // Splits the flat offset into a part along the heading and a remainder to the side. Facing
      // (0, 0, 1) with d = (3, 0, 10), the entry is 10 ahead and 3 sideways, inside the default
      // corridor of 4.
      const float ahead = glm::dot(d, forward);
      const float sideways = glm::length(d - forward * ahead);
      if (ahead <= 0.0f || sideways > options.corridor) continue;
      // Of two entries equally far ahead, the one listed first in the scene is kept.
      if (!first || ahead < nearest) {
        first = &item;
        nearest = ahead;
      }
    }
    const std::string& wanted = course[m].code;
    if (!first) problem(mark.path, "start mark " + std::to_string(m) + " has no item entry ahead; the course's item " +
                                       std::to_string(m) + " is " + wanted);
    else if (first->code != wanted)
      problem(mark.path, "the first item entry ahead of start mark " + std::to_string(m) + " is " + first->code +
                             ", but the course's item " + std::to_string(m) + " is " + wanted);
  }
  return problems;
}

std::vector<Problem> LintPrompts(const json& clipIndex, const std::filesystem::path& indexFile) {
  std::vector<Problem> problems;
  for (const char* prompt : examnames::kPrompts) {
    const auto it = clipIndex.find(prompt);
    if (it == clipIndex.end() || !it->is_string()) {
      problems.push_back({indexFile.string(), "", std::string("no clip of the prompt \"") + prompt + "\""});
      continue;
    }
    // The index's own folder is the base for its file names, not the working directory.
    const std::filesystem::path clip = indexFile.parent_path() / it->get<std::string>();
    if (!std::filesystem::is_regular_file(clip))
      problems.push_back({indexFile.string(), "", std::string("the clip of the prompt \"") + prompt + "\" is missing: " + clip.string()});
  }
  return problems;
}

}  // namespace scenelint
