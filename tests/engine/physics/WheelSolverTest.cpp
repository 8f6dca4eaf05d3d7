// The wheel solver's phases one at a time, on a single contact under a body of a car's mass.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/WheelSolver.h"

namespace engine::physics {
namespace {

using Tyre = WheelSolver::Tyre;
using Motion = WheelSolver::Motion;

// The solver is handed this step length directly. Forces turn into impulses by multiplying with
// it: 3433.5 N of wheel load over 0.02 s is 68.67 N·s.
constexpr float kDt = 0.02f;      // s
constexpr float kMass = 1400.0f;  // kg
constexpr float kG = 9.81f;       // m/s²
const btVector3 kUpAxis(0, 1, 0);
const btVector3 kForwardAxis(0, 0, 1);
const btVector3 kNoGravity(0, 0, 0);

// A body of a car's mass and inertia moving at `v` without turning.
Motion CarMotion(const btVector3& v) {
  // The same value about each axis keeps hand calculations short: an impulse at arm r along n
  // meets an inverse mass of 1/1400 + |r × n|² / 2500.
  const btScalar i = 1.0f / 2500.0f;  // 1 / (kg·m²)
  return Motion{v, btVector3(0, 0, 0), 1.0f / kMass, btMatrix3x3(i, 0, 0, 0, i, 0, 0, 0, i)};
}

// A rear-right tyre on flat ground, pointing forward, pressed by a quarter of the car's weight.
Tyre FlatTyre(const WheelSettings& settings) {
  Tyre c;
  // The tyre keeps a pointer to the caller's settings, so they must outlive it. Pass a named
  // object, not a temporary.
  c.settings = &settings;
  c.up = c.normal = kUpAxis;
  c.point = btVector3(0.8f, -0.6f, -1.35f);
  // `r` is the arm handed to Motion::At and InverseMass. Setting it equal to `point` puts the
  // body's centre at the world origin.
  c.r = c.point;
  c.groundVelocity = btVector3(0, 0, 0);
  c.fwd = kForwardAxis;
  c.side = btVector3(1, 0, 0);
  // 1400 / 4 = 350 kg, so the load is 3433.5 N and the normal impulse 68.67 N·s. Tests that skip
  // PushSuspension rely on these values, because the friction limits scale with the normal
  // impulse.
  c.sprungMass = kMass / 4.0f;
  c.load = c.sprungMass * kG;
  c.normalImpulse = c.load * kDt;
  return c;
}

// Puts the contact's spin and friction in place as a step would, then sweeps the tyre the way
// the solver does. Answers whether the brake held the wheel in the last sweep.
bool SolveTyre(Tyre& c, Motion& m, const WheelSettings& s, float spin, float motor, float brake) {
  // The tyre must already carry its normal impulse here, since FrictionRegime turns it into the
  // friction limits. `spin` is the wheel speed before the motor acts; SpinUp puts the speed after
  // motor and damping into `c.omega`.
  WheelSolver::SpinUp(c, s, spin, motor, brake, kDt);
  WheelSolver::FrictionRegime(c, m, s, spin, kNoGravity, kDt);
  bool held = false;
  // The order within a sweep matters. LimitFriction comes last because it weighs the sideways and
  // forward impulses against each other, and it needs the `held` answer of the SolveAlong just
  // before it to know whether a change goes to the brake or to the wheel's spin.
  for (int i = 0; i < WheelSolver::kIterations; ++i) {
    WheelSolver::SolveSideways(c, m);
    held = WheelSolver::SolveAlong(c, m);
    WheelSolver::LimitFriction(c, m, held);
  }
  return held;
}

// Speed of the body at the contact over the ground, with the wheel's spin left out. It is
// therefore not the slip: a wheel rolling freely at 10 m/s gives 10 here, and `omega * radius`
// matches it.
float AlongSpeed(const Tyre& c, const Motion& m) { return (m.At(c.r) - c.groundVelocity).dot(c.fwd); }
float AcrossSpeed(const Tyre& c, const Motion& m) { return (m.At(c.r) - c.groundVelocity).dot(c.side); }

// --- Suspension ---------------------------------------------------------------------------------

TEST(WheelSolverSuspension, AtItsTargetPositionTheSpringCarriesTheWheelsShareOfTheWeight) {
  const WheelSettings s;
  Tyre c = FlatTyre(s);
  // At the target position with the body at rest the damper adds nothing, so the load must come
  // out as 350 kg × 9.81 = 3433.5 N whatever the spring rate is.
  c.compression = s.suspensionSpring.targetPosition * s.suspensionDistance;
  c.rawTravel = s.suspensionDistance - c.compression;
  // PushSuspension writes its results into the vector's elements, which are copies. Read
  // `contacts[0]` afterwards; `c` still holds the values from FlatTyre.
  std::vector<Tyre> contacts{c};
  Motion m = CarMotion(btVector3(0, 0, 0));
  WheelSolver::PushSuspension(m, contacts, kUpAxis, kG, kDt);
  EXPECT_NEAR(contacts[0].load, c.sprungMass * kG, 1e-2f);
  EXPECT_NEAR(contacts[0].normalImpulse, c.sprungMass * kG * kDt, 1e-4f);
}

TEST(WheelSolverSuspension, MoreCompressionPushesHarderAndTheDamperResistsClosing) {
  const WheelSettings s;
  const float target = s.suspensionSpring.targetPosition * s.suspensionDistance;
  // Builds a new tyre and body on each call, because PushSuspension changes both. A positive
  // `downSpeed` closes the suspension, a negative one opens it.
  auto loadAt = [&](float compression, float downSpeed) {
    Tyre c = FlatTyre(s);
    c.compression = compression;
    c.rawTravel = s.suspensionDistance - compression;
    std::vector<Tyre> contacts{c};
    Motion m = CarMotion(btVector3(0, -downSpeed, 0));
    WheelSolver::PushSuspension(m, contacts, kUpAxis, kG, kDt);
    return contacts[0].load;
  };
  const float resting = loadAt(target, 0.0f);
  // Subtracting the resting load removes the share carried at the target, leaving just the spring
  // rate times the extra 5 cm.
  EXPECT_NEAR(loadAt(target + 0.05f, 0.0f) - resting, s.suspensionSpring.spring * 0.05f, 1.0f);
  EXPECT_GT(loadAt(target, 0.5f), resting) << "closing at 0.5 m/s";
  EXPECT_LT(loadAt(target, -0.5f), resting) << "opening at 0.5 m/s";
  // With no compression and the body rising at 5 m/s the damper term alone would be negative. The
  // load is cut off at exactly zero, hence the exact comparison.
  EXPECT_EQ(loadAt(0.0f, -5.0f), 0.0f) << "a spring never pulls the body down";
}

TEST(WheelSolverSuspension, FourStiffDampersTogetherNeverMoreThanStopTheTravel) {
  WheelSettings s;
  s.suspensionSpring.spring = 0.0f;
  // Unlimited, one such damper would give 1e7 × 2 m/s × 0.02 s = 400000 N·s, while 2800 N·s stops
  // the whole body. Limiting each wheel as if it stood alone is not enough either: an off-centre
  // contact stops with about 1177 N·s, and four of those make 4708 N·s, which would send the body
  // upwards.
  s.suspensionSpring.damper = 1e7f;  // far more than stops the body within a step
  std::vector<Tyre> contacts;
  for (const btVector3 at : {btVector3(-0.8f, -0.6f, 1.35f), btVector3(0.8f, -0.6f, 1.35f),
                             btVector3(-0.8f, -0.6f, -1.35f), btVector3(0.8f, -0.6f, -1.35f)}) {
    Tyre c = FlatTyre(s);
    c.r = c.point = at;
    // No sprung mass and no spring rate leave the damper as the one source of load under test.
    c.sprungMass = 0.0f;
    // Falling at 2 m/s closes 0.04 m in a step, so 0.1 m of travel is not used up and the bump
    // stop stays out of the result.
    c.rawTravel = 0.1f;
    contacts.push_back(c);
  }
  Motion m = CarMotion(btVector3(0, -2.0f, 0));
  WheelSolver::PushSuspension(m, contacts, kUpAxis, kG, kDt);
  EXPECT_LE(m.v.y(), 1e-3f) << "the damper threw the body up";
  EXPECT_GT(m.v.y(), -2.0f) << "and slowed its fall";
}

TEST(WheelSolverSuspension, OutOfTravelTheBumpStopTakesWhatStillClosesIn) {
  WheelSettings s;
  s.suspensionSpring.damper = 0.0f;
  Tyre c = FlatTyre(s);
  c.compression = s.suspensionDistance;
  // `compression` ends at the full travel while `rawTravel` goes on below zero, which is how the
  // solver can tell a wheel pressed past its stop.
  c.rawTravel = -0.05f;  // pressed past the end of the travel
  std::vector<Tyre> contacts{c};
  Motion m = CarMotion(btVector3(0, -6.0f, 0));  // landing from a jump
  WheelSolver::PushSuspension(m, contacts, kUpAxis, kG, kDt);
  // Measured at the contact and not at the body's centre: a single wheel in one corner can stop
  // its own contact while the body goes on falling and turning around it.
  EXPECT_GE((m.At(c.r) - c.groundVelocity).dot(kUpAxis), -1e-3f) << "the contact still closes in";
  // The reported load has to include the bump stop's impulse, not just the spring's part.
  EXPECT_NEAR(contacts[0].load, contacts[0].normalImpulse / kDt, 1e-3f);
}

// --- Tyre frame -------------------------------------------------------------------------------

TEST(WheelSolverContactFrame, TyreDirectionsLieInTheGroundAndFollowTheSteering) {
  struct Case {
    const char* name;
    btVector3 normal;
    float steer;  // degrees
  };
  // A slope of 0.1 rad, about 5.7°. A normal leaning towards -z means that the ground rises ahead
  // of the car; one leaning towards +x means that it falls away to the right.
  const float tilt = std::sin(0.1f);
  for (const Case& k : {Case{"flat", kUpAxis, 0.0f}, Case{"flat steered right", kUpAxis, 30.0f},
                        Case{"flat steered left", kUpAxis, -30.0f},
                        Case{"uphill", btVector3(0, std::cos(0.1f), -tilt), 0.0f},
                        Case{"side slope steered", btVector3(tilt, std::cos(0.1f), 0), 20.0f}}) {
    SCOPED_TRACE(k.name);
    Tyre c;
    c.up = kUpAxis;
    c.normal = k.normal;
    WheelSolver::ContactFrame(c, kForwardAxis, k.steer);
    EXPECT_NEAR(c.fwd.length(), 1.0f, 1e-5f);
    EXPECT_NEAR(c.side.length(), 1.0f, 1e-5f);
    EXPECT_NEAR(c.fwd.dot(c.normal), 0.0f, 1e-5f) << "forward leaves the ground";
    EXPECT_NEAR(c.side.dot(c.normal), 0.0f, 1e-5f) << "sideways leaves the ground";
    EXPECT_NEAR(c.fwd.dot(c.side), 0.0f, 1e-5f);
    // Catches a flipped side axis. Even steered by 30° its x part is still cos 30° = 0.87.
    EXPECT_GT(c.side.x(), 0.5f) << "sideways points to the car's right";
    // Positive steering turns right (+x), seen from above.
    const float heading = std::atan2(c.fwd.x(), c.fwd.z()) * 180.0f / static_cast<float>(M_PI);
    // The tolerance leaves room for the slope: projecting a 20° heading onto the side slope shifts
    // it by about 0.2° seen from above.
    EXPECT_NEAR(heading, k.steer, 0.5f);
  }
}

// --- Wheel spin ----------------------------------------------------------------------------------

TEST(WheelSolverSpin, MotorTorqueSpinsTheWheelUpAndDampingSlowsIt) {
  const WheelSettings s;
  // The wheel counts as a solid disc, half its mass times its radius squared.
  const float inertia = 0.5f * s.mass * s.radius * s.radius;
  Tyre c;
  WheelSolver::SpinUp(c, s, 0.0f, 100.0f, 0.0f, kDt);
  EXPECT_NEAR(c.inertia, inertia, 1e-6f);
  // Damping divides the new speed instead of being subtracted from it, so strong damping can slow
  // the wheel but not reverse it. For an inertia of 1 kg·m² and a damping rate of 0.25, 100 N·m
  // gives 2 rad/s, then 2 / 1.005 = 1.99.
  EXPECT_NEAR(c.omega, 100.0f * kDt / inertia / (1.0f + s.dampingRate * kDt / inertia), 1e-5f);
  WheelSolver::SpinUp(c, s, 10.0f, 0.0f, 300.0f, kDt);
  EXPECT_LT(c.omega, 10.0f) << "damping";
  EXPECT_GT(c.omega, 9.9f) << "the brake acts in the tyre constraint, not here";
  // The limit is torque times step, 300 × 0.02 = 6 N·m·s, so that it compares directly with the
  // accumulated `lambdaBrake`.
  EXPECT_FLOAT_EQ(c.brakeLimit, 300.0f * kDt);
}

// --- Friction regime -----------------------------------------------------------------------------

TEST(WheelSolverFrictionRegime, SlowContactsHoldAtThePeakAndFastOnesFollowTheirCurves) {
  const WheelSettings s;
  const FrictionCurve& fc = s.forwardFriction;
  const FrictionCurve& sc = s.sidewaysFriction;
  struct Case {
    const char* name;
    btVector3 v;  // body velocity (m/s)
    float spin;   // rad/s
    bool holds;
    float muFwd, muSide;  // expected friction coefficients
  };
  // The wheel speed at which the tyre surface matches a ground speed of 10 m/s, so there is no
  // slip along the tyre.
  const float rolling = 10.0f / s.radius;
  // Slow contacts get the curves' peak values even with the wheel locked. At speed the slip
  // decides: a locked wheel at 10 m/s has a slip of (0 - 10) / 10 = -1, and a pure sideways slide
  // takes its angle against kMinSlipSpeed because there is no forward speed to divide by.
  for (const Case& k : {
           Case{"standing", btVector3(0, 0, 0), 0.0f, true, fc.extremumValue, sc.extremumValue},
           Case{"creeping, wheel locked", btVector3(0, 0, 0.5f), 0.0f, true, fc.extremumValue, sc.extremumValue},
           Case{"rolling at 10 m/s", btVector3(0, 0, 10.0f), rolling, false, fc.extremumValue, sc.extremumValue},
           Case{"locked at 10 m/s", btVector3(0, 0, 10.0f), 0.0f, false, fc.Evaluate(-1.0f), sc.extremumValue},
           Case{"sliding sideways at 10 m/s", btVector3(10.0f, 0, 0), 0.0f, false, fc.extremumValue,
                sc.Evaluate(std::atan2(10.0f, WheelSolver::kMinSlipSpeed))},
       }) {
    SCOPED_TRACE(k.name);
    Tyre c = FlatTyre(s);
    const Motion m = CarMotion(k.v);
    WheelSolver::SpinUp(c, s, k.spin, 0.0f, 0.0f, kDt);
    WheelSolver::FrictionRegime(c, m, s, k.spin, kNoGravity, kDt);
    EXPECT_NEAR(c.limitFwd, fc.stiffness * k.muFwd * c.normalImpulse, 1e-4f);
    EXPECT_NEAR(c.limitSide, sc.stiffness * k.muSide * c.normalImpulse, 1e-4f);
    // The regime covers both directions together. A wheel rolling at 10 m/s has no slip either
    // way, yet both gammas are positive.
    if (k.holds) {
      EXPECT_EQ(c.gammaFwd, 0.0f);
      EXPECT_EQ(c.gammaSide, 0.0f);
    } else {
      EXPECT_GT(c.gammaFwd, 0.0f);
      EXPECT_GT(c.gammaSide, 0.0f);
    }
    // A push at the off-centre contact also turns the body, so it meets more than the bare 1/1400.
    // The turning part here is 1 / 2500.
    EXPECT_GT(c.kFwd, 1.0f / kMass);
  }
}

TEST(WheelSolverFrictionRegime, TheComingStepsGravityDoesNotPickTheRegime) {
  const WheelSettings s;
  Tyre c = FlatTyre(s);
  const btVector3 gravity(0, 0, -9.81f * 20.0f);  // steep enough to pass kSlipSpeed within a step
  // 196.2 m/s² over one step adds 3.92 m/s. FrictionRegime is given the same gravity and step so
  // that it can leave this part out when it judges how fast the contact moves.
  Motion m = CarMotion(gravity * kDt);             // standing, with the coming gravity added
  WheelSolver::SpinUp(c, s, 0.0f, 0.0f, 0.0f, kDt);
  WheelSolver::FrictionRegime(c, m, s, 0.0f, gravity, kDt);
  EXPECT_EQ(c.gammaFwd, 0.0f) << "a standing tyre holds";
}

// --- Across the tyre -----------------------------------------------------------------------------

TEST(WheelSolverSideways, AHoldingTyreCancelsTheSlideWithinItsLimit) {
  const WheelSettings s;
  Tyre c = FlatTyre(s);
  Motion m = CarMotion(btVector3(0.05f, 0, 0));
  // FrictionRegime is not run here, so the test fills in the inverse mass and the limit that
  // SolveSideways works with. Stopping 0.05 m/s takes about 31.5 N·s, well inside the 68.67 N·s
  // allowed.
  c.kSide = m.InverseMass(c.r, c.side);
  c.limitSide = c.normalImpulse;
  for (int i = 0; i < WheelSolver::kIterations; ++i) WheelSolver::SolveSideways(c, m);
  EXPECT_NEAR(AcrossSpeed(c, m), 0.0f, 1e-3f);
  EXPECT_LT(c.lambdaSide, 0.0f) << "pushes against the slide";

  Tyre weak = FlatTyre(s);
  Motion fast = CarMotion(btVector3(8.0f, 0, 0));
  weak.kSide = fast.InverseMass(weak.r, weak.side);
  // The limit is now 6.87 N·s against the roughly 5040 N·s needed to stop 8 m/s, so the impulse is
  // cut off and the slide loses about 0.01 m/s.
  weak.limitSide = 0.1f * weak.normalImpulse;
  WheelSolver::SolveSideways(weak, fast);
  EXPECT_FLOAT_EQ(weak.lambdaSide, -weak.limitSide) << "never past the limit";
  EXPECT_GT(AcrossSpeed(weak, fast), 7.0f);
}

// --- Along the tyre, with spin and brake --------------------------------------------------------

TEST(WheelSolverAlong, ABrakeWithinItsTorqueHoldsTheWheelAndTheContactStill) {
  const WheelSettings s;
  Tyre c = FlatTyre(s);
  Motion m = CarMotion(btVector3(0, 0, 0.05f));
  // The wheel starts out rolling with the ground. The brake may use up to 5000 × 0.02 = 100 N·m·s.
  EXPECT_TRUE(SolveTyre(c, m, s, 0.05f / s.radius, 0.0f, 5000.0f));
  EXPECT_EQ(c.omega, 0.0f);
  EXPECT_NEAR(AlongSpeed(c, m), 0.0f, 1e-3f);
  EXPECT_LE(std::fabs(c.lambdaBrake), c.brakeLimit);
}

// Braked on the ground while cornering: the tyre's grip is shared between along and across, so
// once the sideways slide takes its part the tyre passes on less of the brake than it did. What
// it gives back must not leave the brake's torque driving the wheel into a backwards spin while
// the body still rolls forward.
TEST(WheelSolverAlong, AGroundedBrakedWheelNeverSpinsBackwardsUnderAForwardRollingBody) {
  struct Case {
    const char* name;
    float kmh;     // forward
    float slide;   // sideways (m/s)
    float brake;   // N·m
  };
  for (const Case& k : {Case{"straight, walking pace", 4.0f, 0.0f, 1100.0f}, Case{"straight, town", 50.0f, 0.0f, 1100.0f},
                        Case{"creeping, a little slide", 1.0f, 0.2f, 1100.0f},
                        Case{"cornering at walking pace", 2.0f, 1.0f, 1100.0f},
                        Case{"cornering at 8 km/h, hard brake", 8.0f, 2.0f, 2000.0f},
                        Case{"cornering in town, hard brake", 50.0f, 4.0f, 3000.0f}}) {
    SCOPED_TRACE(k.name);
    const WheelSettings s;
    const float v = k.kmh / 3.6f;
    Tyre c = FlatTyre(s);
    Motion m = CarMotion(btVector3(k.slide, 0, v));
    WheelSolver::SpinUp(c, s, v / s.radius, 0.0f, k.brake, kDt);
    WheelSolver::FrictionRegime(c, m, s, v / s.radius, kNoGravity, kDt);
    // The sweeps are written out here instead of calling SolveTyre, so that the spin is checked
    // after each LimitFriction. A backwards spin that a later sweep put right would otherwise go
    // unseen.
    for (int i = 0; i < WheelSolver::kIterations; ++i) {
      WheelSolver::SolveSideways(c, m);
      const bool held = WheelSolver::SolveAlong(c, m);
      WheelSolver::LimitFriction(c, m, held);
      ASSERT_GE(c.omega, 0.0f) << "sweep " << i;
    }
    // One step cannot stop the body even in the slowest case: 1 km/h is 0.28 m/s and needs about
    // 249 N·s at this contact, while the tyre is pressed down with 68.67 N·s.
    EXPECT_GT(AlongSpeed(c, m), 0.0f) << "the body still rolls forward";
    EXPECT_LE(c.lambdaFwd, 0.0f) << "the tyre slows the body";
    EXPECT_LE(std::fabs(c.lambdaBrake), c.brakeLimit + 1e-4f);
  }
}

TEST(WheelSolverAlong, MotorTorqueDrivesTheBodyThroughTheTyre) {
  const WheelSettings s;
  Tyre c = FlatTyre(s);
  Motion m = CarMotion(btVector3(0, 0, 0));
  SolveTyre(c, m, s, 0.0f, 400.0f, 0.0f);
  EXPECT_GT(c.lambdaFwd, 0.0f);
  EXPECT_GT(m.v.z(), 0.0f);
  // Holds because a standing start puts the contact in the holding regime, where the tyre does not
  // slip under the motor.
  EXPECT_NEAR(c.omega * c.radius, AlongSpeed(c, m), 1e-2f) << "a gripping tyre rolls with the ground";
}

// --- Shared friction budget ----------------------------------------------------------------------

TEST(WheelSolverFrictionLimit, BothDirectionsTogetherStayOnTheFrictionEllipse) {
  const WheelSettings s;
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "wheel held by its brake" : "wheel free");
    Tyre c = FlatTyre(s);
    c.limitFwd = 10.0f;
    c.limitSide = 20.0f;
    // The shares are -1 and 1, whose squares add up to 2. Scaling both by 1/√2 brings them back to
    // the ellipse, leaving about -7.07 and 14.14 N·s.
    c.lambdaFwd = -10.0f;  // each at its own limit: together past the budget
    c.lambdaSide = 20.0f;
    c.radius = s.radius;
    c.inertia = 0.5f * s.mass * s.radius * s.radius;
    c.brakeLimit = 100.0f;
    // A held wheel passes the tyre's whole impulse on to the brake, so the brake starts with the
    // matching angular impulse, 10 N·s times the radius.
    c.lambdaBrake = held ? -10.0f * s.radius : 0.0f;
    // The body starts at rest although the tyre already carries impulses. The change in velocity
    // is thus just the correction: about +2.93 N·s along z and -5.86 N·s along x.
    Motion m = CarMotion(btVector3(0, 0, 0));
    const btVector3 before = m.v;
    WheelSolver::LimitFriction(c, m, held);
    const float f = c.lambdaFwd / c.limitFwd;
    const float g = c.lambdaSide / c.limitSide;
    EXPECT_NEAR(f * f + g * g, 1.0f, 1e-4f);
    EXPECT_NEAR(f, -g, 1e-5f) << "scaled back along the same direction";
    const btVector3 pushed = (m.v - before) * kMass;
    EXPECT_NEAR(pushed.z(), c.lambdaFwd + 10.0f, 1e-3f) << "the body gets back what the tyre gave up";
    EXPECT_NEAR(pushed.x(), c.lambdaSide - 20.0f, 1e-3f);
    if (held) {
      EXPECT_EQ(c.omega, 0.0f) << "the brake takes up the difference";
    }
  }
}

}  // namespace
}  // namespace engine::physics
