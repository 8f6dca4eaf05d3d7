/*
 * Turns one body's wheels into velocity changes just before Bullet integrates the step. Rays find
 * the ground, each grounded wheel gets a Tyre record, and the impulses act on a local Motion copy
 * that is written back to the rigid body at the end. Suspension has to come first, because its
 * impulse sets how much friction each tyre may use. The tyre and brake impulses are then refined
 * over repeated passes, with running totals kept in the record so that a later pass can take back
 * part of an earlier one.
 */
#include "engine/physics/WheelSolver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWheel.h"

namespace engine::physics {

namespace {

void SpinFree(PhysicsWheel& wheel, float& omega, float dt) {
  const WheelSettings& s = wheel.Settings();
  const float inertia = 0.5f * s.mass * s.radius * s.radius;
  omega = (omega + wheel.MotorTorque() * dt / inertia) / (1.0f + s.dampingRate * dt / inertia);
  const float brake = wheel.BrakeTorque() * dt / inertia;
  // The brake stops at zero: a brake worth 4 rad/s takes a spin of 3 to 0, 10 to 6 and -10 to -6.
  omega = std::fabs(omega) <= brake ? 0.0f : omega - std::copysign(brake, omega);
}

}  // namespace

// Up to the peak slip the full peak is offered as the limit; the rising part of the curve is
// modelled by the softness terms in FrictionRegime instead.
float WheelSolver::Available(const FrictionCurve& curve, float slip) {
  return std::fabs(slip) <= curve.extremumSlip ? curve.extremumValue : curve.Evaluate(slip);
}

// A brake impulse with the same sign as the spin has driven the wheel instead of slowing it, so
// the excess is handed back. With inertia 2.5 and a brake impulse of 10, a spin of 2 leaves brake
// 5 and spin 0, while a spin of 6 leaves brake 0 and spin 2.
void WheelSolver::NeverReverse(Tyre& c) {
  if (c.lambdaBrake * c.omega <= 0.0f) return;
  const float pushed = c.omega * c.inertia;
  if (std::fabs(pushed) <= std::fabs(c.lambdaBrake)) {
    c.lambdaBrake -= pushed;
    c.omega = 0.0f;
  } else {
    c.omega -= c.lambdaBrake / c.inertia;
    c.lambdaBrake = 0.0f;
  }
}

// Splits the body's mass so that the wheel loads balance about the centre of mass while staying as
// close as possible to equal shares. For 1200 kg with two wheels 1 m ahead and two 2 m behind,
// placed symmetrically, the front wheels get 400 each and the rear 200. The list must not be
// empty; Solve returns earlier for a body without wheels.
std::vector<float> WheelSolver::SprungMasses(const PhysicsBody& body, const std::vector<PhysicsWheel*>& wheels) {
  const std::size_t n = wheels.size();
  const float mass = body.Mass();
  std::vector<float> shares(n, mass / static_cast<float>(n));
  // Fewer than three wheels cannot balance both horizontal axes, so they share equally.
  if (n < 3) return shares;
  double sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
  std::vector<Vec3> at(n);
  for (std::size_t i = 0; i < n; ++i) {
    at[i] = wheels[i]->LocalPosition() + wheels[i]->Settings().center - body.CenterOfMass();
    sx += at[i].x;
    sz += at[i].z;
    sxx += at[i].x * at[i].x;
    sxz += at[i].x * at[i].z;
    szz += at[i].z * at[i].z;
  }
  const glm::dmat3 a(glm::dvec3(static_cast<double>(n), sx, sz), glm::dvec3(sx, sxx, sxz), glm::dvec3(sz, sxz, szz));
  const double det = glm::determinant(a);
  const double scale = static_cast<double>(n) * (sxx + szz) * (sxx + szz) + 1e-12;
  // Wheels in a line, or all at one spot, leave the system unsolvable. The threshold grows with
  // the layout, so the test does not depend on the vehicle's size.
  if (std::fabs(det) < 1e-6 * scale) return shares;
  const double even = mass / static_cast<double>(n);
  const glm::dvec3 y = glm::inverse(a) * glm::dvec3(0.0, -even * sx, -even * sz);
  float total = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    // A wheel cannot carry negative weight. Cutting at zero raises the sum, so the shares are
    // scaled back to the full mass afterwards.
    shares[i] = static_cast<float>(std::max(0.0, even + y.x + y.y * at[i].x + y.z * at[i].z));
    total += shares[i];
  }
  if (total <= 0.0f) return std::vector<float>(n, mass / static_cast<float>(n));
  for (float& s : shares) s *= mass / total;
  return shares;
}

