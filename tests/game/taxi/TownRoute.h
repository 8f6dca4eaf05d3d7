#pragma once
// A route through the town's street grid for the script's waypoint driver: from a spot in a
// lane to a spot in another, along the right-hand lanes, turning at the crossings. Left turns
// sweep across the crossing on a wide arc; right turns first ease towards the centre line, so
// that the car clears the kerb corner on the inside of the bend.
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

namespace taxitest {

// A unit direction along one of the town's axes, in (x, z).
struct Heading {
  int x = 0, z = 1;
  bool operator==(const Heading&) const = default;
  auto operator<=>(const Heading&) const = default;
  Heading Right() const { return {z, -x}; }
  Heading Left() const { return {-z, x}; }
  engine::Vec2 v() const { return {static_cast<float>(x), static_cast<float>(z)}; }
  // The heading closest to a yaw in degrees (0 faces +z, 90 faces +x).
  static Heading FromYaw(float yawDegrees) {
    const int quarter = ((static_cast<int>(std::lround(yawDegrees / 90.0f)) % 4) + 4) % 4;
    static constexpr std::array<Heading, 4> byQuarter{Heading{0, 1}, Heading{1, 0}, Heading{0, -1}, Heading{-1, 0}};
    return byQuarter[static_cast<std::size_t>(quarter)];
  }
};

// A spot in a lane and the direction of travel there.
struct LanePose {
  engine::Vec2 at{0.0f};  // (x, z)
  Heading heading;
};

class TownRoute {
 public:
  static constexpr float kLaneOffset = 1.75f;  // m from the centre line to the middle of a lane
  static constexpr float kLeftRadius = 5.25f;  // m: a left turn from lane to lane
  static constexpr float kRightRadius = 3.5f;  // m: a right turn, from near the centre line
  static constexpr float kRightOffset = 0.5f;  // m from the centre line during a right turn

  // `streets`: the coordinates of the streets (the same along x and z), in increasing order.
  explicit TownRoute(std::vector<float> streets) : streets_(std::move(streets)) {}

  // The path from `from` to `to`, ending on `to`; throws when no route exists.
  std::vector<engine::Vec2> Path(const LanePose& from, const LanePose& to) const {
    const Spot a = Locate(from), b = Locate(to);
    if (a.heading == b.heading && a.street == b.street && Along(a, b.along) > 0.0f && Along(a, b.along) < Along(a, NodeAlong(a.next)))
      return {to.at};
    // Cheapest sequence of crossings: from the crossing ahead of the car to the one behind
    // the destination, entering it so that the destination's heading is no U-turn away.
    using State = std::tuple<int, int, Heading>;  // crossing (i, j), heading on arrival
    std::map<State, float> cost;
    std::map<State, std::pair<State, Heading>> cameFrom;  // previous state and the heading left it on
    using Entry = std::pair<float, State>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const State start{a.nodeI, a.nodeJ, a.heading};
    cost[start] = 0.0f;
    open.push({0.0f, start});
    std::optional<State> goal;
    while (!open.empty()) {
      const auto [c, s] = open.top();
      open.pop();
      if (c > cost[s]) continue;
      const auto [i, j, h] = s;
      if (i == b.prevI && j == b.prevJ && h != Heading{-b.heading.x, -b.heading.z}) {
        goal = s;
        break;
      }
      for (const Heading out : {h, h.Left(), h.Right()}) {
        const int ni = i + out.x, nj = j + out.z;
        if (ni < 0 || nj < 0 || ni >= Count() || nj >= Count()) continue;
        const State next{ni, nj, out};
        const float step = c + Spacing(i, j, ni, nj) + (out == h ? 0.0f : 10.0f);
        if (!cost.count(next) || step < cost[next]) {
          cost[next] = step;
          cameFrom[next] = {s, out};
          open.push({step, next});
        }
      }
    }
    if (!goal) throw std::runtime_error("no route through the town");
    // The turns, from the first crossing to the last.
    std::vector<std::tuple<int, int, Heading, Heading>> turns{{std::get<0>(*goal), std::get<1>(*goal), std::get<2>(*goal), b.heading}};
    for (State s = *goal; s != start;) {
      const auto& [prev, out] = cameFrom.at(s);
      turns.insert(turns.begin(), {std::get<0>(prev), std::get<1>(prev), std::get<2>(prev), out});
      s = prev;
    }
    std::vector<engine::Vec2> path;
    for (const auto& [i, j, in, out] : turns) Turn(path, Node(i, j), in, out);
    path.push_back(to.at);
    return path;
  }

