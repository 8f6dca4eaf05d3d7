#pragma once
// One collision shape of a body, placed in the body's own frame. A body with several colliders
// is one compound: it moves as one and is reported as one body in trigger and collision events;
// ray hits name the collider that was hit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

enum class ColliderShape {
  Box,           // a box of `size`
  TriangleMesh,  // triangles of `mesh`; static bodies only
  Plane,         // an endless plane; static bodies only, and only as the body's sole collider
};

// Triangles for a mesh collider, in the collider's frame. Shared and read-only so that one mesh
// can back many colliders without copies.
struct TriangleMesh {
  std::vector<Vec3> vertices;         // metres
  std::vector<std::uint32_t> indices;  // three per triangle, into `vertices`
};

struct ColliderSettings {
  ColliderShape shape = ColliderShape::Box;
  Vec3 size{1.0f, 1.0f, 1.0f};                // box edge lengths along the collider's x, y, z (m)
  std::shared_ptr<const TriangleMesh> mesh;  // mesh shape only
  Vec3 localPosition{0.0f};                   // box centre, mesh origin or a point of the plane, body frame (m)
  Quat localRotation = QuatIdentity();        // collider axes in the body frame; a plane's normal is its +y
  std::string tag;                            // the caller's tag, reported with ray hits
  std::uint64_t userId = 0;                   // the caller's id, reported with ray hits

  static ColliderSettings MakeBox(Vec3 size, Vec3 localPosition = Vec3{0.0f},
                                  Quat localRotation = QuatIdentity());
  static ColliderSettings MakeMesh(std::shared_ptr<const TriangleMesh> mesh, Vec3 localPosition = Vec3{0.0f},
                                   Quat localRotation = QuatIdentity());
  static ColliderSettings MakePlane(Vec3 localPosition = Vec3{0.0f}, Quat localRotation = QuatIdentity());
};

inline ColliderSettings ColliderSettings::MakeBox(Vec3 size, Vec3 localPosition, Quat localRotation) {
  ColliderSettings c;
  c.shape = ColliderShape::Box;
  c.size = size;
  c.localPosition = localPosition;
  c.localRotation = localRotation;
  return c;
}

inline ColliderSettings ColliderSettings::MakeMesh(std::shared_ptr<const TriangleMesh> mesh, Vec3 localPosition,
                                                   Quat localRotation) {
  ColliderSettings c;
  c.shape = ColliderShape::TriangleMesh;
  c.mesh = std::move(mesh);
  c.localPosition = localPosition;
  c.localRotation = localRotation;
  return c;
}

inline ColliderSettings ColliderSettings::MakePlane(Vec3 localPosition, Quat localRotation) {
  ColliderSettings c;
  c.shape = ColliderShape::Plane;
  c.localPosition = localPosition;
  c.localRotation = localRotation;
  return c;
}

}  // namespace engine::physics