// Casts from the fully compressed wheel centre along the body's down axis. With travel 0.3 and
// radius 0.5 the ray is 0.8 m long: a hit at 0.65 m means 0.15 m of compression, and one at 0.45 m
// means full compression with a raw travel of -0.05.
bool WheelSolver::CastSuspension(PhysicsWheel& wheel, const btCollisionWorld& world, const RayCaster::Filter& filter,
                                 const btVector3& up, const btVector3& com, float dt, Tyre& c) {
  const PhysicsBody& body = wheel.Body();
  const WheelSettings& s = wheel.settings_;
  WheelState& state = wheel.state_;

  const btVector3 top = ToBt(body.TransformPoint(wheel.localPosition_ + s.center));
  const float length = s.suspensionDistance + s.radius;
  RayCastHit hit;
  const PhysicsBody* ground = nullptr;
  if (!RayCaster::Cast(world, top, top - up * length, length, filter, hit, &ground)) {
    state.grounded = false;
    state.compression = 0.0f;
    state.suspensionForce = 0.0f;
    // A wheel in the air gets its torques here; grounded wheels get theirs in SpinUp, so they
    // count once.
    SpinFree(wheel, state.angularVelocity, dt);
    return false;
  }

  c.wheel = &wheel;
  c.settings = &s;
  c.point = ToBt(hit.point);
  c.normal = ToBt(hit.normal);
  c.up = up;
  // Lever arm from the centre of mass to the point where the forces act, not to the contact
  // itself.
  c.r = c.point + up * s.forceAppPointDistance - com;
  c.groundVelocity = btVector3(0, 0, 0);
  if (ground != nullptr && ground->Motion() != MotionType::Static) {
    btRigidBody& g = ground->Main();
    c.groundVelocity = g.getVelocityInLocalPoint(c.point - g.getCenterOfMassPosition());
    // Kinematic ground carries the tyre along with its velocity but takes no reaction; dynamic
    // ground is remembered so that Finish can push it back.
    if (ground->Motion() == MotionType::Dynamic) c.groundBody = &g;
  }
  // Kept unclamped, because a negative value tells PushSuspension that the bump stop has been
  // reached.
  c.rawTravel = hit.distance - s.radius;
  const float travel = std::clamp(c.rawTravel, 0.0f, s.suspensionDistance);
  state.grounded = true;
  state.compression = s.suspensionDistance - travel;
  c.compression = state.compression;
  c.sprungMass = state.sprungMass;
  state.contact.point = hit.point;
  state.contact.normal = hit.normal;
  state.contact.body = hit.body;
  state.contact.collider = hit.collider;
  state.contact.colliderUserId = hit.colliderUserId;
  state.contact.tag = hit.tag;
  return true;
}

void WheelSolver::PushSuspension(Motion& m, std::vector<Tyre>& contacts, const btVector3& up, float gravityDown,
                                 float dt) {
  const float grounded = static_cast<float>(contacts.size());
  for (Tyre& c : contacts) {
    const WheelSettings& s = *c.settings;
    const float target = s.suspensionSpring.targetPosition * s.suspensionDistance;
    const float kNormal = m.InverseMass(c.r, up);
    // Caps the damper so that the grounded wheels acting together cannot reverse the closing speed
    // within one step. With an inverse mass of 0.004, dt 0.02 and four wheels the cap is 3125
    // N·s/m.
    const float damper = std::min(s.suspensionSpring.damper, kNormal > 0.0f ? 1.0f / (kNormal * dt * grounded) : 0.0f);
    const float compressionSpeed = -(m.At(c.r) - c.groundVelocity).dot(up);
    // The weight term holds the body up at the target position, so the spring only answers
    // deviation from it. With 300 kg, gravity 9.81, stiffness 35000 and 0.05 m beyond the target,
    // the force is 2943 + 1750 = 4693 N before damping. The spring pushes but does not pull.
    const float force = std::max(0.0f, c.sprungMass * gravityDown + s.suspensionSpring.spring * (c.compression - target) +
                                           damper * compressionSpeed);
    c.normalImpulse = force * dt;
  }
  // Applied after all the forces are known, so that no wheel sees another's push.
  for (Tyre& c : contacts) m.Push(up * c.normalImpulse, c.r);
  for (Tyre& c : contacts) {
    const float kNormal = m.InverseMass(c.r, up);
    if (c.rawTravel < 0.0f && kNormal > 0.0f) {
      // Out of travel: the bump stop takes whatever still closes in.
      const float closing = (m.At(c.r) - c.groundVelocity).dot(up);
      if (closing < 0.0f) {
        const float stop = -closing / kNormal;
        m.Push(up * stop, c.r);
        c.normalImpulse += stop;
      }
    }
    // Includes the bump stop, so a hard landing also raises the tyre's grip.
    c.load = c.normalImpulse / dt;
  }
}

