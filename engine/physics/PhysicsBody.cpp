/*
 * Builds the Bullet shapes and rigid bodies behind one physics body and converts between the
 * body's own origin and Bullet's, which sits at the centre of mass. Static bodies hold one object
 * per collider and answer pose queries from the stored pivot. Kinematic and dynamic bodies hold
 * one object over a compound whose children are shifted by the centre of mass, so moving that
 * centre means shifting the children, recomputing inertia and placing the object again. World
 * membership goes through SetEnabled, while ApplyDrag and IntegrateKinematic do the time-dependent
 * work for dynamic and kinematic bodies respectively.
 */
#include "engine/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsError.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWheel.h"

namespace engine::physics {

namespace {

std::string Name(BodyId id) { return "body " + std::to_string(id.index); }

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void CheckCollider(const ColliderSettings& c, std::size_t index, const BodySettings& body, BodyId id) {
  const std::string where = Name(id) + ", collider " + std::to_string(index) + ": ";
  if (!Finite(c.localPosition)) throw PhysicsError(where + "local position is not finite");
  switch (c.shape) {
    case ColliderShape::Box:
      // The comparison is negated so that NaN, which fails every comparison, is rejected too;
      // Finite then catches infinity.
      if (!(c.size.x > 0.0f && c.size.y > 0.0f && c.size.z > 0.0f) || !Finite(c.size)) {
        throw PhysicsError(where + "box size must be positive");
      }
      break;
    case ColliderShape::TriangleMesh: {
      if (body.motion != MotionType::Static) throw PhysicsError(where + "a triangle mesh must be on a static body");
      if (!c.mesh || c.mesh->indices.empty() || c.mesh->indices.size() % 3 != 0) {
        throw PhysicsError(where + "a triangle mesh needs a multiple of three indices");
      }
      for (std::uint32_t i : c.mesh->indices) {
        // Bullet reads the vertices through raw pointers without bounds checks, so a bad index has
        // to be stopped here. With 4 vertices the highest legal index is 3.
        if (i >= c.mesh->vertices.size()) throw PhysicsError(where + "mesh index " + std::to_string(i) + " is out of range");
      }
      break;
    }
    case ColliderShape::Plane:
      if (body.motion != MotionType::Static) throw PhysicsError(where + "a plane must be on a static body");
      if (body.colliders.size() != 1) throw PhysicsError(where + "a plane must be its body's only collider");
      break;
  }
}

void CheckSettings(const BodySettings& s, BodyId id) {
  CheckLayer(s.layer);
  if (s.isTrigger && s.motion == MotionType::Dynamic) {
    throw PhysicsError(Name(id) + ": a trigger must be static or kinematic");
  }
  if (s.motion == MotionType::Dynamic && !(s.mass > 0.0f && std::isfinite(s.mass))) {
    throw PhysicsError(Name(id) + ": a dynamic body needs a positive mass");
  }
  if (s.drag < 0.0f || s.angularDrag < 0.0f) throw PhysicsError(Name(id) + ": drag must not be negative");
  if (!Finite(s.position)) throw PhysicsError(Name(id) + ": position is not finite");
  for (std::size_t i = 0; i < s.colliders.size(); ++i) CheckCollider(s.colliders[i], i, s, id);
}

// Places a collider relative to a reference point: the centre of mass for compound children, zero
// for static objects. A collider at y = 1 in a body whose centre of mass is at y = 0.4 becomes a
// child at y = 0.6.
btTransform ColliderTransform(const ColliderSettings& c, const Vec3& shift) {
  return ToBt(c.localPosition - shift, c.localRotation);
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, BodyId id, const BodySettings& settings)
    : world_(&world),
      id_(id),
      motion_(settings.motion),
      isTrigger_(settings.isTrigger),
      userId_(settings.userId),
      layer_(settings.layer),
      mass_(settings.motion == MotionType::Dynamic ? settings.mass : 0.0f),
      drag_(settings.drag),
      angularDrag_(settings.angularDrag),
      friction_(settings.friction),
      restitution_(settings.restitution),
      pivotPosition_(settings.position),
      pivotRotation_(glm::normalize(settings.rotation)),
      colliders_(settings.colliders) {
  // A throw here comes before any Bullet object exists, so nothing has been registered with the
  // world yet.
  CheckSettings(settings, id);
  explicitCenterOfMass_ = settings.centerOfMass.has_value() && motion_ != MotionType::Static;
  centerOfMass_ = explicitCenterOfMass_ ? *settings.centerOfMass : DefaultCenterOfMass();
  if (motion_ == MotionType::Static) centerOfMass_ = Vec3{0.0f};
  // The centre of mass must be settled by now, because BuildShapes shifts the compound's children
  // by it. BuildObjects in turn needs the finished shapes.
  BuildShapes();
  BuildObjects(settings);
  // enabled_ starts out false, so this call is not a no-op. A body created disabled is fully built
  // but stays out of the world.
  if (settings.enabled) SetEnabled(true);
}

// Bullet's world holds raw pointers to the objects, so they must leave it before objects_ is
// destroyed.
PhysicsBody::~PhysicsBody() { RemoveFromWorld(); }

void PhysicsBody::BuildShapes() {
  for (const ColliderSettings& c : colliders_) {
    switch (c.shape) {
      case ColliderShape::Box:
        // btBoxShape takes half extents: a 2 x 1 x 4 box is passed as 1 x 0.5 x 2.
        shapes_.push_back(std::make_unique<btBoxShape>(ToBt(c.size * 0.5f)));
        break;
      case ColliderShape::TriangleMesh: {
        // A view of the shared arrays; the settings copy keeps the mesh alive.
        auto array = std::make_unique<btTriangleIndexVertexArray>();
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(c.mesh->indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(c.mesh->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(c.mesh->vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(c.mesh->vertices.data());
        part.m_vertexStride = sizeof(Vec3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        array->addIndexedMesh(part, PHY_INTEGER);
        shapes_.push_back(std::make_unique<btBvhTriangleMeshShape>(array.get(), true));
        meshData_.push_back(std::move(array));
        break;
      }
      case ColliderShape::Plane:
        // The plane passes through the collider's origin with its normal along the collider's
        // local +Y; the object's transform then tilts and moves it.
        shapes_.push_back(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f));
        break;
    }
  }
  if (motion_ != MotionType::Static) {
    compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(shapes_.size()));
    // Child i is always collider i. SetCenterOfMass relies on this when it updates the children by
    // index.
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
      compound_->addChildShape(ColliderTransform(colliders_[i], centerOfMass_), shapes_[i].get());
    }
  }
}

void PhysicsBody::BuildObjects(const BodySettings& settings) {
  auto configure = [&](btRigidBody& object, int colliderIndex) {
    // The back pointer leads from a Bullet object to its body. The user index is the collider's
    // index for static bodies and -1 where one compound stands for all colliders.
    object.setUserPointer(this);
    object.setUserIndex(colliderIndex);
    object.setFriction(friction_);
    object.setRestitution(restitution_);
    object.setDamping(0.0f, 0.0f);  // drag is ours: v *= 1 - drag*dt
    object.setSleepingThresholds(settings.sleepLinearVelocity, settings.sleepAngularVelocity);
    int flags = object.getCollisionFlags();
    // Bullet still detects overlaps with such an object but applies no contact forces.
    if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (motion_ == MotionType::Kinematic) {
      // Zero mass makes Bullet flag the object as static, so that flag is exchanged for the
      // kinematic one. Disabling deactivation keeps Bullet from putting the object to sleep while
      // it stands still.
      flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
      object.setActivationState(DISABLE_DEACTIVATION);
    }
    object.setCollisionFlags(flags);
  };
  if (motion_ == MotionType::Static) {
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
      btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shapes_[i].get());
      info.m_startWorldTransform = ToBt(pivotPosition_, pivotRotation_) * ColliderTransform(colliders_[i], Vec3{0.0f});
      objects_.push_back(std::make_unique<btRigidBody>(info));
      configure(*objects_.back(), static_cast<int>(i));
    }
    // GetAabb and Main() both count on at least one object; with none, GetAabb would return its
    // inverted starting box.
    if (objects_.empty()) {
      // A static body without colliders still has an object, so its pose and id work as for any body.
      compound_ = std::make_unique<btCompoundShape>();
      btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, compound_.get());
      info.m_startWorldTransform = ToBt(pivotPosition_, pivotRotation_);
      objects_.push_back(std::make_unique<btRigidBody>(info));
      configure(*objects_.back(), -1);
    }
    return;
  }
  // The zero inertia is a placeholder that ApplyMassProperties replaces for dynamic bodies.
  // Kinematic bodies keep it, along with their zero mass.
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(), btVector3(0, 0, 0));
  info.m_startWorldTransform = ToBt(pivotPosition_, pivotRotation_) * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass_));
  objects_.push_back(std::make_unique<btRigidBody>(info));
  configure(*objects_.back(), -1);
  ApplyMassProperties();
}

