/*
 * Collects the order points that the scene's task components refer to, sorts its boxes into
 * pavements, lawns and obstacles, and then steps along the walk from each point. Every sample must
 * pass the three groups in turn, and the first failure ends that walk, so one walk adds at most
 * one problem. Points and boxes are held as pointers into the collected object list, which must
 * stay unchanged until the end.
 */
#include "tools/scenelint/TownWalkChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/scenelint/SceneBoxes.h"

namespace scenelint {
namespace {

std::string Metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(m));
  return text;
}

}  // namespace

std::vector<Problem> LintDropOffWalks(const nlohmann::json& document, const std::string& file, const WalkOptions& options) {
  std::vector<Problem> problems;
  const std::vector<SceneObject> objects = CollectObjects(document);

  std::vector<const SceneObject*> points;
  for (const SceneObject& o : objects)
    if (const auto components = o.doc->find("components"); components != o.doc->end() && components->is_array())
      for (const nlohmann::json& c : *components) {
        if (c.value("type", "") != "CarTaskPoints") continue;
        if (const auto list = c.find("taskTranPoints"); list != c.end() && list->is_array())
          for (const nlohmann::json& ref : *list) {
            const std::string path = ref.is_object() ? ref.value("ref", std::string()) : std::string();
            if (const SceneObject* p = FindPath(objects, path)) points.push_back(p);
            else problems.push_back({file, o.path, "the order point \"" + path + "\" is no object of the scene"});
          }
      }

  std::vector<const SceneObject*> pavements, obstacles, lawns;
  for (const SceneObject& o : objects) {
    // Comes before the test for a collider because a lawn needs only a drawn box. One that is
    // solid as well can also land among the obstacles below.
    if (o.name == "Lawn" && o.drawnBox) lawns.push_back(&o);
    if (!o.solid) continue;
    // Solids tagged "Ground" join neither list, so they can neither carry the walker nor block it.
    if (o.name == "Pavement") pavements.push_back(&o);
    else if (o.tag != "Ground") obstacles.push_back(&o);
  }

  for (const SceneObject* point : points) {
    const engine::Vec3 forward = point->flatForward();
    // Facing (0, 0, 1), the walk goes along (1, 0, 0).
    const engine::Vec3 walk(forward.z, 0.0f, -forward.x);  // a quarter turn to the right
    const engine::Vec3 start = point->position();
    // With the defaults 20 / 0.5 = 40, and the loop takes in both ends, so 41 places are looked
    // at, from 0 to 20 m. The step must be above zero.
    const int samples = static_cast<int>(std::floor(options.metres / options.step));
    for (int i = 0; i <= samples; ++i) {
      const float along = static_cast<float>(i) * options.step;
      const engine::Vec3 feet = start + walk * along;
      bool onPavement = false;
      float feetHeight = 0.0f;
      for (const SceneObject* p : pavements)
        if (p->solid->CoversFromAbove(feet)) {
          onPavement = true;
          // The top of the pavement, on which the walker's body is placed below; the point's own
          // height is not used for that.
          feetHeight = p->solid->centre.y + p->solid->Reach({0.0f, 1.0f, 0.0f});
          break;
        }
      if (!onPavement) {
        problems.push_back({file, point->path, "a passenger dropped off here leaves the pavement " + Metres(along) + " into the walk"});
        break;
      }
      // A lawn laid over a pavement passes the pavement test, so it needs a look of its own.
      const auto onLawn = std::find_if(lawns.begin(), lawns.end(), [&](const SceneObject* l) { return l->drawnBox->CoversFromAbove(feet); });
      if (onLawn != lawns.end()) {
        problems.push_back({file, point->path,
                            "a passenger dropped off here steps onto the lawn " + (*onLawn)->path + " " + Metres(along) + " into the walk"});
        break;
      }
      // The walker's body from a little above its feet, so the pavement it stands on is no obstacle.
      WorldBox body;
      body.centre = engine::Vec3(feet.x, feetHeight + 0.05f + 0.5f * options.bodyHeight, feet.z);
      body.axes = {walk, engine::Vec3(0.0f, 1.0f, 0.0f), forward};
      // The body is one step long in the walking direction, so the boxes of neighbouring samples
      // meet and a thin wall cannot slip between them.
      body.half = engine::Vec3(0.5f * options.step, 0.5f * options.bodyHeight, 0.5f * options.bodyWidth);
      const SceneObject* blocker = nullptr;
      for (const SceneObject* o : obstacles)
        if (o->solid->Overlaps(body)) {
          blocker = o;
          break;
        }
      if (blocker) {
        problems.push_back({file, point->path,
                            "a passenger dropped off here walks into " + blocker->path + " " + Metres(along) + " into the walk"});
        break;
      }
    }
  }
  return problems;
}

}  // namespace scenelint
