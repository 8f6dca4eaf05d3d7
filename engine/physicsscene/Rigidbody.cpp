/*
 * Game-facing access to a body that PhysicsService builds and owns. The component holds only an
 * id, and body() looks the body up on each call, so no pointer to it is kept here. Without a body,
 * reads fall back to pending velocities or the object's transform, and velocities that are set
 * wait in the pending fields. Awake registers the component, and OnDestroy takes it out again.
 */
#include "engine/physicsscene/Rigidbody.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physicsscene/PhysicsIdSerial.h"
#include "engine/physicsscene/PhysicsService.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

Rigidbody::Rigidbody() : serial_(NextPhysicsSerial()) {}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  t.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass)
      .Field("centerOfMass", &Rigidbody::centerOfMass);
}

Rigidbody* Rigidbody::FindAbove(const Object& object) {
  // The search starts at the object itself, so its own Rigidbody wins over one on a parent.
  for (const Object* o = &object; o; o = o->parent())
    if (Rigidbody* rb = o->GetComponent<Rigidbody>()) return rb;
  return nullptr;
}

physics::PhysicsBody* Rigidbody::body() const {
  if (!bodyId_.IsValid()) return nullptr;
  PhysicsService* service = PhysicsService::Find();
  return service ? service->world().Body(bodyId_) : nullptr;
}

Vec3 Rigidbody::velocity() const {
  // A waiting value comes first, so a caller reads back what it has just set even before a body
  // exists.
  if (pendingVelocity_) return *pendingVelocity_;
  const physics::PhysicsBody* b = body();
  return b ? b->Velocity() : Vec3{0.0f};
}

void Rigidbody::SetVelocity(const Vec3& v) {
  if (physics::PhysicsBody* b = body()) {
    b->SetVelocity(v);
    // Drops any older waiting value, which velocity() would otherwise return instead of the body's
    // own.
    pendingVelocity_.reset();
  } else {
    pendingVelocity_ = v;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (pendingAngularVelocity_) return *pendingAngularVelocity_;
  const physics::PhysicsBody* b = body();
  return b ? b->AngularVelocity() : Vec3{0.0f};
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (physics::PhysicsBody* b = body()) {
    b->SetAngularVelocity(w);
    pendingAngularVelocity_.reset();
  } else {
    pendingAngularVelocity_ = w;
  }
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  const physics::PhysicsBody* b = body();
  // Without a body the spin is ignored: every point gets the plain velocity.
  return b ? b->PointVelocity(worldPoint) : velocity();
}

Vec3 Rigidbody::position() const {
  const physics::PhysicsBody* b = body();
  return b ? b->Position() : transform().position();
}

Quat Rigidbody::rotation() const {
  const physics::PhysicsBody* b = body();
  return b ? b->Rotation() : transform().rotation();
}

Vec3 Rigidbody::worldCenterOfMass() const {
  const physics::PhysicsBody* b = body();
  // With no body to compute an automatic centre, the object's origin stands in for it.
  return b ? b->WorldCenterOfMass() : transform().TransformPoint(automaticCenterOfMass ? Vec3{0.0f} : centerOfMass);
}

void Rigidbody::Teleport(const Vec3& worldPosition, const Quat& worldRotation) {
  transform().SetPosition(worldPosition);
  transform().SetRotation(worldRotation);
  // Cancels moves asked for earlier, so that the next step does not carry the body off to an old
  // target.
  movePosition_.reset();
  moveRotation_.reset();
  if (physics::PhysicsBody* b = body()) {
    b->SetPose(worldPosition, worldRotation);
    // Find() needs no null check here, since body() returns a body only when the service exists.
    PhysicsService::Find()->NoteTeleport(*this);
  }
}

bool Rigidbody::IsSleeping() const {
  const physics::PhysicsBody* b = body();
  return b && b->IsSleeping();
}

void Rigidbody::WakeUp() {
  if (physics::PhysicsBody* b = body()) b->WakeUp();
}

void Rigidbody::Sleep() {
  if (physics::PhysicsBody* b = body()) b->Sleep();
}

void Rigidbody::Awake() { PhysicsService::Get().AddRigidbody(*this); }

// Registration was done in Awake, so enabling only flags the service; no body is built here.
void Rigidbody::OnEnable() { PhysicsService::Get().dirty_ = true; }

void Rigidbody::OnDisable() {
  if (PhysicsService* service = PhysicsService::Find()) service->DisableRigidbody(*this);
}

void Rigidbody::OnDestroy() {
  if (PhysicsService* service = PhysicsService::Find()) service->RemoveRigidbody(*this);
}

}  // namespace engine
