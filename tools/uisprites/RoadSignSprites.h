#pragma once
// The sprite sheet "RoadSigns": the faces of the road signs that stand by the exam roads, in
// the usual Chinese shapes and colours, each drawn on a square of kRoadSignSide pixels that is
// clear outside the sign's outline (the scenes cut the face out along it):
//   "School"        warning: children ahead (black-bordered yellow triangle, two children walking)
//   "Crossing"      instruction: pedestrian crossing (blue square, white triangle, walker on the zebra)
//   "BusStop"       instruction: bus stop (blue square, white bus)
//   "UTurn"         instruction: U-turn allowed (blue disc, white arrow up, round and down)
//   "LaneChange"    instruction: change to the left lane (blue square, dashed divider, white arrow across)
//   "NoOvertaking"  prohibition: no overtaking (red ring on white, a red and a black car, the red bar)
#include <array>

#include "tools/uisprites/DriveControlSprites.h"

namespace uisprites {

inline constexpr int kRoadSignSide = 256;  // px per face
inline constexpr std::array<const char*, 6> kRoadSignNames = {"School",     "Crossing",    "BusStop",
                                                              "UTurn",      "LaneChange", "NoOvertaking"};

SpriteSheet RoadSignsSheet();

}  // namespace uisprites
