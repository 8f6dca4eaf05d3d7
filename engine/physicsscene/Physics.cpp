/*
 * Answers ray casts in terms of components and forwards the static Physics calls to
 * PhysicsService. A cast first syncs the bodies if they are marked dirty, then runs in a loop: a
 * hit on a trigger carried by the ignored Rigidbody moves the origin past that trigger, using
 * ExitDistance, and casts again. The first other hit is translated into a RaycastHit, with its
 * distance measured from the caller's origin.
 */
#include "engine/physicsscene/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/RayCast.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physicsscene/Collider.h"
#include "engine/physicsscene/PhysicsService.h"
#include "engine/physicsscene/Rigidbody.h"

namespace engine {

namespace {

// How far along the ray (from `origin`) it leaves the boxes of `body` that it enters at `enter`.
float ExitDistance(const physics::PhysicsBody& body, const Vec3& origin, const Vec3& dir, float enter) {
  float exit = enter;
  for (std::size_t i = 0; i < body.ColliderCount(); ++i) {
    const physics::ColliderSettings& c = body.Collider(i);
    if (c.shape != physics::ColliderShape::Box) continue;
    const Quat rotation = body.Rotation() * c.localRotation;
    const Quat toLocal = glm::inverse(rotation);
    const Vec3 o = toLocal * (origin - body.TransformPoint(c.localPosition));
    const Vec3 d = toLocal * dir;
    const Vec3 half = c.size * 0.5f;
    // The ray is inside all slabs tested so far between t0 and t1. With half 1, origin -3 and
    // direction +1 on an axis, that is 2 to 4.
    float t0 = -physics::kUnboundedRay, t1 = physics::kUnboundedRay;
    for (int axis = 0; axis < 3; ++axis) {
      if (std::fabs(d[axis]) < 1e-9f) {
        // A ray parallel to this slab and outside it misses the box; a negative t1 fails the final
        // test for any `enter` of zero or more.
        if (std::fabs(o[axis]) > half[axis]) t1 = -1.0f;
        continue;
      }
      float a = (-half[axis] - o[axis]) / d[axis];
      float b = (half[axis] - o[axis]) / d[axis];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    // Only boxes the ray is already in at `enter` count, give or take 0.001 on entry; of
    // overlapping ones the farthest exit wins. A box further along is left to a later cast.
    if (t0 <= t1 && t0 <= enter + 1e-3f && t1 >= enter) exit = std::max(exit, t1);
  }
  return exit;
}

}  // namespace

std::optional<RaycastHit> PhysicsService::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                  std::uint32_t layerMask, bool hitTriggers, const Rigidbody* ignore) {
  if (dirty_) Sync();
  const float norm = glm::length(direction);
  // Refuses a zero, NaN or infinite direction before dividing by its length.
  if (!(norm > 0.0f) || !std::isfinite(norm)) return std::nullopt;
  const Vec3 dir = direction / norm;
  float remaining = std::isfinite(maxDistance) ? std::min(maxDistance, physics::kUnboundedRay) : physics::kUnboundedRay;
  float travelled = 0.0f;
  physics::RayCastQuery query;
  query.direction = dir;
  query.layerMask = layerMask;
  query.hitTriggers = hitTriggers;
  query.ignoreBody = ignore ? ignore->bodyId() : physics::BodyId{};
  query.origin = origin;
  // The ignored body's own triggers are separate bodies: step past them and cast on.
  for (int pass = 0; pass < 16 && remaining > 0.0f; ++pass) {
    query.maxDistance = remaining;
    const std::optional<physics::RayCastHit> hit = world_.RayCast(query);
    if (!hit) return std::nullopt;
    const Entry* e = FindEntry(hit->bodyUserId);
    if (ignore && e && e->kind == EntryKind::CarriedTrigger && e->rigidbody.Get() == ignore) {
      const physics::PhysicsBody* trigger = world_.Body(hit->body);
      const float skip = (trigger ? ExitDistance(*trigger, query.origin, dir, hit->distance) : hit->distance) + 1e-4f;
      // These three move together: after a skip of 2 out of 10, 8 remain, and a hit 3 further on
      // is reported at 5.
      query.origin += dir * skip;
      travelled += skip;
      remaining -= skip;
      continue;
    }
    RaycastHit out;
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = travelled + hit->distance;
    out.isTrigger = hit->isTrigger;
    out.tag = hit->tag;
    // The object's current tag replaces the one stored with the hit, which stays only when no
    // collider is found.
    if (Collider* c = FindCollider(hit->colliderUserId)) {
      out.colliderComponent = c;
      out.collider = &c->object();
      out.tag = c->object().tag();
    }
    if (e && e->kind != EntryKind::StaticCollider) out.rigidbody = e->rigidbody.Get();
    return out;
  }
  return std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           std::uint32_t layerMask, bool hitTriggers, const Rigidbody* ignore) {
  return PhysicsService::Get().Raycast(origin, direction, maxDistance, layerMask, hitTriggers, ignore);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The layer table stores which pairs collide, so the flag is inverted here and in the getter.
  PhysicsService::Get().world().SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return !PhysicsService::Get().world().Layers().Collides(a, b); }

Vec3 Physics::gravity() { return PhysicsService::Get().world().Gravity(); }

void Physics::SetGravity(const Vec3& g) { PhysicsService::Get().world().SetGravity(g); }

}  // namespace engine
