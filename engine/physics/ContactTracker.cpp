/*
 * Compares the contacts of the step just done with the pairs remembered from the step before and
 * reports the differences as events. One pass over the manifolds gathers trigger overlaps and
 * solid touches into maps keyed by id pair, so a pair with several manifolds appears once. Each
 * map is then checked against the stored one and replaces it. Both event lists are rebuilt on
 * every call, so read them before the next.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBody.h"

namespace engine::physics {

namespace {

// A new contact between solids counts once the shapes actually meet; it then lasts while Bullet
// keeps any contact point (a small gap), so a resting contact does not flicker.
constexpr float kTouchStartDistance = 0.001f;  // m

BodyRef Ref(const PhysicsBody& body) { return BodyRef{body.Id(), body.UserId(), body.Layer()}; }

struct Touch {
  BodyRef a, b;
  float distance;
  Vec3 point, normal;
  float impulse;
};

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
  std::map<Key, Pair> overlaps;
  std::map<Key, Touch> touching;

  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const auto* bodyA = static_cast<const PhysicsBody*>(manifold->getBody0()->getUserPointer());
    const auto* bodyB = static_cast<const PhysicsBody*>(manifold->getBody1()->getUserPointer());
    if (bodyA == nullptr || bodyB == nullptr || bodyA == bodyB) continue;
    // Distance is negative when shapes penetrate, so the smallest is the deepest: of 0.002, -0.01
    // and -0.003 the second point is taken.
    int deepest = 0;
    for (int p = 1; p < points; ++p) {
      if (manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(deepest).getDistance()) deepest = p;
    }
    const btManifoldPoint& point = manifold->getContactPoint(deepest);
    const float distance = point.getDistance();
    float impulse = 0.0f;
    for (int p = 0; p < points; ++p) impulse += manifold->getContactPoint(p).getAppliedImpulse();

    if (bodyA->IsTrigger() != bodyB->IsTrigger()) {
      // An overlap needs real penetration; a point that only touches or lies across a gap doesn't
      // count for this manifold.
      if (distance >= 0.0f) continue;
      const PhysicsBody& trigger = bodyA->IsTrigger() ? *bodyA : *bodyB;
      const PhysicsBody& other = bodyA->IsTrigger() ? *bodyB : *bodyA;
      overlaps[Key{trigger.Id(), other.Id()}] = Pair{Ref(trigger), Ref(other)};
      continue;
    }
    // Two triggers report nothing about each other.
    if (bodyA->IsTrigger()) continue;
    if (bodyA->Motion() != MotionType::Dynamic && bodyB->Motion() != MotionType::Dynamic) continue;

    // Bullet's normal points from B towards A; keep that meaning for the pair in id order.
    Vec3 normal = ToVec3(point.m_normalWorldOnB);
    const Vec3 at = ToVec3(point.getPositionWorldOnB());
    const PhysicsBody* a = bodyA;
    const PhysicsBody* b = bodyB;
    // Ordering by id gives a pair the same key whichever way round Bullet lists it. Swapping the
    // bodies means the normal must be negated to keep pointing from b towards a.
    if (b->Id() < a->Id()) {
      std::swap(a, b);
      normal = -normal;
    }
    const Key key{a->Id(), b->Id()};
    auto found = touching.find(key);
    if (found == touching.end()) {
      touching[key] = Touch{Ref(*a), Ref(*b), distance, at, normal, impulse};
    } else {
      // Several manifolds of one pair (compound children): the deepest point, all the impulse.
      impulse += found->second.impulse;
      // The zero impulse is overwritten by the sum on the next line. Manifolds at -0.01 with
      // impulse 2 and -0.02 with impulse 3 leave the second one's point and normal, with impulse
      // 5.
      if (distance < found->second.distance) found->second = Touch{Ref(*a), Ref(*b), distance, at, normal, 0.0f};
      found->second.impulse = impulse;
    }
  }

  triggerEvents_.clear();
  for (const auto& [key, pair] : overlaps) {
    const bool known = triggers_.count(key) != 0;
    triggerEvents_.push_back(TriggerEvent{known ? TriggerEventKind::Stay : TriggerEventKind::Enter, pair.first, pair.second});
  }
  // Exits use the refs stored last step, since a removed body no longer has a manifold to read
  // them from.
  for (const auto& [key, pair] : triggers_) {
    if (overlaps.count(key) == 0) triggerEvents_.push_back(TriggerEvent{TriggerEventKind::Exit, pair.first, pair.second});
  }
  triggers_ = std::move(overlaps);

  collisionEvents_.clear();
  std::map<Key, Pair> nowTouching;
  for (const auto& [key, touch] : touching) {
    const bool known = touches_.count(key) != 0;
    // The distance limit applies only to new pairs. At 0.005 m a new pair is neither reported nor
    // stored, so it is tested again next step, while a known pair stays in touch without an event.
    if (!known && touch.distance > kTouchStartDistance) continue;
    nowTouching[key] = Pair{touch.a, touch.b};
    if (!known) {
      collisionEvents_.push_back(
          CollisionEvent{CollisionEventKind::Enter, touch.a, touch.b, touch.point, touch.normal, touch.impulse});
    }
  }
  // A known pair ends only when no manifold with contact points yields it any more, which also
  // covers bodies taken out of the world.
  for (const auto& [key, pair] : touches_) {
    if (nowTouching.count(key) == 0) {
      collisionEvents_.push_back(CollisionEvent{CollisionEventKind::Exit, pair.first, pair.second, {}, {}, 0.0f});
    }
  }
  touches_ = std::move(nowTouching);
}

}  // namespace engine::physics
