#pragma once
// A static triangle-mesh collider for roads, kerbs and ground pieces: the triangles of `vertices`
// and `indices`, plus the faces of every box in `boxes`, in its object's frame and scale. A mesh
// collider under a Rigidbody is left out of that body (meshes cannot move) with a warning.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physicsscene/Collider.h"
#include "engine/physicsscene/MeshBox.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::vector<Vec3> vertices;      // m
  std::vector<int> indices;        // three per triangle, into `vertices`
  std::vector<MeshBox> boxes;      // each adds its twelve triangles

  const char* TypeName() const override { return "MeshCollider"; }
  static void Reflect(TypeBuilder<MeshCollider>& t);

  // The triangles the collider is made of, in its object's frame before scale.
  std::shared_ptr<const physics::TriangleMesh> BuildMesh(std::string& error) const;

 private:
  void AppendShapes(const Vec3& scale, std::vector<physics::ColliderSettings>& out, std::string& error) const override;
  bool CanMove() const override { return false; }
  // The mesh cache already keeps copies of the fields from the last AppendShapes.
  bool ShapeFieldsKept() const override {
    return cachedVertices_ == vertices && cachedIndices_ == indices && cachedBoxes_ == boxes;
  }
  void KeepShapeFields() override {}

  // The last mesh built, reused while the authored data and scale stay the same.
  mutable std::shared_ptr<const physics::TriangleMesh> cached_;
  mutable std::vector<Vec3> cachedVertices_;
  mutable std::vector<int> cachedIndices_;
  mutable std::vector<MeshBox> cachedBoxes_;
  mutable Vec3 cachedScale_{0.0f};
  mutable Vec3 cachedCenter_{0.0f};
};

// Appends the twelve triangles of a box to a mesh.
void AppendBoxTriangles(const MeshBox& box, physics::TriangleMesh& mesh);

}  // namespace engine
