/*
 * Connects a wheel component to the simulated wheel that PhysicsService keeps for it. Settings()
 * packs the authored fields for the physics side, and wheel() finds the simulated wheel by id on
 * each call. The result getters go through wheel() and give defaults while there is none. The
 * wheel is registered in OnEnable and removed in OnDisable, so it is known to the service only
 * while enabled.
 */
#include "engine/physicsscene/WheelCollider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWheel.h"
#include "engine/physicsscene/Collider.h"
#include "engine/physicsscene/PhysicsFieldCodecs.h"
#include "engine/physicsscene/PhysicsIdSerial.h"
#include "engine/physicsscene/PhysicsService.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

WheelCollider::WheelCollider() : serial_(NextPhysicsSerial()) {}

// The inputs motorTorque, brakeTorque and steerAngle are not listed, so they are not among the
// reflected fields.
void WheelCollider::Reflect(TypeBuilder<WheelCollider>& t) {
  t.Field("mass", &WheelCollider::mass)
      .Field("radius", &WheelCollider::radius)
      .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance)
      .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
      .Field("center", &WheelCollider::center)
      .Field("suspensionSpring", &WheelCollider::suspensionSpring)
      .Field("forwardFriction", &WheelCollider::forwardFriction)
      .Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
}

// Copies the authored fields only; torque and steering inputs are not part of the result.
physics::WheelSettings WheelCollider::Settings() const {
  physics::WheelSettings s;
  s.radius = radius;
  s.mass = mass;
  s.dampingRate = wheelDampingRate;
  s.suspensionDistance = suspensionDistance;
  s.forceAppPointDistance = forceAppPointDistance;
  s.center = center;
  s.suspensionSpring = suspensionSpring;
  s.forwardFriction = forwardFriction;
  s.sidewaysFriction = sidewaysFriction;
  return s;
}

physics::PhysicsWheel* WheelCollider::wheel() const {
  if (!wheelId_.IsValid()) return nullptr;
  PhysicsService* service = PhysicsService::Find();
  return service ? service->world().Wheel(wheelId_) : nullptr;
}

Rigidbody* WheelCollider::attachedRigidbody() const { return Rigidbody::FindAbove(object()); }

float WheelCollider::rpm() const {
  const physics::PhysicsWheel* w = wheel();
  return w ? w->Rpm() : 0.0f;
}

bool WheelCollider::isGrounded() const {
  const physics::PhysicsWheel* w = wheel();
  // Contact state belongs to the last step, so a wheel whose body is disabled does not count as
  // grounded, whatever that state says.
  return w && w->Body().IsEnabled() && w->IsGrounded();
}

float WheelCollider::sprungMass() const {
  const physics::PhysicsWheel* w = wheel();
  return w ? w->State().sprungMass : 0.0f;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
  if (const physics::PhysicsWheel* w = wheel()) {
    position = w->WorldPosition();
    rotation = w->WorldRotation();
    return;
  }
  // With no simulated wheel the pose has neither steer nor spin, just the object's rotation at the
  // transformed center.
  position = transform().TransformPoint(center);
  rotation = transform().rotation();
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  // On false `hit` is left untouched. On true a wheel and the service both exist, which is why
  // neither is checked again below.
  if (!isGrounded()) return false;
  const physics::WheelContact& h = wheel()->State().contact;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.forwardDir = h.forwardDir;
  hit.sidewaysDir = h.sidewaysDir;
  hit.force = h.force;
  hit.forwardSlip = h.forwardSlip;
  hit.sidewaysSlip = h.sidewaysSlip;
  // Cleared first because the caller may reuse a `hit` that still names an earlier collider.
  hit.collider = nullptr;
  hit.tag = h.tag;
  // The tag stored with the contact stands unless the collider is found; then the object's present
  // tag replaces it.
  if (Collider* c = PhysicsService::Find()->FindCollider(h.colliderUserId)) {
    hit.collider = &c->object();
    hit.tag = c->object().tag();
  }
  return true;
}

void WheelCollider::OnEnable() { PhysicsService::Get().AddWheel(*this); }

void WheelCollider::OnDisable() {
  if (PhysicsService* service = PhysicsService::Find()) service->RemoveWheel(*this);
}

}  // namespace engine