// Averages the box centres weighted by volume. Boxes of 1 and 3 cubic metres at x = 0 and x = 2
// give (0 + 6) / 4 = 1.5. Without boxes the result is the body's origin.
Vec3 PhysicsBody::DefaultCenterOfMass() const {
  float volume = 0.0f;
  Vec3 sum{0.0f};
  for (const ColliderSettings& c : colliders_) {
    if (c.shape != ColliderShape::Box) continue;
    const float v = c.size.x * c.size.y * c.size.z;
    volume += v;
    sum += c.localPosition * v;
  }
  return volume > 0.0f ? sum / volume : Vec3{0.0f};
}

Vec3 PhysicsBody::ComputeInertia() const {
  // Boxes share the mass by volume; each adds its own inertia moved to the centre of mass
  // (parallel axes). The body keeps the diagonal of the sum.
  float volume = 0.0f;
  for (const ColliderSettings& c : colliders_) {
    if (c.shape == ColliderShape::Box) volume += c.size.x * c.size.y * c.size.z;
  }
  // With no box to measure, each axis gets a tenth of the mass, so a 10 kg body has an inertia of
  // 1 about each axis.
  if (volume <= 0.0f) return Vec3{0.1f * mass_};
  glm::mat3 total(0.0f);
  for (const ColliderSettings& c : colliders_) {
    if (c.shape != ColliderShape::Box) continue;
    const float m = mass_ * c.size.x * c.size.y * c.size.z / volume;
    const Vec3 s2 = c.size * c.size;
    // Solid box inertia about its own centre. A single 1200 kg box of 2 x 1 x 4 gives 100 * (1 +
    // 16) = 1700 about x, 2000 about y and 500 about z.
    const glm::mat3 own(glm::vec3(m / 12.0f * (s2.y + s2.z), 0, 0), glm::vec3(0, m / 12.0f * (s2.x + s2.z), 0),
                        glm::vec3(0, 0, m / 12.0f * (s2.x + s2.y)));
    const glm::mat3 r = glm::mat3_cast(glm::normalize(c.localRotation));
    const Vec3 d = c.localPosition - centerOfMass_;
    // The box's inertia is first turned into body axes, then moved by the offset d. A 2 kg box at
    // d = (3, 0, 0) adds 0 about x and 18 about y and z.
    total += r * own * glm::transpose(r) + m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
  }
  // Bullet takes a zero component as infinite inertia, which would lock rotation about that axis;
  // the floor prevents that.
  return Vec3{std::max(total[0][0], 1e-6f), std::max(total[1][1], 1e-6f), std::max(total[2][2], 1e-6f)};
}

