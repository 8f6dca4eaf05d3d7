#pragma once
// Registers the physics components with the document reader: "Rigidbody", "BoxCollider",
// "MeshCollider", "RampCollider" and "WheelCollider".
#include "engine/physicsscene/BoxCollider.h"
#include "engine/physicsscene/MeshCollider.h"
#include "engine/physicsscene/Physics.h"
#include "engine/physicsscene/PhysicsService.h"
#include "engine/physicsscene/RampCollider.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/physicsscene/WheelCollider.h"

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
