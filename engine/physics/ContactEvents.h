#pragma once
// What one physics step reports about overlaps and contacts. Each event names both bodies by id
// and by the caller's ids, so the events stay meaningful even after a body was removed.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsIds.h"

namespace engine::physics {

struct BodyRef {
  BodyId id;
  std::uint64_t userId = 0;
  int layer = 0;
};

enum class TriggerEventKind {
  Enter,  // first step of an overlap
  Stay,   // each later step while the overlap lasts (sleeping bodies included)
  Exit,   // the step the overlap ended, or the step after either body was removed or disabled
};

// One event per (trigger body, other body) pair and step, however many colliders each has.
struct TriggerEvent {
  TriggerEventKind kind = TriggerEventKind::Enter;
  BodyRef trigger;
  BodyRef other;
};

enum class CollisionEventKind {
  Enter,  // two solid bodies started touching (at least one of them dynamic)
  Exit,   // they stopped touching, or one was removed or disabled
};

struct CollisionEvent {
  CollisionEventKind kind = CollisionEventKind::Enter;
  BodyRef a;                    // the pair in id order
  BodyRef b;
  Vec3 point{0.0f};             // world contact point on b (m); zero for Exit
  Vec3 normal{0.0f};            // world contact normal from b towards a; zero for Exit
  float impulse = 0.0f;         // contact impulse of the first step (N·s), a measure of the hit; zero for Exit
};

}  // namespace engine::physics
