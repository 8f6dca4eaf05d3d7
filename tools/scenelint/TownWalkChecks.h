#pragma once
// The taxi town's order points, checked for the passenger's walk at a drop-off: the passenger
// stands at the point with its rotation, turns to its right and walks 20 m straight on (the
// order system's 10 s walk). Along the whole walk, sampled every half metre:
//
// - the walker stands on a pavement (a solid box on an object named "Pavement"), never on the
//   street, nor on a lawn laid over the pavement's box (a box drawn on an object named "Lawn");
// - no other solid collider (a house's walls) stands in the walker's way.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/scenelint/SceneLint.h"

namespace scenelint {

struct WalkOptions {
  float metres = 20.0f;     // m the passenger walks off after a drop-off, in 10 s
  float step = 0.5f;        // m between the looks along the walk
  float bodyWidth = 0.6f;   // m: the walker's shoulders and stride
  float bodyHeight = 1.7f;  // m above its feet
};

std::vector<Problem> LintDropOffWalks(const nlohmann::json& document, const std::string& file, const WalkOptions& options = {});

}  // namespace scenelint
