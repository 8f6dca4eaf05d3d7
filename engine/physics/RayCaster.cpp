#include "engine/physics/RayCaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics {

namespace {

class NearestCallback : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestCallback(const RayCaster::Filter& filter) : filter_(filter) {
    // The default convex ray test stops iterating within centimetres on large boxes; the GJK
    // cast is exact enough for suspension rays.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* body = static_cast<const RigidBody*>(object->getUserPointer());
    if (body == nullptr || body == filter_.ignore) return false;
    if (body->IsTrigger() && !filter_.hitTriggers) return false;
    return (filter_.layerMask & LayerBit(body->Layer())) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Static bodies keep one object per collider (its index in the user index); a compound
    // reports its child through the shape info.
    collider = m_collisionObject->getUserIndex();
    if (collider < 0) {
      collider = (result.m_localShapeInfo != nullptr && result.m_localShapeInfo->m_shapePart == -1)
                     ? result.m_localShapeInfo->m_triangleIndex
                     : 0;
    }
    return m_closestHitFraction;
  }

  btVector3 normal{0, 0, 0};
  int collider = 0;

 private:
  const RayCaster::Filter& filter_;
};

}  // namespace

bool RayCaster::Cast(const btCollisionWorld& world, const btVector3& from, const btVector3& to, float length,
                     const Filter& filter, RayCastHit& hit, const RigidBody** hitBody) {
  NearestCallback callback(filter);
  world.rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  const auto* body = static_cast<const RigidBody*>(callback.m_collisionObject->getUserPointer());
  const float fraction = callback.m_closestHitFraction;
  hit.point = ToVec3(from.lerp(to, fraction));
  btVector3 normal = callback.normal.normalized();
  if (normal.dot(to - from) > 0.0f) normal = -normal;  // facing the ray, whichever side of a triangle was hit
  hit.normal = ToVec3(normal);
  hit.distance = fraction * length;
  hit.body = body->Id();
  hit.collider = callback.collider;
  hit.bodyUserId = body->UserId();
  if (callback.collider >= 0 && static_cast<std::size_t>(callback.collider) < body->ColliderCount()) {
    const ColliderSettings& collider = body->Collider(static_cast<std::size_t>(callback.collider));
    hit.colliderUserId = collider.userId;
    hit.tag = collider.tag;
  } else {
    hit.colliderUserId = 0;
    hit.tag.clear();
  }
  hit.layer = body->Layer();
  hit.isTrigger = body->IsTrigger();
  if (hitBody != nullptr) *hitBody = body;
  return true;
}

}  // namespace engine::physics
