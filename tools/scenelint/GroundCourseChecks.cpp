#include "tools/scenelint/GroundCourseChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "engine/serial/JsonText.h"
#include "tools/scenelint/SceneBoxes.h"

namespace scenelint {
namespace {

using nlohmann::json;

// Every object below `o` with its path (names from below the root) and its matrix in the
// root's frame.
void Walk(const json& o, const std::string& path, const glm::mat4& frame,
          const std::function<void(const json&, const std::string&, const glm::mat4&)>& visit) {
  visit(o, path, frame);
  if (const auto children = o.find("children"); children != o.end() && children->is_array())
    for (const json& child : *children) {
      const std::string name = child.value("name", std::string());
      Walk(child, path.empty() ? name : path + "/" + name, frame * LocalMatrix(child), visit);
    }
}

const json* Component(const json& o, const std::string& type) {
  if (const auto components = o.find("components"); components != o.end() && components->is_array())
    for (const json& c : *components)
      if (c.value("type", "") == type) return &c;
  return nullptr;
}

// A place of the scene: its centre, its local x and z directions in the world and its size
// along them.
struct Place {
  engine::Vec3 centre{0.0f};
  engine::Vec3 across{1, 0, 0}, along{0, 0, 1};
  float width = 0.0f, length = 0.0f;
};

Place PlaceOf(const glm::mat4& world, engine::Vec3 centre, engine::Vec3 size) {
  Place p;
  p.centre = engine::Vec3(world * glm::vec4(centre, 1.0f));
  const engine::Vec3 x(world[0]), z(world[2]);
  p.across = glm::normalize(x);
  p.along = glm::normalize(z);
  p.width = size.x * glm::length(x);
  p.length = size.z * glm::length(z);
  return p;
}

// A trigger box, to ask whether a point of the ground lies in it.
struct Trigger {
  std::string tag;
  glm::mat4 toBox{1.0f};  // world to the box's own frame, centred
  engine::Vec3 half{0.0f};
  bool Covers(engine::Vec3 p) const {
    const engine::Vec3 q(toBox * glm::vec4(p, 1.0f));
    return std::fabs(q.x) <= half.x && std::fabs(q.y) <= half.y && std::fabs(q.z) <= half.z;
  }
};

constexpr float kLine = 0.15f;   // m: the width of a bay's painted lines
constexpr float kReach = 2.5f;   // m round a bay within which the rays of a car past its gate can stand

std::string Metres(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f m", static_cast<double>(v));
  return text;
}

}  // namespace

CarSize MeasureCar(const json& carTemplate, const std::string& name) {
  CarSize car;
  car.name = name;
  float x0 = std::numeric_limits<float>::max(), x1 = -x0, z0 = x0, z1 = -x0;
  std::map<std::string, engine::Vec3> points;
  Walk(carTemplate, "", glm::mat4(1.0f), [&](const json& o, const std::string& path, const glm::mat4& frame) {
    points[path] = engine::Vec3(frame[3]);
    const json* mesh = Component(o, "MeshRenderer");
    if (!mesh || mesh->value("mesh", "box") != "box") return;
    const engine::Vec3 half = ReadVec3(*mesh, "size", engine::Vec3(1.0f)) * 0.5f;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
          const engine::Vec3 corner(frame * glm::vec4(half * engine::Vec3(sx, sy, sz), 1.0f));
          x0 = std::min(x0, corner.x);
          x1 = std::max(x1, corner.x);
          z0 = std::min(z0, corner.z);
          z1 = std::max(z1, corner.z);
        }
  });
  if (x1 < x0) throw std::runtime_error(name + ": the car template has no box meshes to measure");
  car.length = z1 - z0;
  car.width = x1 - x0;
  car.front = z1;
  const json* model = Component(carTemplate, "CarModel");
  const json* rays = model ? &(*model)["rayStartPos"] : nullptr;
  if (!rays || !rays->is_array() || rays->size() < 2) throw std::runtime_error(name + ": the car template's CarModel has no ray start points");
  car.frontRayZ = -std::numeric_limits<float>::max();
  car.sideInset = car.endInset = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < rays->size(); ++i) {
    const std::string ref = (*rays)[i].is_object() ? (*rays)[i].value("ref", std::string()) : std::string();
    const auto at = points.find(ref);
    if (at == points.end()) throw std::runtime_error(name + ": the ray start point \"" + ref + "\" is no object of the template");
    const engine::Vec3 p = at->second;
    if (i < 2) car.frontRayZ = std::max(car.frontRayZ, p.z);
    car.sideInset = std::min({car.sideInset, p.x - x0, x1 - p.x});
    car.endInset = std::min({car.endInset, p.z - z0, z1 - p.z});
  }
  return car;
}

