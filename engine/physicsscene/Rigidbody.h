#pragma once
// A rigid body on an object: the physics engine moves the object. Its colliders are the
// colliders on its object and on the descendants that have no Rigidbody of their own; its wheels
// are the WheelColliders found the same way. The authored settings are plain fields, read at
// every physics step, so the game may write them at any time. While the object is inactive the
// body is out of the world and keeps its velocity; moving the object's transform teleports it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

namespace physics {
class PhysicsBody;
}
class PhysicsService;

class Rigidbody : public Component {
 public:
  // Authored settings.
  float mass = 1.0f;            // kg, > 0
  float drag = 0.0f;            // linear drag (1/s): each step v *= max(0, 1 - drag * dt)
  float angularDrag = 0.05f;    // angular drag (1/s)
  bool isKinematic = false;     // moved only by its transform and MovePosition; pushes, is never pushed
  bool useGravity = true;
  bool automaticCenterOfMass = true;  // false: `centerOfMass` holds
  Vec3 centerOfMass{0.0f};      // m, in the body's frame (the object's position and rotation)

  const char* TypeName() const override { return "Rigidbody"; }
  static void Reflect(TypeBuilder<Rigidbody>& t);

  // Velocity of the centre of mass (m/s) and angular velocity (rad/s). Set while the body is out
  // of the world (inactive object, not yet stepped), they apply when it comes back.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& metresPerSecond);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& radiansPerSecond);
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;

  // The body's pose (the object's transform while there is no body).
  Vec3 position() const;
  Quat rotation() const;
  Vec3 worldCenterOfMass() const;
  void SetCenterOfMass(const Vec3& local) {
    centerOfMass = local;
    automaticCenterOfMass = false;
  }
  void ResetCenterOfMass() { automaticCenterOfMass = true; }

  // Moves at the next physics step: a kinematic body sweeps there (pushing what is in its way),
  // a dynamic one is put there.
  void MovePosition(const Vec3& worldPosition) { movePosition_ = worldPosition; }
  void MoveRotation(const Quat& worldRotation) { moveRotation_ = worldRotation; }
  // Puts object and body at a pose now; velocities are kept.
  void Teleport(const Vec3& worldPosition, const Quat& worldRotation);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  // The physics body, or none before the first step or when it could not be built.
  physics::BodyId bodyId() const { return bodyId_; }
  physics::PhysicsBody* body() const;
  std::uint64_t serial() const { return serial_; }

  // The Rigidbody on `object` or on its nearest ancestor that has one; none above: static.
  static Rigidbody* FindAbove(const Object& object);

  Rigidbody();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsService;

  std::uint64_t serial_ = 0;
  physics::BodyId bodyId_;
  std::optional<Vec3> pendingVelocity_;
  std::optional<Vec3> pendingAngularVelocity_;
  std::optional<Vec3> movePosition_;
  std::optional<Quat> moveRotation_;
  std::string lastError_;
};

}  // namespace engine
