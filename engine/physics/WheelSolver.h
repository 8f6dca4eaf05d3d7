#pragma once
// Solves all wheels of one body for one step (internal to the physics layer).
//
// Each wheel casts its suspension ray, then pushes the body up with its spring and damper. The
// tyres are solved together as velocity constraints on the body's velocity, with gravity of the
// coming step already included: a holding tyre cancels the contact point's velocity within its
// friction limit, so a car standing or braked on a slope does not creep. Above walking pace the
// constraint softens into the friction curves (slip-proportional force up to the extremum, the
// curve's value beyond it). Brakes hold a wheel's spin at zero within their torque; beyond it
// they slip and pass their whole torque through the tyre to the body, so a car rolling down a
// slope stops as on the flat. They never reverse the spin.
//
// A step runs in phases, each a function of its own so that it can be tested alone:
//   SprungMasses, CastSuspension   which wheels touch the ground, and where
//   PushSuspension                 spring, damper and bump stop push the body up
//   ContactFrame                   the tyre's directions in the ground plane
//   SpinUp                         the wheel's spin under motor and damping, and its brake
//   FrictionRegime                 holding or sliding: the tyre's friction limits and softness
//   SolveSideways, SolveAlong      the tyre constraints across and along (with spin and brake)
//   LimitFriction                  both directions share one friction budget
//   Finish                         the wheels' state and the ground's reaction
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btVector3.h>

#include <vector>

#include "engine/physics/FrictionCurve.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/WheelSettings.h"

class btCollisionWorld;
class btRigidBody;

namespace engine::physics {

class LayerMatrix;
class PhysicsBody;
class PhysicsWheel;

class WheelSolver {
 public:
  static void Solve(PhysicsBody& body, const btCollisionWorld& world, const LayerMatrix& layers, float dt);

  static constexpr int kIterations = 10;        // sweeps over the tyre constraints per step
  static constexpr float kGripSpeed = 1.0f;     // m/s: below this contact speed a tyre holds like a hard constraint
  static constexpr float kSlipSpeed = 3.0f;     // m/s: above this it follows its friction curves
  static constexpr float kMinSlipSpeed = 0.1f;  // m/s: floor of the ground speed that slips are divided by

  // The body's velocity as the solver changes it.
  struct Motion {
    btVector3 v;
    btVector3 w;
    btScalar invMass;
    btMatrix3x3 invInertia;

    btVector3 At(const btVector3& r) const { return v + w.cross(r); }
    void Push(const btVector3& impulse, const btVector3& r) {
      v += impulse * invMass;
      w += invInertia * r.cross(impulse);
    }
    btScalar InverseMass(const btVector3& r, const btVector3& dir) const {
      const btVector3 rd = r.cross(dir);
      return invMass + rd.dot(invInertia * rd);
    }
  };

  // One grounded wheel while the step is solved.
  struct Tyre {
    PhysicsWheel* wheel = nullptr;
    const WheelSettings* settings = nullptr;
    btRigidBody* groundBody = nullptr;  // a dynamic ground body takes the reaction
    btVector3 point, normal, up, fwd, side;
    btVector3 r;               // where the tyre forces act, from the body's centre of mass
    btVector3 groundVelocity;  // of the ground at the contact
    float rawTravel = 0.0f;  // travel left before the bump stop; negative when out of travel (m)
    float compression = 0.0f;  // of the suspension (m)
    float sprungMass = 0.0f;   // kg
    float normalImpulse = 0.0f;
    float load = 0.0f;  // N
    float kFwd = 0.0f, kSide = 0.0f;
    float gammaFwd = 0.0f, gammaSide = 0.0f;  // softness: 0 holds, larger lets the tyre slip
    float limitFwd = 0.0f, limitSide = 0.0f;  // impulse limits (N·s)
    float lambdaFwd = 0.0f, lambdaSide = 0.0f, lambdaBrake = 0.0f;
    float omega = 0.0f, inertia = 1.0f, radius = 1.0f, brakeLimit = 0.0f;
  };

  // The friction a tyre can give at a slip: the peak up to the extremum, the curve beyond it.
  static float Available(const FrictionCurve& curve, float slip);

  // Each wheel carries the share of the mass that balances the body on its wheels: the shares sum
  // to the mass and their moments about the centre of mass vanish, as evenly as possible.
  static std::vector<float> SprungMasses(const PhysicsBody& body, const std::vector<PhysicsWheel*>& wheels);

  // Casts the wheel's suspension ray down the body's `up`. A wheel that reaches the ground gets
  // its contact (point, normal, lever arm from `com`, ground velocity, travel) and answers true;
  // one in the air spins free under its motor, damping and brake for `dt` and answers false.
  static bool CastSuspension(PhysicsWheel& wheel, const btCollisionWorld& world, const RayCaster::Filter& filter,
                             const btVector3& up, const btVector3& com, float dt, Tyre& contact);

  // A spring around the target position that also carries the wheel's share of the weight, and a
  // damper on the travel speed that, all wheels together, never does more than stop that speed;
  // a wheel out of travel then has its bump stop take whatever still closes in. Sets each
  // contact's normal impulse and load.
  static void PushSuspension(Motion& m, std::vector<Tyre>& contacts, const btVector3& up, float gravityDown,
                             float dt);

  // The tyre's directions in the ground plane: the body's forward steered about its up, along
  // and across the ground.
  static void ContactFrame(Tyre& c, const btVector3& bodyFwd, float steerDegrees);

  // The wheel's spin inertia, its spin for this step under the motor and its damping (from
  // `spin`, rad/s), and the brake's impulse limit.
  static void SpinUp(Tyre& c, const WheelSettings& s, float spin, float motorTorque, float brakeTorque, float dt);

  // How the tyre slips at the start of the step picks its regime: below kGripSpeed it holds with
  // the curves' peak friction, above kSlipSpeed it follows its curves (softened by their rising
  // slope), and between the two it blends. Sets the impulse limits and softness. `m` is the
  // body's velocity with this step's gravity already added; `spin` is the wheel's spin before it.
  static void FrictionRegime(Tyre& c, const Motion& m, const WheelSettings& s, float spin, const btVector3& gravity,
                             float dt);

  // Across the tyre: cancels the sideways contact velocity within the sideways limit.
  static void SolveSideways(Tyre& c, Motion& m);

  // Along the tyre, with the wheel's spin and brake solved together. Answers whether the brake
  // holds the wheel still.
  static bool SolveAlong(Tyre& c, Motion& m);

  // Scales the tyre's two impulses back onto their friction ellipse.
  static void LimitFriction(Tyre& c, Motion& m, bool held);

  // A brake only ever resists the spin. Where the wheel ends up spinning the way the brake pushed
  // it, the brake gives back what it needs to leave the wheel at rest.
  static void NeverReverse(Tyre& c);

  // Writes the wheel's spin, contact directions, load and slips after the step, and passes the
  // tyre's impulses on to a dynamic ground body.
  static void Finish(Tyre& c, const Motion& m, const btVector3& gravity, float dt);
};

}  // namespace engine::physics
