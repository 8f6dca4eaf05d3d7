#pragma once
// The backend-independent half of drawing a camera: matrices, viewport, which instances it
// sees (frustum and layer mask), their order, and which lamps light them. Both backends use it,
// so the null backend's statistics match what the OpenGL backend draws.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderStats.h"

namespace engine::render {

// Lamps a camera uses at most; beyond it the nearest ones win.
inline constexpr int kMaxLights = 16;

struct LightSlot {
  Vec3 position{0.0f};    // m
  float range = 0.0f;     // m
  Vec3 color{0.0f};       // colour times intensity
  Vec3 direction{0.0f};   // spot direction (unit); unused for point lights
  float cosOuter = -2.0f; // cosine of the cone's half angle; below -1 for point lights
  float cosInner = -2.0f; // where the cone's edge starts to fade
};

struct CameraPlan {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Mat4 viewProjection{1.0f};
  PixelRect viewport;                      // pixels of its target, top-left origin
  Vec3 eye{0.0f};
  std::vector<std::uint32_t> opaque;       // instance indices, near to far in bands, grouped by mesh in each
  std::vector<MeshId> opaqueMeshes;        // the mesh each of them draws: a coarser one when it shows small
  // Opaque instances with a picture (cut out where it is clear), near to far; drawn one at a
  // time after the plain ones, so the plain runs stay as they were.
  std::vector<std::uint32_t> textured;
  std::vector<std::uint32_t> transparent;  // instance indices, far to near
  std::vector<LightSlot> lights;
};

using BoundsLookup = std::function<const MeshBounds*(MeshId)>;

// Fills `plan` for one camera drawing into a target of that size, and adds to `stats`.
void PlanCamera(const DrawList& list, const Camera& camera, PixelSize target, const BoundsLookup& bounds,
                CameraPlan& plan, RenderStats& stats);

// The normal matrix (inverse transpose of the upper 3x3) of a world matrix.
glm::mat3 NormalMatrix(const Mat4& world);

}  // namespace engine::render
