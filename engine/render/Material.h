#pragma once
// Per-instance surface: a colour lit by the lights, plus an emissive colour that glows
// regardless of light (lamps, indicators).
#include "engine/render/RenderTypes.h"

namespace engine::render {

struct Material {
  Color color{1.0f};    // linear RGBA; alpha below 1 draws blended, after the opaque meshes
  Vec3 emissive{0.0f};  // linear RGB added after lighting
  bool operator==(const Material&) const = default;
};

}  // namespace engine::render