// Must run again whenever the mass or the centre of mass changes, since ComputeInertia depends on
// both. The second call refreshes the world-space tensor that Bullet derives from the diagonal and
// the current rotation.
void PhysicsBody::ApplyMassProperties() {
  if (motion_ != MotionType::Dynamic) return;
  Main().setMassProps(mass_, ToBt(ComputeInertia()));
  Main().updateInertiaTensor();
}

void PhysicsBody::AddToWorld() {
  if (inWorld_) return;
  btDiscreteDynamicsWorld& dynamics = world_->Dynamics();
  for (auto& object : objects_) dynamics.addRigidBody(object.get());
  // addRigidBody assigns the Bullet world's own gravity to a dynamic object, so this has to come
  // after it.
  if (motion_ == MotionType::Dynamic) Main().setGravity(ToBt(world_->Gravity()));
  inWorld_ = true;
  Vec3 lo, hi;
  GetAabb(lo, hi);
  world_->WakeBodiesNear(lo, hi);
  world_->MarkAabbsStale();
}

void PhysicsBody::RemoveFromWorld() {
  if (!inWorld_) return;
  Vec3 lo, hi;
  GetAabb(lo, hi);
  btDiscreteDynamicsWorld& dynamics = world_->Dynamics();
  for (auto& object : objects_) dynamics.removeRigidBody(object.get());
  inWorld_ = false;
  // Sleeping bodies do not notice that their support is gone. Waking those around the old bounds
  // lets them start to fall.
  world_->WakeBodiesNear(lo, hi);
}

