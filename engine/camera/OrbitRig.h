#pragma once
// One of an orbit camera's three rings round its target: a height over the target and a
// radius on the ground plane.
#include <array>

namespace engine {

struct OrbitRig {
  float height = 0.0f;  // m above the follow target
  float radius = 0.0f;  // m from the follow target, horizontally
};

// Top, middle and bottom rings, in that order.
using OrbitRigs = std::array<OrbitRig, 3>;

// The ring at a vertical axis value: 0 the bottom ring, 0.5 the middle one, 1 the top one,
// straight-line in between (values outside 0..1 are held at the ends).
OrbitRig RigAt(const OrbitRigs& orbits, float verticalValue);

}  // namespace engine