void WheelSolver::ContactFrame(Tyre& c, const btVector3& bodyFwd, float steerDegrees) {
  const btVector3 wheelFwd = bodyFwd.rotate(c.up, glm::radians(steerDegrees));
  // Dropping the part along the normal keeps the rolling direction in the ground plane. If the
  // heading points straight along the normal nothing is left, and the body's down direction within
  // the plane stands in.
  c.fwd = wheelFwd - c.normal * wheelFwd.dot(c.normal);
  if (c.fwd.length2() < 1e-8f) c.fwd = c.up.cross(c.normal).cross(c.normal);
  c.fwd.normalize();
  c.side = c.normal.cross(c.fwd).normalized();
}

// Motor and damping act before friction is solved. The brake is not applied yet but kept as the
// largest impulse it may give, since the solver must find out whether it can hold the wheel.
void WheelSolver::SpinUp(Tyre& c, const WheelSettings& s, float spin, float motorTorque, float brakeTorque,
                         float dt) {
  c.radius = s.radius;
  c.inertia = 0.5f * s.mass * s.radius * s.radius;
  c.omega = (spin + motorTorque * dt / c.inertia) / (1.0f + s.dampingRate * dt / c.inertia);
  c.brakeLimit = brakeTorque * dt;
}

void WheelSolver::FrictionRegime(Tyre& c, const Motion& m, const WheelSettings& s, float spin,
                                 const btVector3& gravity, float dt) {
  c.kFwd = m.InverseMass(c.r, c.fwd);
  c.kSide = m.InverseMass(c.r, c.side);

  // Solve has already added this step's gravity to the motion; it is taken out here so that slip
  // reflects the present velocity.
  const btVector3 rel = m.At(c.r) - gravity * dt - c.groundVelocity;
  const float uF = rel.dot(c.fwd);
  const float uS = rel.dot(c.side);
  const float speed = std::sqrt(uF * uF + uS * uS);
  // Blends from firm grip to the slip curves. At low speed the limit is the peak friction with no
  // softness, which lets a parked car hold still. Halfway, a peak of 1.0 and a curve value of 0.6
  // give 0.8 before stiffness.
  const float slipBlend = std::clamp((speed - kGripSpeed) / (kSlipSpeed - kGripSpeed), 0.0f, 1.0f);
  // The floor keeps the slip ratios finite when the contact is nearly at rest.
  const float groundSpeed = std::max(std::fabs(uF), kMinSlipSpeed);
  const float forwardSlip = (spin * c.radius - uF) / groundSpeed;
  const float sidewaysSlip = std::atan2(uS, groundSpeed);

  const FrictionCurve& fc = s.forwardFriction;
  const FrictionCurve& sc = s.sidewaysFriction;
  const float muFwd = fc.stiffness * (fc.extremumValue + (Available(fc, forwardSlip) - fc.extremumValue) * slipBlend);
  const float muSide = sc.stiffness * (sc.extremumValue + (Available(sc, sidewaysSlip) - sc.extremumValue) * slipBlend);
  c.limitFwd = muFwd * c.normalImpulse;
  c.limitSide = muSide * c.normalImpulse;
  // The rising part of a curve acts like a damper on the slip speed: force = slope·load·slip.
  const float dampFwd = fc.stiffness * fc.InitialSlope() * c.load / groundSpeed * dt;
  const float dampSide = sc.stiffness * sc.InitialSlope() * c.load / groundSpeed * dt;
  // Softness is the inverse of the damping, so it joins the inverse mass in the solver's divisor.
  // An unloaded tyre gets zero, and its friction limit is zero as well.
  c.gammaFwd = dampFwd > 0.0f ? slipBlend / dampFwd : 0.0f;
  c.gammaSide = dampSide > 0.0f ? slipBlend / dampSide : 0.0f;
}

