#pragma once
// The physics world: bodies, wheels, the layer matrix, ray casts and the events of each step.
// Frame: left-handed, y up, +z forward, +x right; metres, kilograms, seconds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/WheelSettings.h"

class btDiscreteDynamicsWorld;

namespace engine::physics {

class PhysicsBody;
class PhysicsWheel;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Bodies. CreateBody throws PhysicsError on bad settings; RemoveBody ignores a stale id.
  BodyId CreateBody(const BodySettings& settings);
  void RemoveBody(BodyId id);
  PhysicsBody* Body(BodyId id);
  const PhysicsBody* Body(BodyId id) const;
  std::size_t BodyCount() const;

  // Wheels on dynamic bodies; removing a body removes its wheels.
  WheelId CreateWheel(BodyId body, Vec3 localPosition, const WheelSettings& settings);
  void RemoveWheel(WheelId id);
  PhysicsWheel* Wheel(WheelId id);
  const PhysicsWheel* Wheel(WheelId id) const;

  // Advances exactly one step of dt seconds: drag, wheels, the rigid-body simulation, then the
  // step's trigger and collision events.
  void Step(float dt = Time::kFixedDeltaTime);
  std::uint64_t StepCount() const { return stepCount_; }
  double Time() const { return time_; }  // simulated seconds

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 metresPerSecondSquared);

  const LayerMatrix& Layers() const { return layers_; }
  void SetLayerCollision(int a, int b, bool collide);

  // The nearest hit along the ray, or none.
  std::optional<RayCastHit> RayCast(const RayCastQuery& query) const;

  // Events of the last step, valid until the next one.
  const std::vector<TriggerEvent>& TriggerEvents() const;
  const std::vector<CollisionEvent>& CollisionEvents() const;

 private:
  friend class PhysicsBody;
  struct Impl;

  btDiscreteDynamicsWorld& Dynamics() const;
  void WakeBodiesNear(Vec3 min, Vec3 max);
  void MarkAabbsStale() { aabbsStale_ = true; }
  void UpdateAabbs() const;

  std::unique_ptr<Impl> impl_;
  LayerMatrix layers_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::uint64_t stepCount_ = 0;
  double time_ = 0.0;
  mutable bool aabbsStale_ = true;
};

}  // namespace engine::physics
