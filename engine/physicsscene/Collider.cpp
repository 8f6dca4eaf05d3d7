/*
 * Registers a collider with PhysicsService while it is enabled, and numbers colliders from a
 * shared counter that starts at 1.
 */
#include "engine/physicsscene/Collider.h"

#include "engine/physicsscene/PhysicsIdSerial.h"
#include "engine/physicsscene/PhysicsService.h"
#include "engine/physicsscene/Rigidbody.h"

namespace engine {

std::uint64_t NextPhysicsSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

Collider::Collider() : serial_(NextPhysicsSerial()) {}

Rigidbody* Collider::attachedRigidbody() const { return Rigidbody::FindAbove(object()); }

void Collider::OnEnable() { PhysicsService::Get().AddCollider(*this); }

void Collider::OnDisable() {
  // With no service left there is nothing to leave.
  if (PhysicsService* service = PhysicsService::Find()) service->RemoveCollider(*this);
}

}  // namespace engine