// Bullet destroys and recreates each broadphase proxy, which discards its cached pairs. SetLayer
// stores the new layer first, so pairs are formed afresh with it in place.
void PhysicsBody::RefreshProxies() {
  if (!inWorld_) return;
  for (auto& object : objects_) world_->Dynamics().refreshBroadphaseProxy(object.get());
}

void PhysicsBody::GetAabb(Vec3& min, Vec3& max) const {
  // Starts from an inverted box, so the first object's bounds replace it and later ones extend it.
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 hi(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
  for (const auto& object : objects_) {
    btVector3 a, b;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), a, b);
    lo.setMin(a);
    hi.setMax(b);
  }
  min = ToVec3(lo);
  max = ToVec3(hi);
}

void PhysicsBody::SetLayer(int layer) {
  CheckLayer(layer);
  if (layer == layer_) return;
  layer_ = layer;
  RefreshProxies();
  WakeUp();
}

void PhysicsBody::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    AddToWorld();
    WakeUp();
  } else {
    RemoveFromWorld();
    // Clears contact and spin, so a body enabled again elsewhere does not start with its old wheel
    // state.
    for (PhysicsWheel* wheel : wheels_) wheel->ResetState();
  }
}

Vec3 PhysicsBody::Position() const {
  if (motion_ == MotionType::Static) return pivotPosition_;
  const btTransform& t = Main().getWorldTransform();
  // Undoes the centre of mass offset. With the object at y = 9.5, no rotation and a centre of mass
  // at y = -0.5, the origin is 9.5 + 0.5 = 10.
  return ToVec3(t.getOrigin()) - ToQuat(t.getRotation()) * centerOfMass_;
}

Quat PhysicsBody::Rotation() const {
  if (motion_ == MotionType::Static) return pivotRotation_;
  return glm::normalize(ToQuat(Main().getWorldTransform().getRotation()));
}

