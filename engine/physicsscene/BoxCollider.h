#pragma once
// A box collider: a box of `size` around `center`, in its object's frame and scale.
#include "engine/physicsscene/Collider.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};  // m, edge lengths along the object's x, y, z

  const char* TypeName() const override { return "BoxCollider"; }
  static void Reflect(TypeBuilder<BoxCollider>& t);

 private:
  void AppendShapes(const Vec3& scale, std::vector<physics::ColliderSettings>& out, std::string& error) const override;
  bool ShapeFieldsKept() const override { return keptSize_ == size; }
  void KeepShapeFields() override { keptSize_ = size; }

  Vec3 keptSize_{0.0f};
};

}  // namespace engine
