#pragma once
// The base of every collider component. A collider joins the body of the nearest Rigidbody on
// its object or above it (one compound body, moving as one); a collider with no Rigidbody above
// it is a static body of its own. A trigger reports overlaps and pushes nothing; a trigger under
// a Rigidbody travels with that body. The body's layer is its object's layer; ray hits report the
// collider's object and that object's tag.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/ColliderSettings.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

class Rigidbody;
class PhysicsService;

class Collider : public PassiveComponent {
 public:
  // Authored settings.
  bool isTrigger = false;
  Vec3 center{0.0f};  // m, shape centre (or origin) in the object's own frame

  // The Rigidbody whose body this collider belongs to, or none for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The physics body holding this collider now (invalid while it has none).
  physics::BodyId bodyId() const { return bodyId_; }
  std::uint64_t serial() const { return serial_; }

  // The fields every collider has, for the Reflect of each collider type.
  template <class T>
  static void ReflectCommon(TypeBuilder<T>& t) {
    t.Field("center", static_cast<Vec3 T::*>(&Collider::center));
    t.Field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger));
  }

 protected:
  Collider();
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsService;

  // The shapes of this collider in its object's own frame, stretched by `scale`; empty and an
  // error in `error` when the authored data cannot make a shape.
  virtual void AppendShapes(const Vec3& scale, std::vector<physics::ColliderSettings>& out, std::string& error) const = 0;
  // Triangle shapes can only be static.
  virtual bool CanMove() const { return true; }
  // Whether the fields of the collider type that AppendShapes reads (beyond `center`) still
  // hold what KeepShapeFields saw; they are plain fields anyone may write.
  virtual bool ShapeFieldsKept() const = 0;
  virtual void KeepShapeFields() = 0;

  std::uint64_t serial_ = 0;
  physics::BodyId bodyId_;
  std::string lastError_;  // logged once until it changes
  std::uint64_t wantedInSync_ = 0;  // the last Sync that wanted a static or carried body for it

  // The Rigidbody found above, kept while the object's world pose (which changes with any
  // parenting above it) and the set of awake Rigidbodies stay the same.
  bool ownerKnown_ = false;
  bool ownerWasFound_ = false;
  Handle<Rigidbody> owner_;
  std::uint64_t ownerPoseSerial_ = 0;
  std::uint64_t ownerRigidbodies_ = 0;

  // Set when this collider was last synced as a static body without fault: while its world
  // pose, the awake Rigidbodies (so none is above it still), its layer, trigger flag and shape
  // fields stay as they were then, its body is in line.
  struct StaticInLine {
    bool valid = false;
    std::uint64_t poseSerial = 0;
    std::uint64_t rigidbodies = 0;
    int layer = 0;
    bool isTrigger = false;
    Vec3 center{0.0f};
  } staticInLine_;
};

}  // namespace engine
