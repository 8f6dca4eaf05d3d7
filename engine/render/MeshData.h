#pragma once
// Triangle meshes as vertex arrays. Triangles wind clockwise seen from their front, the
// left-handed convention, so a face normal is normalize(cross(b - a, c - a)).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine::render {

struct MeshData {
  std::vector<Vec3> positions;        // m, in the mesh's own frame
  std::vector<Vec3> normals;          // unit length, one per position
  std::vector<std::uint32_t> indices; // three per triangle
  // Texture coordinates, one per position, (0, 0) the image's top-left; empty for a mesh that
  // is never textured (it then keeps the smaller vertex layout).
  std::vector<Vec2> uvs;
};

struct MeshBounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 center{0.0f};   // of the box
  float radius = 0.0f; // sphere around `center` holding every vertex
};

// Throws RenderError naming `name` when the arrays do not make a mesh (sizes, indices, NaNs).
void ValidateMesh(const MeshData& mesh, std::string_view name);
MeshBounds ComputeBounds(const MeshData& mesh);

// A mesh from positions and triangle indices with flat shading: every triangle gets its own
// three vertices carrying its face normal.
MeshData FlatMesh(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices);

}  // namespace engine::render
