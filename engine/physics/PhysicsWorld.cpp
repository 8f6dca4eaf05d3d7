/*
 * Owns the bodies and wheels of one Bullet world behind reusable ids and advances them one step at
 * a time. A step prepares the moving bodies, refreshes the broadphase boxes, lets the wheel solver
 * change velocities, runs Bullet and then gathers contact events. The slot tables own the objects,
 * while `moving` and each body's wheel list hold plain pointers, so creation and removal must keep
 * both sides in agreement. The stale flag on the boxes links steps to ray casts: a step sets it,
 * and the next reader refreshes them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsError.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SlotTable.h"
#include "engine/physics/PhysicsWheel.h"
#include "engine/physics/WheelSolver.h"

namespace engine::physics {

namespace {

// Which pairs of Bullet objects the broadphase hands to the narrow phase: the layer matrix, and
// only pairs that can matter (something moves; triggers meet solids, not each other).
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const auto* a = Owner(proxy0);
    const auto* b = Owner(proxy1);
    // One body can own several Bullet objects, so equal owners are turned away here; objects
    // without an owner take no part in collisions.
    if (a == nullptr || b == nullptr || a == b) return false;
    if (a->IsTrigger() && b->IsTrigger()) return false;
    const bool aMoves = a->Motion() != MotionType::Static;
    const bool bMoves = b->Motion() != MotionType::Static;
    if (!aMoves && !bMoves) return false;
    const bool anyTrigger = a->IsTrigger() || b->IsTrigger();
    // Solid pairs need a dynamic side, since kinematic and static bodies are not pushed by
    // contacts. A kinematic body against a static trigger still passes, which lets the overlap be
    // reported.
    if (!anyTrigger && a->Motion() != MotionType::Dynamic && b->Motion() != MotionType::Dynamic) return false;
    return layers_.Collides(a->Layer(), b->Layer());
  }

 private:
  static const PhysicsBody* Owner(btBroadphaseProxy* proxy) {
    return static_cast<const PhysicsBody*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
  }
  const LayerMatrix& layers_;
};

// Inclusive comparisons: boxes that merely touch count as overlapping.
bool Overlaps(const Vec3& aMin, const Vec3& aMax, const Vec3& bMin, const Vec3& bMax) {
  return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
         bMin.z <= aMax.z;
}

}  // namespace

struct PhysicsWorld::Impl {
  explicit Impl(const LayerMatrix& layers) : filter(layers) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);  // static bodies update their boxes when they are moved
    // Push penetrating bodies apart without adding velocity, so a car that hits a wall does not
    // bounce back off it.
    world.getSolverInfo().m_splitImpulse = 1;
    // Contacts deeper than 0.02 m use the split push; shallower ones are still corrected through
    // velocity.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.02f;
  }

  // Declaration order matters: the world keeps pointers to the four objects above it, so they must
  // be built before it and destroyed after it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
  ContactTracker contacts;
  SlotTable<PhysicsBody, BodyId> bodies;
  // The bodies that are not static, in slot order as `bodies` visits them: the only ones a step
  // has anything to do for before Bullet's own step (most of a town's bodies are static).
  std::vector<PhysicsBody*> moving;
  SlotTable<PhysicsWheel, WheelId> wheels;
  // Set during teardown, so that WakeBodiesNear does not walk the body table while it is being
  // cleared.
  bool closing = false;
};

// `impl_` is declared before `layers_` and `gravity_`, so Impl may bind a reference to the layers
// here but not read them. Gravity is passed on in the constructor's body, once it has its value.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(layers_)) {
  impl_->world.setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
  // Bodies leave the Bullet world while it still stands.
  impl_->closing = true;
  // Wheels go before the bodies they refer to, and the plain pointers in `moving` before the
  // objects they point at.
  impl_->wheels.Clear();
  impl_->moving.clear();
  impl_->bodies.Clear();
}

btDiscreteDynamicsWorld& PhysicsWorld::Dynamics() const { return impl_->world; }

// The slot is reserved first because the body is constructed with its own id.
BodyId PhysicsWorld::CreateBody(const BodySettings& settings) {
  const BodyId id = impl_->bodies.Reserve();
  try {
    impl_->bodies.Fill(id, std::make_unique<PhysicsBody>(*this, id, settings));
  } catch (...) {
    // Retiring the slot raises its generation, so the id given to the failed constructor will not
    // find a later body.
    impl_->bodies.Release(id);
    throw;
  }
  if (settings.motion != MotionType::Static) {
    auto& moving = impl_->moving;
    // A reused slot can lie below newer ones, so appending would break the order: with slots 0, 2
    // and 5 moving, a body in slot 3 goes before 5.
    auto at = std::lower_bound(moving.begin(), moving.end(), id.index,
                               [](const PhysicsBody* b, std::uint32_t index) { return b->Id().index < index; });
    moving.insert(at, impl_->bodies.Get(id));
  }
  return id;
}

void PhysicsWorld::RemoveBody(BodyId id) {
  PhysicsBody* body = impl_->bodies.Get(id);
  if (body == nullptr) return;
  // Take leaves the body's own list alone, so looping over it here is sound. The list and `moving`
  // are dealt with while the body still exists.
  for (PhysicsWheel* wheel : body->wheels_) impl_->wheels.Take(wheel->Id());
  body->wheels_.clear();
  if (body->Motion() != MotionType::Static) std::erase(impl_->moving, body);
  impl_->bodies.Take(id);  // destroyed here, which takes it out of the Bullet world
}

PhysicsBody* PhysicsWorld::Body(BodyId id) { return impl_->bodies.Get(id); }
const PhysicsBody* PhysicsWorld::Body(BodyId id) const { return impl_->bodies.Get(id); }
std::size_t PhysicsWorld::BodyCount() const { return impl_->bodies.Count(); }

WheelId PhysicsWorld::CreateWheel(BodyId bodyId, Vec3 localPosition, const WheelSettings& settings) {
  PhysicsBody* body = Body(bodyId);
  if (body == nullptr) throw PhysicsError("a wheel needs an existing body");
  if (body->Motion() != MotionType::Dynamic) throw PhysicsError("a wheel needs a dynamic body");
  const WheelId id = impl_->wheels.Reserve();
  try {
    auto wheel = std::make_unique<PhysicsWheel>(id, *body, localPosition, settings);
    // Linked before Fill, which just moves the pointer into the reserved slot; if this append
    // throws, neither the list nor the table holds the wheel.
    body->wheels_.push_back(wheel.get());
    impl_->wheels.Fill(id, std::move(wheel));
  } catch (...) {
    impl_->wheels.Release(id);
    throw;
  }
  // The wheel solver skips sleeping bodies, so the new wheel would otherwise carry nothing.
  body->WakeUp();
  return id;
}

void PhysicsWorld::RemoveWheel(WheelId id) {
  PhysicsWheel* wheel = Wheel(id);
  if (wheel == nullptr) return;
  auto& list = wheel->Body().wheels_;
  list.erase(std::remove(list.begin(), list.end(), wheel), list.end());
  // The body may have been resting on this wheel. It must be woken before Take destroys the wheel
  // that leads to it.
  wheel->Body().WakeUp();
  impl_->wheels.Take(id);
}

PhysicsWheel* PhysicsWorld::Wheel(WheelId id) { return impl_->wheels.Get(id); }
const PhysicsWheel* PhysicsWorld::Wheel(WheelId id) const { return impl_->wheels.Get(id); }

void PhysicsWorld::Step(float dt) {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(dt > 0.0f) || !std::isfinite(dt)) throw PhysicsError("a step needs a positive time");
  // Static bodies have neither kinematic motion, nor wheels, nor drag.
  for (PhysicsBody* moving : impl_->moving) {
    PhysicsBody& body = *moving;
    if (!body.IsEnabled()) continue;
    body.IntegrateKinematic(dt);
    bool driven = false;
    for (PhysicsWheel* wheel : body.wheels_) {
      // Motor torque keeps the body awake step after step; any other input change wakes it once. A
      // disabled body is skipped above, so its flags stay pending.
      driven = driven || wheel->inputsChanged_ || wheel->MotorTorque() != 0.0f;
      wheel->inputsChanged_ = false;
    }
    if (driven) body.WakeUp();
    body.ApplyDrag(dt);
  }
  // Wheel rays find bodies through the broadphase. The solver changes velocities, not poses, so
  // one refresh serves the whole loop.
  UpdateAabbs();
  for (PhysicsBody* body : impl_->moving) WheelSolver::Solve(*body, impl_->world, layers_, dt);
  // Zero substeps makes Bullet take a single step of exactly dt, with no leftover time or
  // interpolation.
  impl_->world.stepSimulation(dt, 0, dt);
  aabbsStale_ = true;
  impl_->contacts.Update(impl_->dispatcher);
  ++stepCount_;
  time_ += dt;
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  impl_->world.setGravity(ToBt(gravity));
  // Bullet passes a new world gravity on to awake bodies only, so sleeping ones are set and woken
  // here.
  impl_->bodies.ForEach([&](PhysicsBody& body) {
    if (body.Motion() != MotionType::Dynamic) return;
    body.Main().setGravity(ToBt(gravity));
    body.WakeUp();
  });
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (layers_.Collides(a, b) == collide) return;
  layers_.SetCollides(a, b, collide);
  impl_->bodies.ForEach([](PhysicsBody& body) {
    // Bullet consults the filter when a pair forms, so pairs already cached still follow the old
    // matrix.
    body.RefreshProxies();
    body.WakeUp();
  });
}

std::optional<RayCastHit> PhysicsWorld::RayCast(const RayCastQuery& query) const {
  // Infinity is cut to the longest ray; zero, negative or NaN lengths report no hit below.
  const float length = std::min(query.maxDistance, kUnboundedRay);
  const float norm = glm::length(query.direction);
  if (!(norm > 0.0f) || !std::isfinite(norm)) throw PhysicsError("a ray needs a non-zero direction");
  if (!(length > 0.0f)) return std::nullopt;
  UpdateAabbs();
  RayCaster::Filter filter;
  // An invalid or stale id gives null, which ignores nothing.
  filter.ignore = Body(query.ignoreBody);
  filter.layerMask = query.layerMask;
  filter.hitTriggers = query.hitTriggers;
  // Direction (0, -2, 0) with length 10 ends 10 m below the origin; a hit at fraction 0.3 is then
  // 3 m away.
  const Vec3 to = query.origin + query.direction / norm * length;
  RayCastHit hit;
  if (!RayCaster::Cast(impl_->world, ToBt(query.origin), ToBt(to), length, filter, hit)) return std::nullopt;
  return hit;
}

const std::vector<TriggerEvent>& PhysicsWorld::TriggerEvents() const { return impl_->contacts.TriggerEvents(); }
const std::vector<CollisionEvent>& PhysicsWorld::CollisionEvents() const { return impl_->contacts.CollisionEvents(); }

// Wakes sleeping bodies around a region. For a wheeled body with its underside at y = 1 and a
// region top at 0, the margin lifts the top to 0.5 and the suspension allowance lowers the body to
// -1, so they meet.
void PhysicsWorld::WakeBodiesNear(Vec3 min, Vec3 max) {
  if (impl_->closing) return;
  const Vec3 margin{0.5f};
  min -= margin;
  max += margin;
  impl_->bodies.ForEach([&](PhysicsBody& body) {
    if (body.Motion() != MotionType::Dynamic || !body.IsEnabled() || !body.IsSleeping()) return;
    Vec3 lo, hi;
    body.GetAabb(lo, hi);
    // A body on wheels stands a suspension's length above what it rests on.
    if (!body.wheels_.empty()) lo.y -= 2.0f;
    if (Overlaps(min, max, lo, hi)) body.WakeUp();
  });
}

void PhysicsWorld::UpdateAabbs() const {
  if (!aabbsStale_) return;
  impl_->world.updateAabbs();
  aabbsStale_ = false;
}

}  // namespace engine::physics