std::vector<CarSize> MeasureCars(const json& carTable, const std::filesystem::path& templates) {
  std::vector<CarSize> cars;
  if (!carTable.is_array()) throw std::runtime_error("the car table is not a list of rows");
  for (const json& row : carTable) {
    const std::string name = row.value("CarName", std::string());
    const std::filesystem::path file = templates / (name + ".json");
    std::ifstream in(file);
    if (name.empty() || !in) throw std::runtime_error(file.string() + ": cannot open the template of car \"" + name + "\"");
    std::stringstream text;
    text << in.rdbuf();
    json doc;
    try {
      doc = engine::ParseJsonText(text.str());
    } catch (const engine::JsonTextError& e) {
      throw std::runtime_error(file.string() + ": not JSON: " + e.what());
    }
    cars.push_back(MeasureCar(doc, name));
  }
  return cars;
}

std::vector<Problem> LintGroundCourse(const json& document, const std::string& file, const std::vector<CarSize>& cars) {
  std::vector<Problem> problems;
  auto problem = [&](const std::string& object, const std::string& message) { problems.push_back({file, object, message}); };

  std::map<std::string, std::pair<std::string, Place>> places;  // by name: path and place
  std::vector<std::pair<std::string, Place>> bands;             // triggers under objects tagged "BPQB"
  std::vector<Trigger> triggers;
  const auto roots = document.find("roots");
  if (roots == document.end() || !roots->is_array()) return problems;
  for (const json& root : *roots)
    Walk(root, root.value("name", std::string()), LocalMatrix(root), [&](const json& o, const std::string& path, const glm::mat4& world) {
      const std::string name = o.value("name", std::string());
      if (const json* mesh = Component(o, "MeshRenderer"); mesh && !places.count(name))
        places[name] = {path, PlaceOf(world, engine::Vec3(0.0f), ReadVec3(*mesh, "size", engine::Vec3(1.0f)))};
      if (const json* box = Component(o, "BoxCollider"); box && box->value("isTrigger", false))
        triggers.push_back({o.value("tag", std::string()),
                            glm::inverse(world * glm::translate(glm::mat4(1.0f), ReadVec3(*box, "center", engine::Vec3(0.0f)))),
                            ReadVec3(*box, "size", engine::Vec3(1.0f)) * 0.5f});
      if (o.value("tag", "") == "BPQB")
        if (const json* box = Component(o, "BoxCollider"); box && box->value("isTrigger", false))
          bands.push_back({path, PlaceOf(world, ReadVec3(*box, "center", engine::Vec3(0.0f)), ReadVec3(*box, "size", engine::Vec3(1.0f)))});
    });

  struct Need {
    const char* place;
    const char* what;
    bool length;                                // else the width
    std::function<float(const CarSize&)> need;  // m
    const char* rule;
  };
  const Need needs[] = {
      {"ReverseBayInside", "the reverse-parking bay's length", true, [](const CarSize& c) { return c.length + 0.7f; }, "L + 0.7"},
      {"ReverseBayInside", "the reverse-parking bay's width", false, [](const CarSize& c) { return c.width + 0.6f; }, "W + 0.6"},
      {"ReverseBayLane", "the lane in front of the reverse-parking bay", false, [](const CarSize& c) { return 1.5f * c.length; }, "1.5 L"},
      {"SideBayInside", "the side-parking bay's length", true, [](const CarSize& c) { return 1.5f * c.length + 1.0f; }, "1.5 L + 1"},
      {"SideBayInside", "the side-parking bay's width", false, [](const CarSize& c) { return c.width + 0.8f; }, "W + 0.8"},
      {"SideBayLane", "the lane beside the side-parking bay", false, [](const CarSize& c) { return 1.5f * c.width + 0.8f; }, "1.5 W + 0.8"},
  };
  constexpr float kSlack = 1e-3f;  // m: rounding of the scene's numbers
  for (const Need& n : needs) {
    const auto found = places.find(n.place);
    if (found == places.end()) {
      problem("", std::string("no \"") + n.place + "\" to measure " + n.what + " by");
      continue;
    }
    const float has = n.length ? found->second.second.length : found->second.second.width;
    for (const CarSize& car : cars)
      if (has + kSlack < n.need(car))
        problem(found->second.first, std::string(n.what) + " is " + Metres(has) + ", too small for " + car.name + ", which needs " +
                                         Metres(n.need(car)) + " (" + n.rule + ", with L " + Metres(car.length) + " and W " +
                                         Metres(car.width) + ")");
  }

  // Round each bay the ground reads as its line wherever a ray of a car that is not wholly in
  // the bay can stand, and not where the rays of a car wholly inside stand. A ray sits inside
  // the body by the car's insets; the bay's lines are kLine wide.
  float side = std::numeric_limits<float>::max(), end = side, sideMost = 0.0f, endMost = 0.0f;
  for (const CarSize& car : cars) {
    side = std::min(side, car.sideInset);
    end = std::min(end, car.endInset);
    sideMost = std::max(sideMost, car.sideInset);
    endMost = std::max(endMost, car.endInset);
  }
  struct Bay {
    const char* place;
    const char* tag;
    bool openMouth;  // its local +z end opens onto a lane, past which the gate keeps the car
  };
  for (const Bay& bay : {Bay{"SideBayInside", "CFTC", false}, Bay{"ReverseBayInside", "AirWall", true}}) {
    const auto found = places.find(bay.place);
    if (found == places.end() || cars.empty()) continue;
    const Place& in = found->second.second;
    const float hw = 0.5f * in.width, hl = 0.5f * in.length;
    auto read = [&](float u, float v) {
      const engine::Vec3 p = in.centre + in.across * u + in.along * v;
      for (const Trigger& t : triggers)
        if ((t.tag == bay.tag || t.tag == "AirWall") && t.Covers(p)) return true;
      return false;
    };
    bool untagged = false, tagged = false;
    constexpr float kStep = 0.05f;  // m
    for (float u = -hw - kReach; u <= hw + kReach && !(untagged && tagged); u += kStep)
      for (float v = -hl - kReach; v <= hl + kReach && !(untagged && tagged); v += kStep) {
        const float du = hw - std::fabs(u), dv = hl - std::fabs(v);  // inside the bay's clear edges (< 0 outside)
        const bool mouth = bay.openMouth && v > 0.0f;
        // Wholly inside: each ray at least the car's inset in from the edges.
        if (du >= side + kStep && dv >= end + kStep) {
          if (!tagged && read(u, v)) {
            tagged = true;
            problem(found->second.first, std::string("a car wholly inside the bay can stand with a ray on ground tagged \"") +
                                             bay.tag + "\" at " + Metres(u) + " across, " + Metres(v) + " along its middle");
          }
        } else if (du < sideMost - kLine - kStep || dv < endMost - kLine - kStep) {
          // A body past a line's outer edge; beyond the open mouth only its edge strip counts.
          if (mouth && v > hl) continue;
          if (!untagged && !read(u, v)) {
            untagged = true;
            problem(found->second.first, std::string("a car past the bay's lines can stand with a ray on ground not tagged \"") +
                                             bay.tag + "\" at " + Metres(u) + " across, " + Metres(v) + " along its middle");
          }
        }
      }
  }

  // The hill: the front bumper stands within 0.5 m of the stop line whenever a front ray
  // stands over the band, for every car.
  const auto stop = places.find("StopLine");
  if (stop == places.end() || bands.size() != 1) {
    problem("", "the hill needs one \"StopLine\" and one trigger tagged \"BPQB\" to check its stop band by");
    return problems;
  }
  const Place& band = bands.front().second;
  const float stopAt = glm::dot(stop->second.second.centre - band.centre, band.along);  // along the band
  const float from = -0.5f * band.length, to = 0.5f * band.length;
  for (const CarSize& car : cars) {
    const float behind = car.front - car.frontRayZ;  // the front rays sit this far behind the bumper
    const float bumperFrom = from + behind - stopAt, bumperTo = to + behind - stopAt;
    if (bumperFrom < -0.5f - kSlack || bumperTo > 0.5f + kSlack)
      problem(bands.front().first, "the hill's stop band passes " + car.name + " with its front bumper from " + Metres(bumperFrom) +
                                       " to " + Metres(bumperTo) + " past the stop line, not within 0.5 m of it");
  }
  return problems;
}

}  // namespace scenelint
