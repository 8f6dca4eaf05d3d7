/*
 * Fills the shared component registry with five physics classes, each under the name a document
 * must use to ask for it.
 */
#include "engine/physicsscene/PhysicsComponents.h"

#include "engine/serial/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  r.Register<Rigidbody>("Rigidbody");
  r.Register<BoxCollider>("BoxCollider");
  r.Register<MeshCollider>("MeshCollider");
  r.Register<RampCollider>("RampCollider");
  r.Register<WheelCollider>("WheelCollider");
}

}  // namespace engine
