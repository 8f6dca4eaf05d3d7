/*
 * Turns the ramp's size and center into a closed triangle mesh for the physics world. AppendShapes
 * checks the scaled size, rebuilds the cached mesh when the scaled size or center differs, and
 * appends one mesh shape, or sets `error` and appends nothing.
 */
#include "engine/physicsscene/RampCollider.h"
#include "engine/serial/ComponentRegistry.h"

#include <cmath>

namespace engine {

void RampCollider::Reflect(TypeBuilder<RampCollider>& t) {
  ReflectCommon(t);
  t.Field("size", &RampCollider::size);
}

void RampCollider::AppendShapes(const Vec3& scale, std::vector<physics::ColliderSettings>& out, std::string& error) const {
  const Vec3 extent = size * scale;
  // Written as a negated "greater than" so that NaN fails too; the isfinite test stops infinite
  // sides.
  if (!(extent.x > 0.0f && extent.y > 0.0f && extent.z > 0.0f) || !std::isfinite(extent.x + extent.y + extent.z)) {
    error = "ramp size must be positive";
    return;
  }
  if (!cached_ || cachedSize_ != extent || cachedCenter_ != center * scale) {
    const Vec3 h = extent * 0.5f;
    const Vec3 c = center * scale;
    auto mesh = std::make_shared<physics::TriangleMesh>();
    // Bottom front, bottom back and top back corners on the left (0..2) and right (3..5) sides.
    mesh->vertices = {c + Vec3(-h.x, -h.y, -h.z), c + Vec3(-h.x, -h.y, h.z), c + Vec3(-h.x, h.y, h.z),
                      c + Vec3(h.x, -h.y, -h.z),  c + Vec3(h.x, -h.y, h.z),  c + Vec3(h.x, h.y, h.z)};
    // In each triangle (a, b, c) the cross product (b - a) x (c - a) points into the wedge; added
    // faces must keep that winding.
    mesh->indices = {
        0, 1, 4, 0, 4, 3,  // floor
        1, 2, 5, 1, 5, 4,  // high end
        0, 3, 5, 0, 5, 2,  // slope
        0, 2, 1,           // left side
        3, 4, 5,           // right side
    };
    cached_ = std::move(mesh);
    cachedSize_ = extent;
    cachedCenter_ = center * scale;
  }
  out.push_back(physics::ColliderSettings::MakeMesh(cached_));
}

}  // namespace engine
