#pragma once
// A body in the physics world: static, kinematic or dynamic, solid or a trigger, made of one or
// more colliders. The world owns it (PhysicsWorld::CreateBody); callers keep its BodyId and look
// it up with PhysicsWorld::Body, which answers none once the body is gone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/PhysicsIds.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;
class btStridingMeshInterface;

namespace engine::physics {

class PhysicsWorld;
class PhysicsWheel;

class PhysicsBody {
 public:
  // Used by PhysicsWorld::CreateBody; throws PhysicsError on bad settings.
  PhysicsBody(PhysicsWorld& world, BodyId id, const BodySettings& settings);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  BodyId Id() const { return id_; }
  MotionType Motion() const { return motion_; }
  bool IsTrigger() const { return isTrigger_; }
  std::uint64_t UserId() const { return userId_; }

  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // A disabled body is out of the world (no contacts, rays, triggers or wheels) and keeps its state.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Pose of the body's origin (not of its centre of mass).
  Vec3 Position() const;
  Quat Rotation() const;
  // Teleports: velocities are kept, a sleeping body wakes, its wheels forget their contact.
  void SetPose(Vec3 position, Quat rotation);
  void SetPosition(Vec3 position) { SetPose(position, Rotation()); }
  void SetRotation(Quat rotation) { SetPose(Position(), rotation); }
  Vec3 TransformPoint(Vec3 localPoint) const;        // body frame -> world
  Vec3 TransformDirection(Vec3 localDirection) const;  // body frame -> world

  // Velocity of the centre of mass (m/s) and angular velocity (rad/s). Zero for static bodies;
  // a kinematic body moves by the velocity it is given.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 metresPerSecond);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 radiansPerSecond);
  Vec3 PointVelocity(Vec3 worldPoint) const;

  float Mass() const { return mass_; }
  void SetMass(float kilograms);  // dynamic bodies, > 0
  float Drag() const { return drag_; }
  void SetDrag(float perSecond);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float perSecond);

  Vec3 CenterOfMass() const { return centerOfMass_; }  // body frame (m)
  void SetCenterOfMass(Vec3 localPoint);
  void ResetCenterOfMass();  // back to the volume-weighted centre of the boxes
  Vec3 WorldCenterOfMass() const;

  bool IsSleeping() const;  // dynamic bodies only; others answer false
  void WakeUp();
  void Sleep();  // stops the body now; contacts with awake bodies wake it again

  std::size_t ColliderCount() const { return colliders_.size(); }
  const ColliderSettings& Collider(std::size_t index) const { return colliders_.at(index); }

 private:
  friend class PhysicsWorld;
  friend class WheelSolver;
  friend class RayCaster;
  friend class ContactTracker;
  friend class PhysicsWheel;

  void BuildShapes();
  void BuildObjects(const BodySettings& settings);
  void AddToWorld();
  void RemoveFromWorld();
  void RefreshProxies();
  void ApplyMassProperties();
  Vec3 DefaultCenterOfMass() const;
  Vec3 ComputeInertia() const;
  void ApplyDrag(float dt);
  void IntegrateKinematic(float dt);
  void GetAabb(Vec3& min, Vec3& max) const;
  btRigidBody& Main() const { return *objects_.front(); }

  PhysicsWorld* world_;
  BodyId id_;
  MotionType motion_;
  bool isTrigger_;
  std::uint64_t userId_;
  int layer_;
  bool enabled_ = false;
  bool inWorld_ = false;
  float mass_;
  float drag_;
  float angularDrag_;
  float friction_;
  float restitution_;
  bool explicitCenterOfMass_ = false;
  Vec3 centerOfMass_{0.0f};
  Vec3 pivotPosition_{0.0f};  // static bodies keep their pose here (several Bullet objects)
  Quat pivotRotation_ = QuatIdentity();
  Vec3 kinematicVelocity_{0.0f};
  Vec3 kinematicAngularVelocity_{0.0f};

  std::vector<ColliderSettings> colliders_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;           // one per collider
  std::vector<std::unique_ptr<btStridingMeshInterface>> meshData_;  // views of the meshes' arrays
  std::unique_ptr<btCompoundShape> compound_;                       // kinematic and dynamic bodies
  // Dynamic and kinematic bodies: one object of the compound. Static bodies: one per collider.
  std::vector<std::unique_ptr<btRigidBody>> objects_;
  std::vector<PhysicsWheel*> wheels_;  // owned by the world
};

}  // namespace engine::physics
