// The drive on real physics: braking to rest, standing still, holding and climbing a 10 % slope,
// brake and throttle held as two pedals, reverse only in R, the wheel colliders and body set up
// from the model and the tables, the shown speed, the engine sound, the fall-off reset and the
// command gate.
#include "game/core/CarSubject.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicletest {
namespace {

using Gear = Enums::GearCar;
using engine::Vec3;

class Drive : public LaunchedCar {
 protected:
  engine::WheelCollider& Rear(int i) { return *(i == 0 ? car().wheel_3 : car().wheel_4); }
  // The largest body speed over `seconds`, frame by frame.
  float MaxSpeedOver(double seconds) {
    float top = 0.0f;
    const double end = rig->Now() + seconds;
    while (rig->Now() < end) {
      rig->RunFrames(1);
      top = std::max(top, rig->Speed());
    }
    return top;
  }
  void ReachKmh(float kmh) {
    rig->gears().ChangeGear(Gear::five);
    rig->Throttle(1.0f);
    ASSERT_TRUE(rig->RunUntil([&] { return rig->Speed() >= kmh * kKmh; }, 20.0)) << "never reached " << kmh << " km/h";
  }
  bool RearLampLit() { return model().revresLight->activeSelf(); }
};

TEST_F(Drive, BrakingFrom30KmhStopsTheCarAndItSettles) {
  ReachKmh(30.0f);
  rig->Throttle(0.0f);
  rig->Brake(true);
  EXPECT_EQ(Rear(0).brakeTorque, car().weightBrake);
  EXPECT_EQ(Rear(1).motorTorque, 0.0f);
  EXPECT_TRUE(RearLampLit()) << "the rear lamp shows the braking";
  // The nose dips and comes back as the car stops; from the last moment at 0.01 m/s or more the
  // car stays still.
  const double braked = rig->Now();
  double lastMoving = braked;
  while (rig->Now() < braked + 9.0) {
    rig->RunFrames(1);
    if (rig->Speed() >= 0.01f) lastMoving = rig->Now();
  }
  EXPECT_LT(lastMoving - braked, 5.0) << "settled after " << lastMoving - braked << " s";
  EXPECT_GT(lastMoving - braked, 1.0) << "30 km/h does not vanish at once";
  EXPECT_TRUE(rig->body().IsSleeping());
  EXPECT_EQ(car().currentSpeed, 0.0f);
}

TEST_F(Drive, AnIdleCarOnFlatGroundStaysStill) {
  EXPECT_LT(MaxSpeedOver(5.0), 0.01f);
  EXPECT_NEAR(car().transform().position().x, 0.0f, 0.01f);
  EXPECT_NEAR(car().transform().position().z, 0.0f, 0.01f);
}

TEST_F(Drive, ReleasingEitherPedalLeavesTheOtherHeld) {
  ReachKmh(20.0f);
  rig->Brake(true);
  rig->RunFrames(3);
  EXPECT_EQ(Rear(0).motorTorque, 0.0f) << "the brake wins over the held throttle";
  EXPECT_EQ(car().nowCarMoveState, CarMoveState::Brake_BackOff);
  rig->Throttle(0.0f);  // the throttle is let go while the brake is held
  rig->RunFrames(3);
  EXPECT_EQ(Rear(0).brakeTorque, car().weightBrake);
  EXPECT_EQ(Rear(1).brakeTorque, car().weightBrake);
  ASSERT_TRUE(rig->RunUntil([&] { return rig->Speed() < 0.01f; }, 6.0)) << "still braking to a stop";

  // And the other way: a held throttle drives again as soon as the brake is let go.
  rig->Throttle(1.0f);
  rig->RunFrames(2);
  EXPECT_EQ(Rear(0).motorTorque, 0.0f);
  rig->Brake(false);
  EXPECT_GT(Rear(0).motorTorque, 0.0f);
  EXPECT_EQ(Rear(0).brakeTorque, 0.0f);
  rig->RunSeconds(1.0);
  EXPECT_GT(rig->ForwardSpeed(), 0.3f);
}

TEST_F(Drive, TheBrakeBrakesAtAnySpeedAndTheThrottleFollowsTheRatio) {
  // A creeping car (well under 0.01 m/s) still gets the brake: nothing of the throttle is left.
  rig->Throttle(0.2f);
  const float partial = Rear(0).motorTorque;
  EXPECT_NEAR(partial, model().GetMotorque(0.2f), 1e-3f);
  rig->Brake(true);
  EXPECT_EQ(Rear(0).motorTorque, 0.0f);
  EXPECT_EQ(Rear(0).brakeTorque, car().weightBrake);
  rig->Brake(false);
  rig->Throttle(0.0f);
  // The torque follows the ratio frame by frame while the throttle is held.
  rig->Throttle(1.0f);
  const float full = Rear(0).motorTorque;
  EXPECT_FLOAT_EQ(full, model().currentCarItem->MaxMotorTorque);
  car().currentThrottleRatio = 0.5f;
  rig->RunFrames(1);
  EXPECT_FLOAT_EQ(Rear(0).motorTorque, model().GetMotorque(0.5f));
  EXPECT_LT(Rear(0).motorTorque, full);
  EXPECT_GT(Rear(0).motorTorque, partial);
}

TEST_F(Drive, ReverseMovesBackwardsOnlyInR) {
  for (Gear gear : {Gear::one, Gear::two, Gear::R}) {
    SCOPED_TRACE(static_cast<int>(gear));
    rig->Launch({0.0f, 0.02f, 0.0f});
    rig->gears().ChangeGear(gear);
    rig->Throttle(1.0f);
    rig->RunSeconds(2.0);
    if (gear == Gear::R) {
      EXPECT_LT(Rear(0).motorTorque, 0.0f);
      EXPECT_LT(rig->ForwardSpeed(), -0.5f) << "backwards";
      EXPECT_TRUE(RearLampLit()) << "the reversing lamp is lit";
      EXPECT_EQ(model().revresLight_Left->color, engine::Vec4(1.0f)) << "white";
    } else {
      EXPECT_GT(rig->ForwardSpeed(), 0.5f) << "forwards";
      EXPECT_FALSE(RearLampLit());
    }
    rig->Throttle(0.0f);
  }
}

// Standing in R, a press of the brake pedal or of S starts the reverse: no brake, and the throttle's
// torque backwards. Rolling, or standing in a forward gear, a press brakes.
TEST_F(Drive, StandingInRABrakePressStartsTheReverse) {
  for (const BrakeSource source : {BrakeSource::Pedal, BrakeSource::SKey}) {
    SCOPED_TRACE(source == BrakeSource::Pedal ? "pedal" : "S");
    LogLines log;
    rig->Launch({0.0f, 0.02f, 0.0f});
    rig->RunSeconds(0.5);
    rig->gears().ChangeGear(Gear::R);
    car().SetBrake(source, true);
    EXPECT_EQ(log.Count("开始倒车"), 1);
    EXPECT_EQ(Rear(0).brakeTorque, 0.0f);
    EXPECT_EQ(car().nowCarMoveState, CarMoveState::Brake_BackOff);
    rig->Throttle(1.0f);
    rig->RunFrames(1);
    EXPECT_FLOAT_EQ(Rear(0).motorTorque, model().GetMotorque(1.0f));
    EXPECT_LT(Rear(1).motorTorque, 0.0f);
    rig->RunSeconds(1.5);
    EXPECT_LT(rig->ForwardSpeed(), -0.3f) << "backing up while the brake is held";

    // Rolling backwards, the other brake brakes; the car stops although both are still held.
    car().SetBrake(BrakeSource::SpaceKey, true);
    EXPECT_EQ(Rear(0).motorTorque, 0.0f);
    EXPECT_EQ(Rear(0).brakeTorque, car().weightBrake);
    EXPECT_TRUE(rig->RunUntil([&] { return rig->Speed() < 0.01f; }, 5.0));
    EXPECT_EQ(log.Count("开始倒车"), 1);
    car().SetBrake(BrakeSource::SpaceKey, false);
    car().SetBrake(source, false);
    rig->Throttle(0.0f);

    // Standing in gear one the press is a brake.
    rig->gears().ChangeGear(Gear::one);
    rig->RunSeconds(0.5);
    car().SetBrake(source, true);
    EXPECT_EQ(Rear(0).brakeTorque, car().weightBrake);
    EXPECT_EQ(log.Count("开始倒车"), 1);
    car().SetBrake(source, false);
  }
}

TEST_F(Drive, TheLaunchSetsTheWheelsAndBodyUpFromTheModelAndTheTables) {
  const cfg::CarItem& row = *model().currentCarItem;
  const cfg::WheelItem& wheels = *model().currentWheelItem;
  EXPECT_EQ(row.Id, 1001);
  EXPECT_EQ(wheels.Id, 1002);
  EXPECT_EQ(car().setUpModel(), &model());
  EXPECT_EQ(car().currentCarItem->Id, row.Id);
  EXPECT_EQ(rig->body().mass, row.RigidbodyMass);
  EXPECT_FLOAT_EQ(rig->body().drag, row.Gear1CarDrag) << "gear one after the reset";
  EXPECT_EQ(model().transform().parent(), &car().CarModelTran->transform()) << "the model hangs under the car";
  ASSERT_EQ(car().allWheel_Collider.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    engine::WheelCollider& w = *car().allWheel_Collider[i];
    const engine::physics::WheelSettings s = w.Settings();
    EXPECT_EQ(s.radius, row.OriginWheelRadius);
    EXPECT_EQ(s.mass, wheels.Mass);
    EXPECT_EQ(s.suspensionDistance, wheels.SuspensionDistance);
    EXPECT_EQ(s.forceAppPointDistance, wheels.ForceAppPointDistance);
    EXPECT_EQ(s.center, wheels.Center);
    EXPECT_EQ(s.suspensionSpring, (engine::JointSpring{wheels.SuspensionSpringSpring, wheels.SuspensionSpringDamper,
                                                       wheels.SuspensionSpringTargetPos}));
    EXPECT_EQ(s.forwardFriction.extremumSlip, wheels.ForwardFrictionExtremumSlip);
    EXPECT_EQ(s.sidewaysFriction.stiffness, wheels.SidewaysFrictionStiffness);
    EXPECT_TRUE(w.isGrounded()) << i;
    // At rest each wheel stands on its model wheel node.
    Vec3 centre;
    engine::Quat spin;
    w.GetWorldPose(centre, spin);
    const Vec3 node = model().Wheel_Models[i]->transform().position();
    EXPECT_LT(glm::length(centre - node), 0.02f) << "wheel " << i;
    EXPECT_NEAR(centre.y, row.OriginWheelRadius, 0.02f) << "a radius above the ground";
  }
}

TEST_F(Drive, TheShownSpeedIsWholeKmhAndZeroWhenStanding) {
  struct Case {
    float kmh;
    float shown;
  };
  for (const Case& c : {Case{0.0f, 0.0f}, Case{0.06f, 0.0f}, Case{1.4f, 1.0f}, Case{2.5f, 2.0f}, Case{3.5f, 4.0f},
                        Case{29.6f, 30.0f}, Case{120.2f, 120.0f}}) {
    const float metresPerSecond = c.kmh / 3.6f;
    EXPECT_EQ(CarControler::DisplaySpeed(metresPerSecond), c.shown) << c.kmh << " km/h";
  }
  // The speed goes to the open game screen's text.
  const std::string& text = rig->OpenGameScreen().UISpeed->text;
  ReachKmh(25.0f);
  rig->RunFrames(1);
  EXPECT_EQ(car().currentSpeed, CarControler::DisplaySpeed(rig->Speed()));
  EXPECT_EQ(text, "车速：" + std::to_string(static_cast<int>(car().currentSpeed)) + "km/h");
  // Stopped abruptly (put on a mark), the display falls to zero instead of keeping the last speed.
  rig->body().SetVelocity(Vec3{0.0f});
  rig->Throttle(0.0f);
  rig->Brake(true);
  rig->RunUntil([&] { return rig->Speed() < 0.02f; }, 6.0);
  rig->RunFrames(1);
  EXPECT_EQ(car().currentSpeed, 0.0f);
  EXPECT_EQ(text, "车速：0km/h");
}

TEST_F(Drive, TheEngineIdlesStandingAndRunsUnderWay) {
  engine::AudioSourceComponent& engineSound = *car().engineAudios;
  const auto clipName = [&] { return engineSound.clip() ? engineSound.clip()->Name() : std::string(); };
  EXPECT_TRUE(engineSound.isPlaying()) << "the engine starts with the car";
  EXPECT_EQ(clipName(), "car_idle");
  EXPECT_FLOAT_EQ(engineSound.volume, 0.08f);
  ReachKmh(10.0f);
  rig->RunFrames(2);
  EXPECT_EQ(clipName(), "car_run");
  EXPECT_TRUE(engineSound.isPlaying());
  EXPECT_FLOAT_EQ(engineSound.volume, 0.8f);
  // Reversing idles at any speed.
  rig->gears().ChangeGear(Gear::R);
  rig->RunFrames(1);
  EXPECT_EQ(clipName(), "car_idle");
  EXPECT_FLOAT_EQ(engineSound.volume, 0.08f);
}

TEST_F(Drive, TheWheelMeshesRollWithTheCarAndTurnWithTheSteering) {
  car().wheel_1->steerAngle = 10.0f;
  car().wheel_2->steerAngle = 8.0f;
  rig->RunFrames(1);
  const auto yaw = [&](int i) { return engine::WrapAngle180(model().Wheel_Models[i]->transform().localEulerAngles().y); };
  EXPECT_NEAR(yaw(0), engine::WrapAngle180(190.0f), 0.01f) << "left wheels face outwards";
  EXPECT_NEAR(yaw(1), 8.0f, 0.01f);
  EXPECT_NEAR(yaw(2), 180.0f, 0.01f);
  EXPECT_NEAR(yaw(3), 0.0f, 0.01f);
  const float standing = car().rotateX;
  ReachKmh(30.0f);
  EXPECT_NE(car().rotateX, standing);
  for (int frame = 0; frame < 600; ++frame) {
    rig->RunFrames(1);
    ASSERT_GE(car().rotateX, 0.0f);
    ASSERT_LT(car().rotateX, 360.0f) << "the roll wraps";
  }
}

TEST_F(Drive, ACarFallingOffTheCourseIsPutBackStillOnItsStartPose) {
  CarSubject::Instance().setCurrenSubject(Enums::CarCurrentSubject::SaiDao);
  rig->car().transform().SetPosition({0.0f, -3.5f, 250.0f});  // off the ground's edge
  rig->RunFrames(2);
  EXPECT_LT(car().transform().position().y, -3.0f) << "free driving puts nothing back";

  CarSubject::Instance().setCurrenSubject(Enums::CarCurrentSubject::SubjectThree);
  rig->Throttle(1.0f);
  car().wheel_1->steerAngle = 20.0f;
  rig->RunFrames(1);
  EXPECT_NEAR(car().transform().position().x, 446.0f, 1e-3f);
  EXPECT_NEAR(car().transform().position().z, 510.0f, 1e-3f);
  EXPECT_NEAR(car().transform().eulerAngles().y, 180.0f, 0.01f);
  EXPECT_EQ(rig->body().velocity(), Vec3(0.0f)) << "the fall is stopped";
  EXPECT_EQ(car().currentThrottleRatio, 0.0f);
  EXPECT_FALSE(car().throttleHeld());
  EXPECT_EQ(car().wheel_1->steerAngle, 0.0f);
  EXPECT_EQ(Rear(0).motorTorque, 0.0f);
}

TEST_F(Drive, WhileTheGateIsClosedThePedalsMoveNothing) {
  // A passenger boarding holds the car.
  car().isCanMove = false;
  Rear(0).brakeTorque = Rear(1).brakeTorque = 5000.0f;
  rig->Throttle(1.0f);
  rig->RunSeconds(1.0);
  EXPECT_EQ(Rear(0).motorTorque, 0.0f);
  EXPECT_EQ(Rear(0).brakeTorque, 5000.0f);
  EXPECT_LT(rig->Speed(), 0.01f);
  // The throttle is still held when the gate opens: the car drives.
  car().isCanMove = true;
  rig->RunSeconds(1.0);
  EXPECT_GT(Rear(0).motorTorque, 0.0f);
  EXPECT_GT(rig->ForwardSpeed(), 0.3f);
}

// Every car of the table, full braking from 30 km/h and from 50 km/h with the front wheels at
// 8 degrees: the rear brakes stop it short and keep it on its curve instead of locking the rear
// wheels and spinning it round.
TEST_F(VehicleTest, EveryCarBrakesShortAndStaysOnItsCurve) {
  const auto heading = [&] {
    const Vec3 f = car().transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  };
  for (const int carId : {1001, 1003, 1004}) {
    SCOPED_TRACE(carId);
    rig.reset();
    rig = std::make_unique<DriveRig>(root, testsupport::BuiltDataFolder());
    rig->BootToPackage();
    carData().currentCarItemId = carId;
    rig->RunToEnd(Main::InitGameGo());
    rig->Ground();
    const auto reach = [&](float kmh) {
      rig->gears().ChangeGear(Gear::five);
      rig->Throttle(1.0f);
      return rig->RunUntil([&] { return rig->Speed() >= kmh * kKmh; }, 30.0);
    };

    rig->Launch({0.0f, 0.02f, -250.0f});
    ASSERT_TRUE(reach(30.0f));
    rig->Throttle(0.0f);
    rig->Brake(true);
    const Vec3 from = car().transform().position();
    ASSERT_TRUE(rig->RunUntil([&] { return rig->Speed() < 0.01f; }, 10.0));
    EXPECT_LE(glm::length(car().transform().position() - from), 8.0f);
    rig->Brake(false);

    rig->Launch({0.0f, 0.02f, -250.0f});
    ASSERT_TRUE(reach(50.0f));
    rig->Throttle(0.0f);
    const float startHeading = heading();
    car().wheel_1->steerAngle = car().wheel_2->steerAngle = 8.0f;
    rig->Brake(true);
    // On its curve the car turns by the way it rolls over the radius wheelbase / tan(8 degrees).
    const Vec3 front = car().wheel_1->transform().position();
    const Vec3 rear = car().wheel_3->transform().position();
    const float radius = std::hypot(front.x - rear.x, front.z - rear.z) / std::tan(glm::radians(8.0f));
    float travelled = 0.0f;
    Vec3 last = car().transform().position();
    float slip = 0.0f;
    float turned = 0.0f;
    while (rig->Speed() >= 0.01f && rig->Now() < 60.0) {
      rig->RunFrames(1);
      const Vec3 now = car().transform().position();
      travelled += std::hypot(now.x - last.x, now.z - last.z);
      last = now;
      const Vec3 v = rig->body().velocity();
      if (std::hypot(v.x, v.z) > 1.0f)
        slip = std::max(slip, std::fabs(engine::WrapAngle180(glm::degrees(std::atan2(v.x, v.z)) - heading())));
      turned = std::max(turned, std::fabs(engine::WrapAngle180(heading() - startHeading)));
    }
    EXPECT_LT(slip, 20.0f) << "the car points where it goes";
    EXPECT_LT(turned, 90.0f) << "a stop on an 8 degree curve, not a spin";
    EXPECT_LT(turned, glm::degrees(travelled / radius) + 5.0f) << "no more turn than the wheels ask for";
  }
}

class Slope : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    rig->Boot();
    rig->Ground();
    rig->TenPercentRamp(0.0f, 40.0f);
  }
  const engine::Quat uphill = engine::EulerToQuat({-kTenPercentDegrees, 0.0f, 0.0f});
};