// Clamps the running total rather than the increment: with a limit of 100 and 80 already applied,
// a request for 50 more pushes just 20. A later pass can also lower the total.
void WheelSolver::SolveSideways(Tyre& c, Motion& m) {
  const float u = (m.At(c.r) - c.groundVelocity).dot(c.side);
  const float total =
      std::clamp(c.lambdaSide - (u + c.gammaSide * c.lambdaSide) / (c.kSide + c.gammaSide), -c.limitSide, c.limitSide);
  m.Push(c.side * (total - c.lambdaSide), c.r);
  c.lambdaSide = total;
}

// Solves the rolling direction together with the spin. Returns true when the brake holds the wheel
// still, which LimitFriction needs to know.
bool WheelSolver::SolveAlong(Tyre& c, Motion& m) {
  const float u = (m.At(c.r) - c.groundVelocity).dot(c.fwd);
  if (c.brakeLimit > 0.0f) {
    // Try the brake holding the wheel still: the tyre then acts on the body alone.
    const float total =
        std::clamp(c.lambdaFwd - (u + c.gammaFwd * c.lambdaFwd) / (c.kFwd + c.gammaFwd), -c.limitFwd, c.limitFwd);
    const float tyre = total - c.lambdaFwd;
    // Brake impulse that would cancel both the present spin and the tyre's reaction on the wheel,
    // leaving the spin at zero.
    const float brake = c.lambdaBrake + tyre * c.radius - c.omega * c.inertia;
    if (std::fabs(brake) <= c.brakeLimit) {
      m.Push(c.fwd * tyre, c.r);
      c.lambdaFwd = total;
      c.lambdaBrake = brake;
      c.omega = 0.0f;
      return true;
    }
    // The brake slips: it gives all it has, the way holding would need it. The wheel may spin
    // past zero here, but the tyre below spins it back with the ground, so together they pass
    // the whole brake torque on to the body. (Stopping the spin at zero at this point would let
    // the light wheel soak up nearly all of the brake: a car rolling down a slope would then
    // only slow to a creep.)
    const float clamped = std::clamp(brake, -c.brakeLimit, c.brakeLimit);
    c.omega += (clamped - c.lambdaBrake) / c.inertia;
    c.lambdaBrake = clamped;
  }
  const float slip = u - c.omega * c.radius;
  // A turning wheel yields as well as the body, so its inverse inertia at the tread is added.
  // Radius 0.5 and inertia 2.5 contribute 0.1.
  const float k = c.kFwd + c.radius * c.radius / c.inertia;
  const float total =
      std::clamp(c.lambdaFwd - (slip + c.gammaFwd * c.lambdaFwd) / (k + c.gammaFwd), -c.limitFwd, c.limitFwd);
  const float tyre = total - c.lambdaFwd;
  m.Push(c.fwd * tyre, c.r);
  // The reaction: a tyre that pushes the body forward slows its own wheel.
  c.omega -= tyre * c.radius / c.inertia;
  c.lambdaFwd = total;
  NeverReverse(c);
  return false;
}

// Keeps the combined impulse inside an ellipse set by the two limits. Both directions at their
// full limit give e = 2, so each is scaled to about 0.71. Without this a tyre could brake and
// corner at full strength at once.
void WheelSolver::LimitFriction(Tyre& c, Motion& m, bool held) {
  // A zero limit has already clamped its impulse to zero, and dividing by it must be avoided.
  if (c.limitFwd <= 0.0f || c.limitSide <= 0.0f) return;
  const float f = c.lambdaFwd / c.limitFwd;
  const float g = c.lambdaSide / c.limitSide;
  const float e = f * f + g * g;
  if (e <= 1.0f) return;
  const float scale = 1.0f / std::sqrt(e);
  const float dFwd = c.lambdaFwd * (scale - 1.0f);
  const float dSide = c.lambdaSide * (scale - 1.0f);
  m.Push(c.fwd * dFwd + c.side * dSide, c.r);
  c.lambdaFwd += dFwd;
  c.lambdaSide += dSide;
  // Less tyre impulse changes what the brake has to hold. If that is still within its limit the
  // wheel stays stopped, otherwise the difference goes into the spin.
  if (held && std::fabs(c.lambdaBrake + dFwd * c.radius) <= c.brakeLimit) {
    c.lambdaBrake += dFwd * c.radius;
  } else {
    c.omega -= dFwd * c.radius / c.inertia;
    NeverReverse(c);
  }
}