 private:
  struct Spot {
    Heading heading;
    int street = 0;      // index of the street the lane belongs to
    float along = 0.0f;  // coordinate along the street
    int next = 0;        // index (along the street) of the crossing ahead
    int nodeI = 0, nodeJ = 0;  // that crossing
    int prevI = 0, prevJ = 0;  // the crossing behind
  };

  int Count() const { return static_cast<int>(streets_.size()); }
  engine::Vec2 Node(int i, int j) const { return {streets_[static_cast<std::size_t>(i)], streets_[static_cast<std::size_t>(j)]}; }
  float NodeAlong(int k) const { return streets_[static_cast<std::size_t>(k)]; }
  float Spacing(int i, int j, int ni, int nj) const { return glm::length(Node(ni, nj) - Node(i, j)); }
  // Signed distance from the spot to a coordinate along its street, positive ahead.
  static float Along(const Spot& s, float coordinate) { return (coordinate - s.along) * static_cast<float>(s.heading.x + s.heading.z); }

  Spot Locate(const LanePose& p) const {
    Spot s;
    s.heading = p.heading;
    const bool alongZ = p.heading.x == 0;
    const float across = alongZ ? p.at.x : p.at.y;
    s.along = alongZ ? p.at.y : p.at.x;
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k < Count(); ++k)
      if (std::fabs(NodeAlong(k) - across) < best) {
        best = std::fabs(NodeAlong(k) - across);
        s.street = k;
      }
    const int dir = p.heading.x + p.heading.z;
    int ahead = -1, behind = -1;
    for (int k = 0; k < Count(); ++k) {
      const float d = (NodeAlong(k) - s.along) * static_cast<float>(dir);
      if (d > 1.0f && (ahead < 0 || d < (NodeAlong(ahead) - s.along) * static_cast<float>(dir))) ahead = k;
      if (d < -1.0f && (behind < 0 || d > (NodeAlong(behind) - s.along) * static_cast<float>(dir))) behind = k;
    }
    if (ahead < 0 || behind < 0) throw std::runtime_error("a lane spot outside the street grid");
    s.next = ahead;
    s.nodeI = alongZ ? s.street : ahead;
    s.nodeJ = alongZ ? ahead : s.street;
    s.prevI = alongZ ? s.street : behind;
    s.prevJ = alongZ ? behind : s.street;
    return s;
  }

  static void Arc(std::vector<engine::Vec2>& path, engine::Vec2 centre, engine::Vec2 from, engine::Vec2 to, float radius) {
    for (int step = 0; step <= 9; ++step) {
      const float a = glm::radians(10.0f * static_cast<float>(step));
      path.push_back(centre + from * (radius * std::cos(a)) + to * (radius * std::sin(a)));
    }
  }

  static void Turn(std::vector<engine::Vec2>& path, engine::Vec2 c, Heading in, Heading out) {
    const engine::Vec2 f = in.v(), r = in.Right().v();
    if (out == in) {
      path.push_back(c + r * kLaneOffset - f * 6.0f);
      path.push_back(c + r * kLaneOffset + f * 6.0f);
    } else if (out == in.Left()) {
      const float R = kLeftRadius;
      Arc(path, c + r * (kLaneOffset - R) + f * (kLaneOffset - R), r, f, R);
    } else {
      const float o = kRightOffset, R = kRightRadius;
      path.push_back(c + r * kLaneOffset - f * 16.0f);
      Arc(path, c + r * (o + R) - f * (o + R), -r, f, R);
      path.push_back(c + r * (o + R + 12.0f) - f * kLaneOffset);
    }
  }

  std::vector<float> streets_;
};

}  // namespace taxitest
