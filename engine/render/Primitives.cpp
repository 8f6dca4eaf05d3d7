#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <map>
#include <cmath>

namespace engine::render {
namespace {

// Appends triangles wound to face `outward`, whatever order the corners come in, so every
// generator below only has to say which way is out.
struct Builder {
  MeshData mesh;
  // Corners with the same position and normal share one vertex (smooth surfaces, quads),
  // which keeps spheres and cylinders cheap to transform.
  std::map<std::array<float, 6>, std::uint32_t> shared;

  std::uint32_t Vertex(Vec3 p, Vec3 n) {
    const std::array<float, 6> key{p.x, p.y, p.z, n.x, n.y, n.z};
    auto [it, added] = shared.try_emplace(key, static_cast<std::uint32_t>(mesh.positions.size()));
    if (added) {
      mesh.positions.push_back(p);
      mesh.normals.push_back(n);
    }
    return it->second;
  }

  void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc, Vec3 outward) {
    const Vec3 cross = glm::cross(b - a, c - a);
    if (glm::dot(cross, cross) < 1e-12f) return;  // degenerate (sphere poles)
    if (glm::dot(cross, outward) < 0.0f) {
      std::swap(b, c);
      std::swap(nb, nc);
    }
    mesh.indices.push_back(Vertex(a, na));
    mesh.indices.push_back(Vertex(b, nb));
    mesh.indices.push_back(Vertex(c, nc));
  }

  void FlatTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(n, outward) < 0.0f) n = -n;
    Triangle(a, b, c, n, n, n, outward);
  }

  // Corners in order around the quad.
  void FlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    FlatTriangle(a, b, c, outward);
    FlatTriangle(a, c, d, outward);
  }
};

Vec3 Centroid(Vec3 a, Vec3 b, Vec3 c) { return (a + b + c) / 3.0f; }

}  // namespace

MeshData MakeBox(Vec3 size) {
  Builder b;
  const Vec3 h = size * 0.5f;
  const Vec3 axes[3] = {kRight, kUp, kForward};
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 u = axes[(axis + 1) % 3] * h[(axis + 1) % 3];
    const Vec3 v = axes[(axis + 2) % 3] * h[(axis + 2) % 3];
    for (float sign : {-1.0f, 1.0f}) {
      const Vec3 n = axes[axis] * sign;
      const Vec3 c = n * h[axis];
      b.FlatQuad(c - u - v, c - u + v, c + u + v, c + u - v, n);
    }
  }
  return std::move(b.mesh);
}

MeshData MakePlane(float width, float depth) {
  Builder b;
  const float x = width * 0.5f, z = depth * 0.5f;
  b.FlatQuad(Vec3(-x, 0, -z), Vec3(-x, 0, z), Vec3(x, 0, z), Vec3(x, 0, -z), kUp);
  // Seen from above with +z up the page, the image lies upright: its top edge at +z, its left at -x.
  for (const Vec3& p : b.mesh.positions) b.mesh.uvs.emplace_back(p.x / width + 0.5f, 0.5f - p.z / depth);
  return std::move(b.mesh);
}

MeshData MakeCylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  const float y = height * 0.5f;
  const Vec3 top(0, y, 0), bottom(0, -y, 0);
  for (int i = 0; i < segments; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 n0(std::cos(a0), 0, std::sin(a0)), n1(std::cos(a1), 0, std::sin(a1));
    const Vec3 p0 = n0 * radius, p1 = n1 * radius;
    const Vec3 mid = glm::normalize(n0 + n1);
    // Side: smooth round normals.
    b.Triangle(p0 + top, p1 + top, p1 + bottom, n0, n1, n1, mid);
    b.Triangle(p0 + top, p1 + bottom, p0 + bottom, n0, n1, n0, mid);
    // Caps: flat.
    b.FlatTriangle(top, p0 + top, p1 + top, kUp);
    b.FlatTriangle(bottom, p1 + bottom, p0 + bottom, -kUp);
  }
  return std::move(b.mesh);
}

MeshData MakeSphere(float radius, int rings, int segments) {
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  Builder b;
  auto point = [&](int ring, int seg) {
    const float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);  // from +y
    const float phi = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
    return Vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const Vec3 a = point(r, s), c = point(r + 1, s + 1), d = point(r + 1, s), e = point(r, s + 1);
      b.Triangle(a * radius, e * radius, c * radius, a, e, c, Centroid(a, e, c));
      b.Triangle(a * radius, c * radius, d * radius, a, c, d, Centroid(a, c, d));
    }
  }
  return std::move(b.mesh);
}

MeshData MakeRamp(Vec3 size) {
  Builder b;
  const Vec3 h = size * 0.5f;
  // Bottom front, bottom back, top back corners on each side.
  const Vec3 lf(-h.x, -h.y, -h.z), lb(-h.x, -h.y, h.z), lt(-h.x, h.y, h.z);
  const Vec3 rf(h.x, -h.y, -h.z), rb(h.x, -h.y, h.z), rt(h.x, h.y, h.z);
  const Vec3 centre(0.0f, -h.y / 3.0f, h.z / 3.0f);  // inside the wedge
  auto out = [&](Vec3 a, Vec3 c) { return (a + c) * 0.5f - centre; };
  b.FlatQuad(lf, lb, rb, rf, -kUp);         // bottom
  b.FlatQuad(lb, lt, rt, rb, kForward);     // back
  b.FlatQuad(lf, lt, rt, rf, out(lf, rt));  // slope
  b.FlatTriangle(lf, lb, lt, -kRight);      // sides
  b.FlatTriangle(rf, rb, rt, kRight);
  return std::move(b.mesh);
}

}  // namespace engine::render
