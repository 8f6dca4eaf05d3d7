#pragma once
// What the caller submits for one frame: cameras in stack order, mesh instances by layer,
// lights, and the 2D layer's quads. Clear() and refill it every frame; it keeps its memory.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"

namespace engine::render {

struct MeshInstance {
  MeshId mesh;
  Mat4 world{1.0f};   // mesh frame to world
  Material material;
  int layer = 0;      // 0 to 31, matched against each camera's culling mask
  // Coarser versions of `mesh`, finest first, drawn when the instance shows small; ids left
  // empty where there is none.
  std::array<MeshId, 2> coarser{};
};

// A 2D quad in target pixels (y down), drawn after every camera in submission order, so later
// quads cover earlier ones. Texture 0 is plain white: the quad shows its colour.
struct Quad2D {
  std::array<Vec2, 4> corners{};  // top-left, top-right, bottom-right, bottom-left (any convex quad)
  std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};  // (0, 0) the image's top-left
  Color color{1.0f};              // multiplies the texture
  TextureId texture;
  PixelRect clip;                 // empty: no clipping; else only pixels inside it are drawn

  // An axis-aligned rectangle; uv0 and uv1 are the texture's top-left and bottom-right.
  static Quad2D Rect(Vec2 topLeft, Vec2 size, Color color, TextureId texture = {}, Vec2 uv0 = Vec2(0.0f),
                     Vec2 uv1 = Vec2(1.0f)) {
    Quad2D q;
    q.corners = {topLeft, topLeft + Vec2(size.x, 0.0f), topLeft + size, topLeft + Vec2(0.0f, size.y)};
    q.uvs = {uv0, Vec2(uv1.x, uv0.y), uv1, Vec2(uv0.x, uv1.y)};
    q.color = color;
    q.texture = texture;
    return q;
  }
};

// What a list's maker tells of the meshes it keeps from frame to frame (the render service
// rewrites only the slots that changed), so a renderer that keeps a copy of the last list it
// was given can copy only those. `owner` 0 means the list is not kept: copy all of it. Each
// rebuild is a new `edition`; `written` holds the slots written since the edition before it
// (the list may also have become shorter). A copy of a list is not kept.
struct KeptMeshes {
  std::uint64_t owner = 0;
  std::uint64_t edition = 0;
  std::vector<std::uint32_t> written;

  KeptMeshes() = default;
  KeptMeshes(const KeptMeshes&) {}
  KeptMeshes& operator=(const KeptMeshes&) {
    Forget();
    return *this;
  }
  void Forget() {
    owner = 0;
    edition = 0;
    written.clear();
  }
};

struct DrawList {
  std::vector<Camera> cameras;        // stack order: the base camera, then overlays
  std::vector<MeshInstance> meshes;
  SunLight sun;
  Vec3 ambient{0.35f};                // linear RGB light from everywhere
  std::vector<PointLight> pointLights;
  std::vector<SpotLight> spotLights;
  std::vector<Quad2D> quads;          // the 2D layer (UI), over all cameras
  KeptMeshes kept;

  void Clear() {
    cameras.clear();
    meshes.clear();
    pointLights.clear();
    spotLights.clear();
    quads.clear();
    kept.Forget();
  }
};

}  // namespace engine::render