void WheelSolver::Finish(Tyre& c, const Motion& m, const btVector3& gravity, float dt) {
  WheelState& state = c.wheel->state_;
  state.angularVelocity = c.omega;
  state.contact.forwardDir = ToVec3(c.fwd);
  state.contact.sidewaysDir = ToVec3(c.side);
  state.contact.force = c.load;
  // Slips as they are after the step (without the gravity still to come).
  const btVector3 rel = m.At(c.r) - gravity * dt - c.groundVelocity;
  const float uF = rel.dot(c.fwd);
  const float groundSpeed = std::max(std::fabs(uF), kMinSlipSpeed);
  state.contact.forwardSlip = (c.omega * c.radius - uF) / groundSpeed;
  state.contact.sidewaysSlip = std::atan2(rel.dot(c.side), groundSpeed);
  if (c.groundBody != nullptr) {
    const btVector3 impulse = c.up * c.normalImpulse + c.fwd * c.lambdaFwd + c.side * c.lambdaSide;
    // Bullet does not move a sleeping body, so the ground is woken before it takes the opposite
    // impulse.
    c.groundBody->activate(true);
    c.groundBody->applyImpulse(-impulse, c.point - c.groundBody->getCenterOfMassPosition());
  }
}

void WheelSolver::Solve(PhysicsBody& body, const btCollisionWorld& world, const LayerMatrix& layers, float dt) {
  std::vector<PhysicsWheel*>& wheels = body.wheels_;
  if (wheels.empty() || body.Motion() != MotionType::Dynamic || !body.IsEnabled()) return;
  btRigidBody& rb = body.Main();
  // A sleeping body keeps its last wheel state; PhysicsWorld::Step wakes driven bodies beforehand.
  if (!rb.isActive()) return;

  const btVector3 gravity = rb.getGravity();
  Motion m{rb.getLinearVelocity(), rb.getAngularVelocity(), rb.getInvMass(), rb.getInvInertiaTensorWorld()};
  const btVector3 com = rb.getCenterOfMassPosition();
  const btVector3 up = ToBt(body.TransformDirection(kUp)).normalized();
  const btVector3 bodyFwd = ToBt(body.TransformDirection(kForward)).normalized();
  // Pull along the body's own down axis, which falls to zero when the car lies on its side or
  // roof.
  const float gravityDown = std::max(0.0f, -gravity.dot(up));
  const std::vector<float> sprung = SprungMasses(body, wheels);

  RayCaster::Filter filter;
  filter.ignore = &body;
  // Wheels stand on the layers that the body itself collides with.
  filter.layerMask = layers.Mask(body.Layer());
  filter.hitTriggers = false;

  // Suspension first, every wheel from the same body velocity so that the order of the wheels
  // does not tilt the body; then the tyres.
  std::vector<Tyre> contacts;
  contacts.reserve(wheels.size());
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    wheels[i]->state_.sprungMass = sprung[i];
    Tyre c;
    if (CastSuspension(*wheels[i], world, filter, up, com, dt, c)) contacts.push_back(c);
  }
  PushSuspension(m, contacts, up, gravityDown, dt);
  for (Tyre& c : contacts) c.wheel->state_.suspensionForce = c.load;

  // The tyres see the velocity the body will have after this step's gravity, so that holding
  // tyres cancel that too.
  m.v += gravity * dt;
  for (Tyre& c : contacts) {
    const PhysicsWheel& wheel = *c.wheel;
    ContactFrame(c, bodyFwd, wheel.steerAngle_);
    SpinUp(c, wheel.settings_, wheel.state_.angularVelocity, wheel.motorTorque_, wheel.brakeTorque_, dt);
    // The spin passed here is still the one from before this step's torque; the stored state
    // changes in Finish.
    FrictionRegime(c, m, wheel.settings_, wheel.state_.angularVelocity, gravity, dt);
  }
  // Each push alters the velocity that the other tyres see, so the passes repeat to let them
  // settle together.
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    for (Tyre& c : contacts) {
      SolveSideways(c, m);
      const bool held = SolveAlong(c, m);
      LimitFriction(c, m, held);
    }
  }

  for (Tyre& c : contacts) Finish(c, m, gravity, dt);
  for (PhysicsWheel* wheel : wheels) {
    WheelState& state = wheel->state_;
    // Covers airborne wheels too. The remainder keeps its sign, so -10 becomes 350 on the next
    // line.
    state.spinAngle = std::fmod(state.spinAngle + glm::degrees(state.angularVelocity * dt), 360.0f);
    if (state.spinAngle < 0.0f) state.spinAngle += 360.0f;
  }

  // Bullet adds this step's gravity itself, so the share borrowed for the tyres is removed;
  // leaving it in would count gravity twice.
  rb.setLinearVelocity(m.v - gravity * dt);
  rb.setAngularVelocity(m.w);
}

}  // namespace engine::physics
