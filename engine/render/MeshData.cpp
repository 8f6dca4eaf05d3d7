/*
 * Checks, measures and builds triangle meshes held as plain arrays. Validation throws at the first
 * broken rule, naming the mesh and the offending element, and the bounds give a box plus a sphere
 * around its centre. The flat builder unshares vertices so that each triangle can carry its own
 * normal.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::render {

void ValidateMesh(const MeshData& mesh, std::string_view name) {
  const std::string prefix = "mesh \"" + std::string(name) + "\": ";
  if (mesh.positions.empty()) throw RenderError(prefix + "has no vertices");
  if (mesh.normals.size() != mesh.positions.size()) {
    throw RenderError(prefix + "has " + std::to_string(mesh.normals.size()) + " normals for " +
                      std::to_string(mesh.positions.size()) + " vertices");
  }
  if (!mesh.uvs.empty() && mesh.uvs.size() != mesh.positions.size()) {
    throw RenderError(prefix + "has " + std::to_string(mesh.uvs.size()) + " texture coordinates for " +
                      std::to_string(mesh.positions.size()) + " vertices");
  }
  for (std::size_t i = 0; i < mesh.uvs.size(); ++i) {
    if (!std::isfinite(mesh.uvs[i].x) || !std::isfinite(mesh.uvs[i].y)) {
      throw RenderError(prefix + "texture coordinate " + std::to_string(i) + " is not a finite number");
    }
  }
  // Zero is a multiple of 3, so an empty index list needs its own test.
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
    throw RenderError(prefix + "index count " + std::to_string(mesh.indices.size()) + " is not a positive multiple of 3");
  }
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (mesh.indices[i] >= mesh.positions.size()) {
      throw RenderError(prefix + "index " + std::to_string(i) + " points at vertex " + std::to_string(mesh.indices[i]) +
                        " of " + std::to_string(mesh.positions.size()));
    }
  }
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3& p = mesh.positions[i];
    const Vec3& n = mesh.normals[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || !std::isfinite(n.x) ||
        !std::isfinite(n.y) || !std::isfinite(n.z)) {
      throw RenderError(prefix + "vertex " + std::to_string(i) + " is not a finite number");
    }
  }
}

MeshBounds ComputeBounds(const MeshData& mesh) {
  MeshBounds b;
  if (mesh.positions.empty()) return b;
  // Starts from a real vertex; starting from the zero defaults would pull the origin into the box
  // of a mesh that lies away from it.
  b.min = b.max = mesh.positions.front();
  for (const Vec3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  b.center = (b.min + b.max) * 0.5f;
  float r2 = 0.0f;
  // Compares squared distances and takes one root at the end. The sphere reaches the farthest
  // vertex, not the box corner: vertices at (±2, 0, 0) and (0, ±2, 0) give radius 2, though the
  // corners are about 2.83 away.
  for (const Vec3& p : mesh.positions) r2 = std::max(r2, glm::dot(p - b.center, p - b.center));
  b.radius = std::sqrt(r2);
  return b;
}

MeshData FlatMesh(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices) {
  MeshData mesh;
  mesh.positions.reserve(indices.size());
  mesh.normals.reserve(indices.size());
  mesh.indices.reserve(indices.size());
  // One or two leftover indices at the end are ignored, and an empty list gives an empty mesh.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (indices[t] >= positions.size() || indices[t + 1] >= positions.size() || indices[t + 2] >= positions.size()) {
      throw RenderError("flat mesh: triangle " + std::to_string(t / 3) + " points past the " +
                        std::to_string(positions.size()) + " positions");
    }
    const Vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
    // The order of the operands sets which side is the front: a = (0, 0, 0), b = (0, 0, 1), c =
    // (1, 0, 0) gives (0, 1, 0).
    const Vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    // A triangle without area has a zero cross product; dividing by its length would give NaN
    // normals, which ValidateMesh rejects.
    const Vec3 normal = length > 0.0f ? cross / length : kUp;
    for (const Vec3& p : {a, b, c}) {
      // Taken before the position is added, so it is the new vertex's own index; the indices
      // simply run 0, 1, 2 and on.
      mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
      mesh.positions.push_back(p);
      mesh.normals.push_back(normal);
    }
  }
  return mesh;
}

}  // namespace engine::render