TEST_F(Slope, TheRearBrakesHoldTheCarForTenSeconds) {
  rig->Launch({0.0f, 2.02f, 20.0f}, uphill);
  rig->Brake(true);
  rig->RunSeconds(1.0);
  for (engine::WheelCollider* w : {car().wheel_1.Get(), car().wheel_2.Get(), car().wheel_3.Get(), car().wheel_4.Get()})
    EXPECT_TRUE(w->isGrounded());
  const Vec3 held = car().transform().position();
  EXPECT_NEAR(held.y, 2.0f, 0.05f) << "standing on the slope";
  rig->RunSeconds(10.0);
  EXPECT_LT(glm::length(car().transform().position() - held), 0.02f);
  EXPECT_LT(rig->Speed(), 0.01f);
  // It is the brakes that hold it: let go and it rolls back down.
  rig->Brake(false);
  rig->RunSeconds(2.0);
  EXPECT_LT(car().transform().position().z, held.z - 0.3f);
}

// A car that rolls down the slope, forwards or backwards, in gear one or in R, and is then
// braked stops as quickly as on the flat and stays where it stopped.
struct RollCase {
  const char* name;
  float yaw;  // 0 faces uphill (it rolls down backwards), 180 downhill (forwards)
  Gear gear;
  float kmh;  // the roll when the brake goes on
};

