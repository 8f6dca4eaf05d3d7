#pragma once
// Per-instance surface: a colour lit by the lights, plus an emissive colour that glows
// regardless of light (lamps, indicators). A surface may carry a picture: a region of a
// texture laid over the mesh's texture coordinates, multiplying both colours, and cut out
// where the picture is less than half opaque (a round or triangular sign on a square quad).
#include "engine/render/RenderTypes.h"

namespace engine::render {

struct Material {
  Color color{1.0f};    // linear RGBA; alpha below 1 draws blended, after the opaque meshes
  Vec3 emissive{0.0f};  // linear RGB added after lighting
  TextureId texture;    // 0: no picture (the plain, cheaper path)
  Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the region of the texture shown: offset (x, y) and size (z, w)
  bool operator==(const Material&) const = default;
};

}  // namespace engine::render
