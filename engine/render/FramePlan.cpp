#include "engine/render/FramePlan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/CameraMath.h"
#include "engine/render/Renderer.h"

namespace engine::render {
namespace {

using Planes = std::array<Vec4, 6>;

// The six frustum planes (pointing inwards) of an OpenGL clip matrix.
Planes FrustumPlanes(const Mat4& m) {
  auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  Planes p = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  for (Vec4& plane : p) plane /= glm::length(Vec3(plane));
  return p;
}

bool SphereVisible(const Planes& planes, Vec3 centre, float radius) {
  for (const Vec4& plane : planes) {
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

// Depth bands of the opaque order: doubling from 8 m, then one for the large surfaces (ground,
// roads), which lie under everything else and are best drawn after it.
constexpr std::uint32_t kDepthBands = 7;
constexpr std::uint32_t kLargeBand = kDepthBands;
constexpr float kFirstBandDepth = 8.0f;  // m
constexpr float kLargeRadius = 40.0f;    // m
// Below these radii on screen an instance draws its coarser meshes, if it has them: a tree's
// crown a few dozen pixels wide looks the same with half the segments, and every triangle
// costs the software rasterizer its setup.
constexpr std::array<float, 2> kCoarserBelowPixels{48.0f, 16.0f};

std::uint32_t DepthBand(float depth, float radius) {
  if (radius > kLargeRadius) return kLargeBand;
  std::uint32_t band = 0;
  for (float edge = kFirstBandDepth; depth >= edge && band + 1 < kDepthBands; edge *= 2.0f) ++band;
  return band;
}

float MaxScale(const Mat4& m) {
  return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                             glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

}  // namespace

glm::mat3 NormalMatrix(const Mat4& world) { return glm::transpose(glm::inverse(glm::mat3(world))); }

void PlanCamera(const DrawList& list, const Camera& camera, PixelSize target, const BoundsLookup& bounds,
                CameraPlan& plan, RenderStats& stats) {
  plan.viewport = ViewportPixels(camera, target.width, target.height);
  const float aspect = plan.viewport.height > 0
                           ? static_cast<float>(plan.viewport.width) / static_cast<float>(plan.viewport.height)
                           : 1.0f;
  plan.view = ViewMatrix(camera);
  plan.projection = ProjectionMatrix(camera, aspect);
  plan.viewProjection = plan.projection * plan.view;
  plan.eye = camera.position;
  plan.opaque.clear();
  plan.opaqueMeshes.clear();
  plan.textured.clear();
  plan.transparent.clear();
  plan.lights.clear();
  ++stats.cameras;
  if (plan.viewport.Empty()) return;

  const Planes planes = FrustumPlanes(plan.viewProjection);
  // Pixels a metre spans one metre in front of a perspective camera (at any depth when
  // orthographic), for the size an instance shows at.
  const float viewportHalfHeight = 0.5f * static_cast<float>(plan.viewport.height);
  const float pixelsPerMetre =
      camera.orthographic ? viewportHalfHeight / std::max(camera.orthographicSize, 1e-4f)
                          : viewportHalfHeight / std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  auto shownRadius = [&](float radius, float depth) {  // pixels
    return camera.orthographic ? radius * pixelsPerMetre : radius * pixelsPerMetre / std::max(depth, 1e-3f);
  };
  struct Far {
    float depth;
    std::uint32_t index;
  };
  std::vector<Far> transparent;
  std::vector<Far> textured;
  struct Solid {
    std::uint32_t band;
    float radius;  // m, for the order of the large surfaces
    std::uint32_t index;
    MeshId mesh;   // the one it draws
  };
  std::vector<Solid> opaque;
  for (std::uint32_t i = 0; i < list.meshes.size(); ++i) {
    const MeshInstance& instance = list.meshes[i];
    const bool onLayer = instance.layer >= 0 && instance.layer < 32 &&
                         (camera.cullingMask & (1u << static_cast<unsigned>(instance.layer))) != 0;
    if (!onLayer) {
      ++stats.instancesCulled;
      continue;
    }
    const MeshBounds* b = bounds(instance.mesh);
    if (b == nullptr) {
      ++stats.instancesMissing;
      continue;
    }
    const Vec3 centre = Vec3(instance.world * Vec4(b->center, 1.0f));
    const float radius = b->radius * MaxScale(instance.world);
    if (!SphereVisible(planes, centre, radius)) {
      ++stats.instancesCulled;
      continue;
    }
    const float depth = (plan.view * Vec4(centre, 1.0f)).z;  // m ahead of the camera
    ++stats.instancesDrawn;
    if (instance.material.color.a < 1.0f) {
      transparent.push_back(Far{depth, i});
    } else if (instance.material.texture) {
      textured.push_back(Far{depth, i});
    } else {
      MeshId mesh = instance.mesh;
      const float shown = shownRadius(radius, depth);
      for (std::size_t level = 0; level < kCoarserBelowPixels.size(); ++level)
        if (shown < kCoarserBelowPixels[level] && instance.coarser[level] && bounds(instance.coarser[level]))
          mesh = instance.coarser[level];
      opaque.push_back(Solid{DepthBand(depth, radius), radius, i, mesh});
    }
  }
  // Near to far in bands, each band grouped by mesh so runs stay instanced; the large surfaces
  // last, smallest first. Nearer surfaces then hide what is behind them before it is shaded,
  // which is most of a software rasterizer's work in a town.
  std::stable_sort(opaque.begin(), opaque.end(), [&](const Solid& a, const Solid& b) {
    if (a.band != b.band) return a.band < b.band;
    if (a.band == kLargeBand && a.radius != b.radius) return a.radius < b.radius;
    return a.mesh.value < b.mesh.value;
  });
  for (const Solid& s : opaque) {
    plan.opaque.push_back(s.index);
    plan.opaqueMeshes.push_back(s.mesh);
  }
  std::stable_sort(transparent.begin(), transparent.end(), [](const Far& a, const Far& b) { return a.depth > b.depth; });
  for (const Far& f : transparent) plan.transparent.push_back(f.index);
  std::stable_sort(textured.begin(), textured.end(), [](const Far& a, const Far& b) { return a.depth < b.depth; });
  for (const Far& f : textured) plan.textured.push_back(f.index);
  // One instanced draw per run of a mesh, one draw per pictured or blended instance.
  for (std::size_t k = 0; k < plan.opaque.size(); ++k) {
    if (k == 0 || plan.opaqueMeshes[k] != plan.opaqueMeshes[k - 1]) ++stats.drawCalls;
  }
  stats.drawCalls += static_cast<int>(plan.textured.size() + plan.transparent.size());

  // Lamps whose reach touches the view, nearest first when there are too many.
  struct Candidate {
    float score;
    LightSlot slot;
  };
  std::vector<Candidate> lamps;
  for (const PointLight& light : list.pointLights) {
    if (!light.enabled || light.range <= 0.0f || light.intensity <= 0.0f) continue;
    if (!SphereVisible(planes, light.position, light.range)) continue;
    LightSlot slot;
    slot.position = light.position;
    slot.range = light.range;
    slot.color = light.color * light.intensity;
    lamps.push_back({glm::length(light.position - plan.eye) - light.range, slot});
  }
  for (const SpotLight& light : list.spotLights) {
    if (!light.enabled || light.range <= 0.0f || light.intensity <= 0.0f) continue;
    if (!SphereVisible(planes, light.position, light.range)) continue;
    const float length = glm::length(light.direction);
    if (!(length > 0.0f)) continue;
    const float half = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f);
    LightSlot slot;
    slot.position = light.position;
    slot.range = light.range;
    slot.color = light.color * light.intensity;
    slot.direction = light.direction / length;
    slot.cosOuter = std::cos(half);
    slot.cosInner = std::cos(half * 0.8f);  // the outer fifth of the cone fades out
    lamps.push_back({glm::length(light.position - plan.eye) - light.range, slot});
  }
  if (lamps.size() > static_cast<std::size_t>(kMaxLights)) {
    std::stable_sort(lamps.begin(), lamps.end(), [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    lamps.resize(kMaxLights);
  }
  for (const Candidate& c : lamps) plan.lights.push_back(c.slot);
  stats.lights += static_cast<int>(plan.lights.size());
}

}  // namespace engine::render
