#pragma once
// The sprite sheet "DriveControls" of the on-screen driving controls: the steering wheel (a
// round rim with a mark at its top, three spokes and a hub, so its turn shows) and the gear
// lever's knob (a ring that frames the chosen gear's button and leaves its number readable).
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/render/Image.h"

namespace uisprites {

struct SpriteSheet {
  std::string name;
  engine::render::Image image;
  std::vector<std::pair<std::string, engine::assets::SpriteRect>> sprites;

  // The rectangle list beside the sheet: {"sprites": [{"name", "x", "y", "w", "h"}]}.
  std::string RectsJson() const;
};

inline constexpr int kSteeringWheelSide = 256;  // px
inline constexpr int kGearKnobSide = 64;        // px

SpriteSheet DriveControlsSheet();

}  // namespace uisprites