class RollingOnTheSlope : public Slope, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollingOnTheSlope, TheBrakeStopsItWithinASecondAndItStaysPut) {
  const RollCase& c = GetParam();
  rig->Launch({0.0f, 2.02f, 20.0f}, uphill * engine::EulerToQuat({0.0f, c.yaw, 0.0f}));
  rig->gears().ChangeGear(c.gear);
  rig->Brake(true);
  rig->RunSeconds(1.0);
  rig->Brake(false);
  ASSERT_TRUE(rig->RunUntil([&] { return rig->Speed() >= c.kmh * kKmh; }, 15.0)) << "it rolls down on free wheels";
  EXPECT_GT(rig->ForwardSpeed() * (c.yaw == 0.0f ? -1.0f : 1.0f), 0.0f) << "down the slope the way the case says";

  rig->Brake(true);
  EXPECT_EQ(car().wheel_3->brakeTorque, car().weightBrake) << "rolling, a press brakes even in R";
  EXPECT_TRUE(rig->RunUntil([&] { return rig->Speed() < 0.01f; }, 1.0))
      << "still rolling at " << rig->Speed() << " m/s a second after braking";
  rig->RunSeconds(0.5);
  const Vec3 held = car().transform().position();
  rig->RunSeconds(30.0);
  EXPECT_LT(glm::length(car().transform().position() - held), 0.01f) << "drift over 30 s (m)";
  EXPECT_LT(rig->Speed(), 0.01f);
  EXPECT_EQ(car().currentSpeed, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RollingOnTheSlope,
                         ::testing::Values(RollCase{"BackwardsInOne", 0.0f, Gear::one, 5.0f},
                                           RollCase{"ForwardsInOne", 180.0f, Gear::one, 5.0f},
                                           RollCase{"BackwardsInR", 0.0f, Gear::R, 4.0f},
                                           RollCase{"ForwardsInR", 180.0f, Gear::R, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Slope, GearOneClimbsIt) {
  rig->Launch({0.0f, 0.02f, -4.0f});
  rig->gears().ChangeGear(Gear::one);
  rig->Throttle(1.0f);
  rig->RunSeconds(20.0);
  EXPECT_GT(car().transform().position().z, 8.0f);
  EXPECT_GT(car().transform().position().y, 0.8f) << "up on the ramp";
  EXPECT_GT(rig->ForwardSpeed(), 0.3f) << "still climbing";
}

}  // namespace
}  // namespace vehicletest
