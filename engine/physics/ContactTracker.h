#pragma once
// Turns Bullet's contact manifolds into per-pair trigger and collision events (internal).
#include <map>
#include <vector>

#include "engine/physics/ContactEvents.h"

class btDispatcher;

namespace engine::physics {

class ContactTracker {
 public:
  // Reads the manifolds after a step and produces that step's events.
  void Update(btDispatcher& dispatcher);

  const std::vector<TriggerEvent>& TriggerEvents() const { return triggerEvents_; }
  const std::vector<CollisionEvent>& CollisionEvents() const { return collisionEvents_; }

 private:
  struct Key {
    BodyId a;
    BodyId b;
    auto operator<=>(const Key&) const = default;
  };
  struct Pair {
    BodyRef first;   // the trigger, or the lower id of two solids
    BodyRef second;
  };

  std::map<Key, Pair> triggers_;  // overlapping after the last step
  std::map<Key, Pair> touches_;   // touching after the last step
  std::vector<TriggerEvent> triggerEvents_;
  std::vector<CollisionEvent> collisionEvents_;
};

}  // namespace engine::physics