void PhysicsBody::SetPose(Vec3 position, Quat rotation) {
  if (!Finite(position)) throw PhysicsError(Name(id_) + ": position is not finite");
  rotation = glm::normalize(rotation);
  pivotPosition_ = position;
  pivotRotation_ = rotation;
  if (motion_ == MotionType::Static) {
    const btTransform pivot = ToBt(position, rotation);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      btRigidBody& object = *objects_[i];
      // The object of a static body without colliders has index 0 and no matching collider, so it
      // sits directly at the pivot.
      const btTransform local = i < colliders_.size() ? ColliderTransform(colliders_[i], Vec3{0.0f}) : btTransform::getIdentity();
      object.setWorldTransform(pivot * local);
      object.setInterpolationWorldTransform(object.getWorldTransform());
      if (inWorld_) world_->Dynamics().updateSingleAabb(&object);
    }
    // Bodies resting on it must notice that it moved.
    Vec3 lo, hi;
    GetAabb(lo, hi);
    world_->WakeBodiesNear(lo, hi);
    return;
  }
  btRigidBody& body = Main();
  const btTransform t = ToBt(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass_));
  body.setWorldTransform(t);
  // The interpolation transform moves as well; otherwise Bullet would still hold the old pose as
  // the one to interpolate from.
  body.setInterpolationWorldTransform(t);
  body.clearForces();
  // The world-space inertia depends on the rotation that was just set.
  if (motion_ == MotionType::Dynamic) body.updateInertiaTensor();
  if (inWorld_) world_->Dynamics().updateSingleAabb(&body);
  for (PhysicsWheel* wheel : wheels_) wheel->ResetState();
  WakeUp();
}

Vec3 PhysicsBody::TransformPoint(Vec3 localPoint) const { return Position() + Rotation() * localPoint; }

Vec3 PhysicsBody::TransformDirection(Vec3 localDirection) const { return Rotation() * localDirection; }

Vec3 PhysicsBody::Velocity() const {
  switch (motion_) {
    case MotionType::Static: return Vec3{0.0f};
    case MotionType::Kinematic: return kinematicVelocity_;
    case MotionType::Dynamic: return ToVec3(Main().getLinearVelocity());
  }
  return Vec3{0.0f};
}

void PhysicsBody::SetVelocity(Vec3 velocity) {
  if (!Finite(velocity)) throw PhysicsError(Name(id_) + ": velocity is not finite");
  if (motion_ == MotionType::Static) return;
  // The requested velocity is kept in a member because Velocity and IntegrateKinematic read it
  // from there, not from Bullet.
  if (motion_ == MotionType::Kinematic) kinematicVelocity_ = velocity;
  Main().setLinearVelocity(ToBt(velocity));
  // Setting zero does not wake the body, so code that repeatedly stops a resting body leaves it
  // asleep.
  if (glm::dot(velocity, velocity) > 0.0f) WakeUp();
}

Vec3 PhysicsBody::AngularVelocity() const {
  switch (motion_) {
    case MotionType::Static: return Vec3{0.0f};
    case MotionType::Kinematic: return kinematicAngularVelocity_;
    case MotionType::Dynamic: return ToVec3(Main().getAngularVelocity());
  }
  return Vec3{0.0f};
}

void PhysicsBody::SetAngularVelocity(Vec3 velocity) {
  if (!Finite(velocity)) throw PhysicsError(Name(id_) + ": angular velocity is not finite");
  if (motion_ == MotionType::Static) return;
  if (motion_ == MotionType::Kinematic) kinematicAngularVelocity_ = velocity;
  Main().setAngularVelocity(ToBt(velocity));
  if (glm::dot(velocity, velocity) > 0.0f) WakeUp();
}

