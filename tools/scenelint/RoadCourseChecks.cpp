/*
 * Reduces road items to straight stretches on the ground and holds the scene's lane-line triggers
 * against them. LintLaneLines first builds a Stretch from the In and Out triggers of an item, then
 * looks for the stretch that a lane line lies along. Both are measured in metres from the In's
 * centre along the stretch, so the checks are plain comparisons of numbers. The objects come from
 * CollectObjects as one flat list in which a parent is an index.
 */
#include "tools/scenelint/RoadCourseChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include <glm/geometric.hpp>

#include "game/exam/ExamNames.h"
#include "tools/scenelint/SceneBoxes.h"

namespace scenelint {
namespace {

// The judge's position gates of the road items that are decided where the car passes a line
// across the road: the world axis (0 x, 2 z) and the coordinate.
struct Gate {
  int axis;
  float value;
};
// An item without an entry here is decided by its Out trigger alone.
const std::map<std::string, Gate>& PositionGates() {
  static const std::map<std::string, Gate> gates{
      {"HC", {2, 284.0f}},     {"RXHD", {2, 105.0f}},  {"TGLK", {2, -353.0f}},  {"TGGJZTone", {2, -473.0f}},
      {"TGGJZTtwo", {2, -443.0f}}, {"LKYZW", {0, 313.0f}}, {"JJDWCZ", {0, -50.0f}}, {"LKZZW", {2, -643.0f}},
      {"QFXX", {2, 18.0f}},    {"ZXXS", {2, 480.0f}},
  };
  return gates;
}

constexpr float kStretchCorridor = 8.0f;  // m sideways from an item's In-to-Out line

std::string Metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f m", static_cast<double>(m));
  return text;
}

struct Stretch {
  std::string code;
  engine::Vec3 from{0.0f}, direction{0.0f};  // the In's centre; unit, on the ground
  float length = 0.0f;                        // m to the Out's centre
  float entryEnd = 0.0f;                      // m along: the far side of the In
  float decided = 0.0f;                       // m along: the near side of the Out, or the gate
};

}  // namespace

std::vector<Problem> LintLaneLines(const nlohmann::json& document, const std::string& file, const Options& options) {
  std::vector<Problem> problems;
  const std::vector<SceneObject> objects = CollectObjects(document);
  const auto isItem = [](const std::string& tag) {
    return std::find(examnames::kRoadItems.begin(), examnames::kRoadItems.end(), tag) != examnames::kRoadItems.end();
  };

  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!isItem(objects[i].tag)) continue;
    const SceneObject *in = nullptr, *out = nullptr;
    // Only direct children count. The scan runs to the end, so with two "In" triggers the later
    // one is used.
    for (const SceneObject& o : objects)
      if (o.parent == static_cast<int>(i) && o.trigger) {
        if (o.tag == "In") in = &o;
        if (o.tag == "Out") out = &o;
      }
    if (!in || !out) continue;  // the zone checks name what is missing
    Stretch s;
    s.code = objects[i].tag;
    s.from = in->trigger->centre;
    engine::Vec3 d = out->trigger->centre - s.from;
    // Heights are dropped so that a sloping road does not lengthen the stretch.
    d.y = 0.0f;
    s.length = glm::length(d);
    // With In and Out on the same spot there is no direction to divide out, so the item gets no
    // stretch.
    if (s.length < 1e-3f) continue;
    s.direction = d / s.length;
    s.entryEnd = in->trigger->Reach(s.direction);
    s.decided = s.length - out->trigger->Reach(s.direction);
    if (const auto gate = PositionGates().find(s.code); gate != PositionGates().end()) {
      // The gate counts only where the stretch runs within about 26 degrees of its axis. The
      // division turns a world coordinate into metres along: from z -300 towards -z, a gate at
      // -353 gives (-353 + 300) / -1 = 53.
      const float along = s.direction[gate->second.axis];
      if (std::fabs(along) > 0.9f) s.decided = std::min(s.decided, (gate->second.value - s.from[gate->second.axis]) / along);
    }
    stretches.push_back(s);
  }

  for (const SceneObject& line : objects) {
    // A root has parent -1, which must be ruled out before it is used as an index.
    if (!line.trigger || line.parent < 0 || objects[static_cast<std::size_t>(line.parent)].tag != "MiddleTrigger") continue;
    const Stretch* owner = nullptr;
    for (const Stretch& s : stretches) {
      engine::Vec3 d = line.trigger->centre - s.from;
      d.y = 0.0f;
      const float along = glm::dot(d, s.direction);
      // Only the line's centre is tested here, and the first matching stretch in document order
      // becomes the owner.
      if (along < 0.0f || along > s.length || glm::length(d - s.direction * along) > kStretchCorridor) continue;
      owner = &s;
      break;
    }
    if (!owner) {
      problems.push_back({file, line.path, "a lane line along no item's stretch: the judge never feels it"});
      continue;
    }
    engine::Vec3 d = line.trigger->centre - owner->from;
    d.y = 0.0f;
    const float centre = glm::dot(d, owner->direction);
    const float reach = line.trigger->Reach(owner->direction);
    // A centre at 30 m with a reach of 10 m spans 20 to 40 m along the stretch.
    const float begins = centre - reach, ends = centre + reach;
    if (begins < owner->entryEnd + options.carLength)
      problems.push_back({file, line.path,
                          "the lane line of item " + owner->code + " begins " + Metres(begins - owner->entryEnd) +
                              " past the item's entry, less than a car length (" + Metres(options.carLength) +
                              "): a car astride it at the entry is never seen on it"});
    // Tested apart from the beginning, so one line can be reported for both ends.
    if (ends > owner->decided)
      problems.push_back({file, line.path,
                          "the lane line of item " + owner->code + " runs " + Metres(ends - owner->decided) +
                              " past the place where the item is decided"});
  }
  return problems;
}

}  // namespace scenelint
