#pragma once
// A static wedge for slopes: its box of `size` around `center` is cut diagonally, so its floor is
// full and its top rises from the -z end (height 0) to the +z end (full height), like the ramp
// mesh the renderer draws. A 10 % slope is a ramp whose size.y is a tenth of its size.z.
#include <memory>

#include "engine/physicsscene/Collider.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

class RampCollider : public Collider {
 public:
  Vec3 size{1.0f};  // m: width (x), height at the high end (y), length (z)

  const char* TypeName() const override { return "RampCollider"; }
  static void Reflect(TypeBuilder<RampCollider>& t);

 private:
  void AppendShapes(const Vec3& scale, std::vector<physics::ColliderSettings>& out, std::string& error) const override;
  bool ShapeFieldsKept() const override { return keptSize_ == size; }
  void KeepShapeFields() override { keptSize_ = size; }
  bool CanMove() const override { return false; }

  Vec3 keptSize_{0.0f};
  mutable std::shared_ptr<const physics::TriangleMesh> cached_;
  mutable Vec3 cachedSize_{0.0f};
  mutable Vec3 cachedCenter_{0.0f};
};

}  // namespace engine