// Adds the spin's share, angular velocity cross lever arm, to the centre's velocity. Spinning at 2
// rad/s about y, a point 3 m along +x moves at 6 m/s along -z relative to the centre.
Vec3 PhysicsBody::PointVelocity(Vec3 worldPoint) const {
  return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void PhysicsBody::SetMass(float kilograms) {
  if (motion_ != MotionType::Dynamic) return;
  if (!(kilograms > 0.0f && std::isfinite(kilograms))) throw PhysicsError(Name(id_) + ": mass must be positive");
  mass_ = kilograms;
  ApplyMassProperties();
  WakeUp();
}

void PhysicsBody::SetDrag(float perSecond) {
  // Negating the comparison also rejects NaN.
  if (!(perSecond >= 0.0f)) throw PhysicsError(Name(id_) + ": drag must not be negative");
  drag_ = perSecond;
}

void PhysicsBody::SetAngularDrag(float perSecond) {
  if (!(perSecond >= 0.0f)) throw PhysicsError(Name(id_) + ": angular drag must not be negative");
  angularDrag_ = perSecond;
}

void PhysicsBody::SetCenterOfMass(Vec3 localPoint) {
  if (!Finite(localPoint)) throw PhysicsError(Name(id_) + ": centre of mass is not finite");
  if (motion_ == MotionType::Static) return;
  // The pose must be read before centerOfMass_ changes, because Position subtracts that offset
  // from Bullet's transform. SetPose below then restores the same origin around the new centre,
  // which also resets the wheels and wakes the body.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  explicitCenterOfMass_ = true;
  centerOfMass_ = localPoint;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    // Passing false skips the bounds update for each child; one recalculation after the loop
    // covers them all.
    compound_->updateChildTransform(static_cast<int>(i), ColliderTransform(colliders_[i], centerOfMass_), false);
  }
  compound_->recalculateLocalAabb();
  ApplyMassProperties();
  SetPose(position, rotation);
}

void PhysicsBody::ResetCenterOfMass() {
  SetCenterOfMass(DefaultCenterOfMass());
  // SetCenterOfMass sets the flag to true, so it can only be cleared afterwards.
  explicitCenterOfMass_ = false;
}

Vec3 PhysicsBody::WorldCenterOfMass() const {
  if (motion_ == MotionType::Static) return TransformPoint(centerOfMass_);
  return ToVec3(Main().getCenterOfMassPosition());
}

bool PhysicsBody::IsSleeping() const {
  return motion_ == MotionType::Dynamic && Main().getActivationState() == ISLAND_SLEEPING;
}

void PhysicsBody::WakeUp() {
  // Passing true forces activation and also restarts Bullet's countdown to sleep.
  if (motion_ == MotionType::Dynamic) Main().activate(true);
}

void PhysicsBody::Sleep() {
  if (motion_ != MotionType::Dynamic) return;
  // Velocities are cleared first, so the body does not resume its old motion when it is woken.
  Main().setLinearVelocity(btVector3(0, 0, 0));
  Main().setAngularVelocity(btVector3(0, 0, 0));
  Main().setActivationState(ISLAND_SLEEPING);
}

void PhysicsBody::ApplyDrag(float dt) {
  if (motion_ != MotionType::Dynamic || !Main().isActive()) return;
  // Clamped at zero so that strong drag stops the body instead of reversing it. At dt = 0.02, drag
  // 0.5 gives a factor of 0.99, while drag 60 would give -0.2 and becomes 0.
  const float linear = std::max(0.0f, 1.0f - drag_ * dt);
  const float angular = std::max(0.0f, 1.0f - angularDrag_ * dt);
  Main().setLinearVelocity(Main().getLinearVelocity() * linear);
  Main().setAngularVelocity(Main().getAngularVelocity() * angular);
}

void PhysicsBody::IntegrateKinematic(float dt) {
  if (motion_ != MotionType::Kinematic) return;
  btRigidBody& body = Main();
  // Bullet reads a kinematic body's velocity for its contacts but does not move it.
  body.setLinearVelocity(ToBt(kinematicVelocity_));
  body.setAngularVelocity(ToBt(kinematicAngularVelocity_));
  if (glm::dot(kinematicVelocity_, kinematicVelocity_) == 0.0f &&
      glm::dot(kinematicAngularVelocity_, kinematicAngularVelocity_) == 0.0f) {
    return;
  }
  btTransform next;
  // The object's origin is the centre of mass, so rotation turns about that point, and the body's
  // own origin swings around it when the two differ.
  btTransformUtil::integrateTransform(body.getWorldTransform(), body.getLinearVelocity(), body.getAngularVelocity(), dt, next);
  body.setWorldTransform(next);
  body.setInterpolationWorldTransform(next);
  // Brings the stored pivot up to date with the pose just integrated.
  pivotPosition_ = Position();
  pivotRotation_ = Rotation();
}

}  // namespace engine::physics
