#include "engine/physics/RayCaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBody.h"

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
    const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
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

// Where a ray (from + t (to - from), t in [0, 1]) meets a box of half extents `half` placed at
// `pose`: exact, where the convex cast misses thin boxes now and then. A ray that starts inside
// meets it at once, as the convex cast does.
bool RayMeetsBox(const btVector3& from, const btVector3& to, const btTransform& pose, const btVector3& half,
                 btScalar& fraction, btVector3& normal) {
  const btTransform toLocal = pose.inverse();
  const btVector3 o = toLocal * from;
  const btVector3 d = toLocal.getBasis() * (to - from);
  btScalar t0 = 0.0, t1 = 1.0;
  int axisIn = -1;
  btScalar signIn = 0.0;
  for (int axis = 0; axis < 3; ++axis) {
    if (btFabs(d[axis]) < btScalar(1e-12)) {
      if (btFabs(o[axis]) > half[axis]) return false;
      continue;
    }
    btScalar a = (-half[axis] - o[axis]) / d[axis];
    btScalar b = (half[axis] - o[axis]) / d[axis];
    btScalar side = -1.0;  // entering through the face on the negative side
    if (a > b) {
      std::swap(a, b);
      side = 1.0;
    }
    if (a > t0) {
      t0 = a;
      axisIn = axis;
      signIn = side;
    }
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  fraction = t0;
  btVector3 local(0, 0, 0);
  if (axisIn >= 0) local[axisIn] = signIn;
  else local = -d.normalized();
  normal = pose.getBasis() * local;
  return true;
}

// Every collision object whose bounds the ray crosses, tested for the nearest hit: boxes
// exactly, every other shape by Bullet's own ray test.
class BoxExactRay : public btBroadphaseRayCallback {
 public:
  BoxExactRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
      : from_(from), to_(to), result_(result) {
    const btVector3 dir = (to - from).normalized();
    m_rayDirectionInverse[0] = dir[0] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[0];
    m_rayDirectionInverse[1] = dir[1] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[1];
    m_rayDirectionInverse[2] = dir[2] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[2];
    m_signs[0] = m_rayDirectionInverse[0] < 0.0;
    m_signs[1] = m_rayDirectionInverse[1] < 0.0;
    m_signs[2] = m_rayDirectionInverse[2] < 0.0;
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result_.m_closestHitFraction == btScalar(0.0)) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      Box(object, static_cast<const btBoxShape*>(shape), pose, nullptr);
    } else if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE && AllBoxes(static_cast<const btCompoundShape*>(shape))) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        btCollisionWorld::LocalShapeInfo part;
        part.m_shapePart = -1;
        part.m_triangleIndex = i;
        Box(object, static_cast<const btBoxShape*>(compound->getChildShape(i)), pose * compound->getChildTransform(i),
            &part);
      }
    } else {
      btTransform fromPose, toPose;
      fromPose.setIdentity();
      toPose.setIdentity();
      fromPose.setOrigin(from_);
      toPose.setOrigin(to_);
      btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape, pose, result_);
    }
    return true;
  }

 private:
  static bool AllBoxes(const btCompoundShape* compound) {
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    return true;
  }
  void Box(const btCollisionObject* object, const btBoxShape* box, const btTransform& pose,
           btCollisionWorld::LocalShapeInfo* part) {
    btScalar fraction = 0.0;
    btVector3 normal;
    if (!RayMeetsBox(from_, to_, pose, box->getHalfExtentsWithMargin(), fraction, normal)) return;
    if (fraction > result_.m_closestHitFraction) return;
    btCollisionWorld::LocalRayResult hit(object, part, normal, fraction);
    result_.addSingleResult(hit, true);
  }

  btVector3 from_, to_;
  btCollisionWorld::RayResultCallback& result_;
};

}  // namespace

bool RayCaster::Cast(const btCollisionWorld& world, const btVector3& from, const btVector3& to, float length,
                     const Filter& filter, RayCastHit& hit, const PhysicsBody** hitBody) {
  NearestCallback callback(filter);
  BoxExactRay objects(from, to, callback);
  // The broadphase walk changes nothing in the world; Bullet just does not declare it const.
  const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, to, objects);
  if (!callback.hasHit()) return false;
  const auto* body = static_cast<const PhysicsBody*>(callback.m_collisionObject->getUserPointer());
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
