/*
 * Builds one triangle mesh from the authored triangles and box faces, bakes centre and scale into
 * it, and keeps it for reuse. AppendShapes compares the authored fields with copies taken at the
 * last successful build: a difference runs BuildMesh again, a match hands out the same shared
 * mesh. ShapeFieldsKept reads those same copies, so they must change only together with the mesh.
 */
#include "engine/physicsscene/MeshCollider.h"

#include <array>
#include <string>

#include "engine/physicsscene/PhysicsFieldCodecs.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
  ReflectCommon(t);
  t.Field("vertices", &MeshCollider::vertices)
      .Field("indices", &MeshCollider::indices)
      .Field("boxes", &MeshCollider::boxes);
}

void AppendBoxTriangles(const MeshBox& box, physics::TriangleMesh& mesh) {
  const Vec3 h = box.size * 0.5f;
  // Corner numbers are relative to this box: with 10 vertices already in the mesh, corner 3
  // becomes vertex 13.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    mesh.vertices.push_back(box.center + box.rotation * corner);
  }
  // Two triangles per face; the corner index bits are x, y, z.
  static constexpr std::array<std::uint32_t, 36> kFaces = {
      0, 2, 3, 0, 3, 1,  // -z
      4, 5, 7, 4, 7, 6,  // +z
      0, 1, 5, 0, 5, 4,  // -y
      2, 6, 7, 2, 7, 3,  // +y
      0, 4, 6, 0, 6, 2,  // -x
      1, 3, 7, 1, 7, 5,  // +x
  };
  for (std::uint32_t i : kFaces) mesh.indices.push_back(base + i);
}

std::shared_ptr<const physics::TriangleMesh> MeshCollider::BuildMesh(std::string& error) const {
  auto mesh = std::make_shared<physics::TriangleMesh>();
  if (indices.size() % 3 != 0) {
    error = "mesh indices must come in threes, found " + std::to_string(indices.size());
    return nullptr;
  }
  // The authored vertices go in first so that the authored indices stay valid; box corners follow
  // them.
  mesh->vertices = vertices;
  for (int i : indices) {
    if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
      error = "mesh index " + std::to_string(i) + " is outside the " + std::to_string(vertices.size()) + " vertices";
      return nullptr;
    }
    mesh->indices.push_back(static_cast<std::uint32_t>(i));
  }
  for (const MeshBox& box : boxes) AppendBoxTriangles(box, *mesh);
  if (mesh->indices.empty()) {
    error = "a mesh collider needs triangles or boxes";
    return nullptr;
  }
  return mesh;
}

void MeshCollider::AppendShapes(const Vec3& scale, std::vector<physics::ColliderSettings>& out, std::string& error) const {
  if (!cached_ || cachedScale_ != scale || cachedCenter_ != center || cachedVertices_ != vertices ||
      cachedIndices_ != indices || cachedBoxes_ != boxes) {
    // Dropped before the build, so that after a failure even a return to the old field values
    // builds again.
    cached_.reset();
    std::shared_ptr<const physics::TriangleMesh> built = BuildMesh(error);
    if (!built) return;
    // Bake the centre and the object's scale into the vertices: the body frame has no scale.
    auto scaled = std::make_shared<physics::TriangleMesh>(*built);
    // The centre is in the unscaled object frame, so it is added first: 1 with centre 2 and scale
    // 3 gives 9.
    for (Vec3& v : scaled->vertices) v = (v + center) * scale;
    cached_ = std::move(scaled);
    cachedScale_ = scale;
    cachedCenter_ = center;
    cachedVertices_ = vertices;
    cachedIndices_ = indices;
    cachedBoxes_ = boxes;
  }
  out.push_back(physics::ColliderSettings::MakeMesh(cached_));
}

}  // namespace engine
