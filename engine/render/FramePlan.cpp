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
  plan.transparent.clear();
  plan.lights.clear();
  ++stats.cameras;
  if (plan.viewport.Empty()) return;

  const Planes planes = FrustumPlanes(plan.viewProjection);
  struct Far {
    float depth;
    std::uint32_t index;
  };
  std::vector<Far> transparent;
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
    if (!SphereVisible(planes, centre, b->radius * MaxScale(instance.world))) {
      ++stats.instancesCulled;
      continue;
    }
    ++stats.instancesDrawn;
    if (instance.material.color.a < 1.0f) {
      transparent.push_back(Far{(plan.view * Vec4(centre, 1.0f)).z, i});
    } else {
      plan.opaque.push_back(i);
    }
  }
  std::stable_sort(plan.opaque.begin(), plan.opaque.end(), [&](std::uint32_t a, std::uint32_t b) {
    return list.meshes[a].mesh.value < list.meshes[b].mesh.value;
  });
  std::stable_sort(transparent.begin(), transparent.end(), [](const Far& a, const Far& b) { return a.depth > b.depth; });
  for (const Far& f : transparent) plan.transparent.push_back(f.index);
  // One instanced draw per run of a mesh, one draw per blended instance.
  for (std::size_t k = 0; k < plan.opaque.size(); ++k) {
    if (k == 0 || list.meshes[plan.opaque[k]].mesh != list.meshes[plan.opaque[k - 1]].mesh) ++stats.drawCalls;
  }
  stats.drawCalls += static_cast<int>(plan.transparent.size());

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
