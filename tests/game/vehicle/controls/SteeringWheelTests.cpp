// The on-screen steering wheel: drags round its centre, the dead zone, the lock, the per-frame
// return to the centre, and how its angle reaches the wheel graphic, the front wheels and the
// cabin's steering wheel.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "tests/game/vehicle/controls/VehicleTestFixture.h"

using engine::Vec2;
using vehicletest::VehicleTest;

namespace {

constexpr Vec2 kCentre{640.0f, 360.0f};

class SteeringWheelTest : public VehicleTest {
 protected:
  SteeringWheelTest() {
    engine::Object& canvas = Place(std::string(R"({"name": "Canvas", )") + vehicletest::kPixelCanvas + R"(,
      "children": [{"name": "Wheel",
        "components": [{"type": "RectTransform", "sizeDelta": [240, 240]}, {"type": "Image"},
                       {"type": "UISteeringWheel", "imgSteeringWheel": {"ref": "Wheel"}}]}]})");
    wheel = canvas.FindDeep("Wheel")->GetComponent<UISteeringWheel>();
    Frame();  // the wheel starts and measures its centre
  }

  // A point at `degrees` clockwise from straight up, `radius` pixels from the centre.
  static Vec2 OnCircle(float degrees, float radius = 100.0f) {
    const float r = glm::radians(degrees);
    return kCentre + Vec2(std::sin(r), std::cos(r)) * radius;
  }
  // Presses at the first angle and drags through the others, one pointer event per frame.
  void DragThrough(const std::vector<float>& angles, float radius = 100.0f) {
    Press(OnCircle(angles.front(), radius));
    for (std::size_t i = 1; i < angles.size(); ++i) {
      Move(0, OnCircle(angles[i], radius));
      Frame();
    }
  }

  UISteeringWheel* wheel = nullptr;
};

TEST_F(SteeringWheelTest, StartsAtTheGraphicsCentreLookingUp) {
  EXPECT_FLOAT_EQ(wheel->originPos.x, kCentre.x);
  EXPECT_FLOAT_EQ(wheel->originPos.y, kCentre.y);
  EXPECT_EQ(wheel->startVec, Vec2(0.0f, 1.0f));
  EXPECT_FLOAT_EQ(wheel->PointerAngle(kCentre + Vec2(0, 50)), 0.0f);
  EXPECT_FLOAT_EQ(wheel->PointerAngle(kCentre + Vec2(-50, 0)), 90.0f);
  EXPECT_FLOAT_EQ(wheel->PointerAngle(kCentre + Vec2(0, -50)), 180.0f);
  EXPECT_FLOAT_EQ(wheel->PointerAngle(kCentre), 0.0f);  // no direction at the centre
}

// Clockwise motion adds on both halves and across the top and the bottom of the wheel, where
// the unsigned pointer angle turns round; a press alone neither turns nor holds the wheel.
TEST_F(SteeringWheelTest, DraggingClockwiseAlwaysAdds) {
  struct Case {
    std::vector<float> path;  // degrees clockwise from up
    float expected;           // totalAngle after the drag
  };
  const Case cases[] = {
      {{0, 30, 60, 90}, 90.0f},                  // right half, clockwise
      {{0, -30, -60, -90}, -90.0f},              // left half, anticlockwise
      {{-30, -60, -90, -120}, -90.0f},           // left half, anticlockwise, off the axis
      {{-60, -30, 0, 30, 60}, 120.0f},           // clockwise across the top
      // Across the bottom the step that straddles it counts nothing, but the turn never reverses.
      {{120, 150, 170, 190, 210, 240}, 100.0f},
      // More than a turn: the step across the top counts only its part on the right.
      {{10, 60, 110, 160, 200, 250, 300, 350, 400, 450}, 380.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.path));
    wheel->totalAngle = 0.0f;
    Press(OnCircle(c.path.front()));
    EXPECT_FALSE(wheel->isStartPointDown) << "pressing alone does not hold the wheel";
    EXPECT_FLOAT_EQ(wheel->totalAngle, 0.0f);
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      Move(0, OnCircle(c.path[i]));
      Frame();
      EXPECT_TRUE(wheel->isStartPointDown);
    }
    EXPECT_NEAR(wheel->totalAngle, c.expected, 0.05f);
    Up(0, OnCircle(c.path.back()));
    Frame();
    EXPECT_FALSE(wheel->isStartPointDown);
  }
}

TEST_F(SteeringWheelTest, DeadZoneKeepsTheAngleButFollowsThePointer) {
  DragThrough({0, 45});
  ASSERT_NEAR(wheel->totalAngle, 45.0f, 0.05f);
  // Into the dead zone, round to the left of the centre: no turn, but the reference follows.
  const Vec2 near = kCentre + Vec2(-6.0f, 6.0f);
  Move(0, near);
  Frame();
  EXPECT_NEAR(wheel->totalAngle, 45.0f, 0.05f);
  EXPECT_NEAR(wheel->firstAngle, 45.0f, 0.05f);
  EXPECT_EQ(wheel->secendTouchVEec, near - kCentre);
  // Leaving the zone in the same direction turns by the movement beyond it only: no jump.
  Move(0, kCentre + Vec2(-60.0f, 60.0f));
  Frame();
  EXPECT_NEAR(wheel->totalAngle, 45.0f, 0.05f);
  Move(0, OnCircle(-90.0f));
  Frame();
  EXPECT_NEAR(wheel->totalAngle, 45.0f - 45.0f, 0.05f);
}

TEST_F(SteeringWheelTest, TheLockHoldsEachWay) {
  std::vector<float> round;
  for (float a = 0; a <= 870; a += 30) round.push_back(a);
  DragThrough(round);
  EXPECT_FLOAT_EQ(wheel->totalAngle, 530.0f);
  // Straight back from the lock, not from an overshoot.
  Move(0, OnCircle(840));
  Frame();
  EXPECT_NEAR(wheel->totalAngle, 500.0f, 0.05f);
  Up(0, OnCircle(840));
  Frame();

  wheel->totalAngle = 0.0f;
  std::vector<float> back;
  for (float a = 0; a >= -900; a -= 30) back.push_back(a);
  DragThrough(back);
  EXPECT_FLOAT_EQ(wheel->totalAngle, -530.0f);
}

// Grabbing the wheel continues from where it stands rather than re-centring it.
TEST_F(SteeringWheelTest, GrabbingKeepsTheAngle) {
  wheel->totalAngle = 200.0f;
  Press(OnCircle(90));
  const float afterPress = wheel->totalAngle;
  EXPECT_GT(afterPress, 180.0f) << "a press must not re-centre the wheel";
  Move(0, OnCircle(120));
  Frame();
  EXPECT_NEAR(wheel->totalAngle, afterPress + 30.0f, 0.05f);
}

// Released, the wheel returns by a fixed share of its angle per frame: 5 % while the car
// stands, 10 % above 1 km/h, whatever the frame time; it snaps to exactly 0 within 0.001.
TEST_F(SteeringWheelTest, ReturnsToTheCentreByAShareEachFrame) {
  CarControler& car = MakeCar();
  car.SetEnabled(false);  // the speed stays as the test sets it, not as the body measures it
  struct Case {
    float speedKmh;
    float share;
    float frameTime;
  };
  for (const Case c : {Case{0.0f, 0.05f, 1.0f / 60}, Case{1.0f, 0.05f, 1.0f / 60}, Case{1.5f, 0.1f, 1.0f / 60},
                       Case{40.0f, 0.1f, 0.1f}}) {
    SCOPED_TRACE(c.speedKmh);
    car.currentSpeed = c.speedKmh;
    wheel->totalAngle = 530.0f;
    float expected = 530.0f;
    for (int i = 0; i < 5; ++i) {
      app->RunFrame(c.frameTime);
      expected += (0.0f - expected) * c.share;
      EXPECT_NEAR(wheel->totalAngle, expected, 1e-3f);
    }
    int frames = 0;
    while (wheel->totalAngle != 0.0f && frames < 1000) {
      app->RunFrame(c.frameTime);
      ++frames;
    }
    EXPECT_EQ(wheel->totalAngle, 0.0f);
    // 530 x (1 - share)^n first falls to 0.001 or below at this frame count.
    const int expectedFrames = static_cast<int>(std::ceil(std::log(0.001 / 530.0) / std::log(1.0 - c.share))) - 5;
    EXPECT_NEAR(frames, expectedFrames, 1);
  }
}

TEST_F(SteeringWheelTest, AppliesTheAngleToGraphicFrontWheelsAndCabin) {
  CarControler& car = MakeCar();
  CarModel& model = MakeModel(2.6f, 1.6f);
  struct Case {
    float totalAngle;
    float roadWheel;
  };
  for (const Case c : {Case{265.0f, 22.5f}, Case{-265.0f, -22.5f}, Case{530.0f, 45.0f}, Case{53.0f, 4.5f}}) {
    SCOPED_TRACE(c.totalAngle);
    wheel->totalAngle = c.totalAngle;
    wheel->isStartPointDown = true;  // held: applied as it is
    Frame();
    const auto [first, second] = UISteeringWheel::CalculateAckermanAngles(c.roadWheel, 2.6f, 1.6f);
    EXPECT_FLOAT_EQ(UISteeringWheel::wheelRotateY_1, first);
    EXPECT_FLOAT_EQ(UISteeringWheel::wheelRotateY_2, second);
    EXPECT_FLOAT_EQ(car.wheel_1->steerAngle, first);
    EXPECT_FLOAT_EQ(car.wheel_2->steerAngle, second);
    const engine::Quat graphic = wheel->imgSteeringWheel->transform().localRotation();
    EXPECT_NEAR(std::fabs(glm::dot(graphic, engine::EulerToQuat({0, 0, -c.totalAngle}))), 1.0f, 1e-5f);
    // The cabin's wheel keeps its own tilt and turns about its local z.
    const engine::Quat cabin = model.SteeringWheel->transform().localRotation();
    EXPECT_NEAR(std::fabs(glm::dot(cabin, engine::EulerToQuat({20.0f, 0.0f, -c.totalAngle}))), 1.0f, 1e-5f);
  }
}

TEST_F(SteeringWheelTest, NothingIsAppliedWhileIdleAtTheCentre) {
  CarControler& car = MakeCar();
  MakeModel();
  car.wheel_1->steerAngle = 7.0f;  // whatever the wheels were left at
  UISteeringWheel::wheelRotateY_1 = 7.0f;
  Frame(3);
  EXPECT_FLOAT_EQ(car.wheel_1->steerAngle, 7.0f);
  EXPECT_FLOAT_EQ(UISteeringWheel::wheelRotateY_1, 7.0f);
}

// While the car is being reset nothing is applied: not the graphic, not the wheels.
TEST_F(SteeringWheelTest, NothingIsAppliedWhileTheCarIsReset) {
  CarControler& car = MakeCar();
  MakeModel();
  wheel->totalAngle = 265.0f;
  wheel->isStartPointDown = true;
  UISteeringWheel::wheelRotateY_2 = 0.0f;
  engine::tasks::Scheduler::Get().Forget(car.ReSetCar());
  ASSERT_TRUE(car.IsIniting());
  Frame();  // the wheel's step runs before the reset's next step ends it
  EXPECT_NEAR(std::fabs(glm::dot(wheel->imgSteeringWheel->transform().localRotation(), engine::QuatIdentity())), 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(UISteeringWheel::wheelRotateY_2, 0.0f);
  ASSERT_FALSE(car.IsIniting());
  Frame();
  EXPECT_GT(UISteeringWheel::wheelRotateY_2, 22.5f);
  EXPECT_FLOAT_EQ(car.wheel_2->steerAngle, UISteeringWheel::wheelRotateY_2);
}

// Keyboard steering, the wheel angle over time: a tap turns the wheel a little, a hold
// reaches the lock in about a second and a half, at any frame rate.
TEST_F(SteeringWheelTest, KeysTurnTheWheelGraduallyToTheLock) {
  struct Case {
    engine::Key key;
    float sign;
    float frameTime;  // s
  };
  for (const Case c : {Case{engine::Key::D, 1.0f, 1.0f / 60}, Case{engine::Key::A, -1.0f, 1.0f / 60},
                       Case{engine::Key::D, 1.0f, 1.0f / 30}, Case{engine::Key::D, 1.0f, 1.0f / 144}}) {
    SCOPED_TRACE(testing::Message() << "sign " << c.sign << ", frame " << c.frameTime);
    wheel->totalAngle = 0.0f;
    script.PressKey(c.key);
    float held = 0.0f;  // s
    std::vector<std::pair<float, float>> trace;  // (seconds held, angle)
    while (held < 2.0f - 1e-4f) {
      app->RunFrame(c.frameTime);
      held += c.frameTime;
      trace.emplace_back(held, wheel->totalAngle * c.sign);
      EXPECT_TRUE(wheel->isStartPointDown) << "a held key holds the wheel";
    }
    for (const auto& [t, angle] : trace) {
      SCOPED_TRACE(t);
      if (t < 0.1f + 1e-4f) {
        EXPECT_LT(angle, 16.0f) << "the first tenth of a second turns the wheel a little";
      }
      if (t <= 0.75f + 1e-4f) {
        EXPECT_LT(angle, 265.0f) << "half the lock takes more than half the time";
      }
      if (t < 1.35f) {
        EXPECT_LT(angle, 500.0f);
      }
      if (t >= 1.5f - 1e-4f) {
        EXPECT_NEAR(angle, 530.0f, 0.01f) << "a hold of 1.5 s reaches the lock";
      }
      if (t >= 1.51f) {
        EXPECT_FLOAT_EQ(angle, 530.0f) << "and stays there";
      }
      EXPECT_NEAR(angle, std::min(530.0f, UISteeringWheel::KeyTurnAngle(t)), 0.05f) << "the same hold turns as far at any frame rate";
    }
    script.ReleaseKey(c.key);
    app->RunFrame(c.frameTime);
    EXPECT_FALSE(wheel->isStartPointDown);
  }
}

// A one-frame tap barely moves the road wheels; letting go of a key returns the wheel to the
// centre exactly as letting go of it with the pointer does.
TEST_F(SteeringWheelTest, AKeyTapTurnsALittleAndAReleaseReturnsAsThePointersDoes) {
  CarControler& car = MakeCar();
  MakeModel();
  car.SetEnabled(false);  // standing: the 5 % return
  script.PressKey(engine::Key::D);
  app->RunFrame(1.0f / 60);
  const float tapped = wheel->totalAngle;
  EXPECT_GT(tapped, 0.0f);
  EXPECT_LT(tapped, 5.0f) << "a tap of one frame turns the wheel a few degrees";
  EXPECT_LT(car.wheel_2->steerAngle, 0.5f) << "and the road wheels less than half a degree";

  // Held on to 200 degrees, then let go.
  while (wheel->totalAngle < 200.0f) app->RunFrame(1.0f / 60);
  const float released = wheel->totalAngle;
  script.ReleaseKey(engine::Key::D);
  std::vector<float> byKey;
  for (int i = 0; i < 30; ++i) {
    app->RunFrame(1.0f / 60);
    byKey.push_back(wheel->totalAngle);
  }

  // The pointer holds the wheel at the same angle (a drag straight outwards does not turn it),
  // then lets go.
  Press(OnCircle(90));
  wheel->totalAngle = released;  // pressing alone does not hold it, so set it once held
  Move(0, OnCircle(90, 110.0f));
  Frame();
  ASSERT_TRUE(wheel->isStartPointDown);
  ASSERT_FLOAT_EQ(wheel->totalAngle, released);
  Up(0, OnCircle(90, 110.0f));
  std::vector<float> byPointer;
  for (int i = 0; i < 30; ++i) {
    app->RunFrame(1.0f / 60);
    byPointer.push_back(wheel->totalAngle);
  }
  EXPECT_EQ(byKey, byPointer);
  EXPECT_NEAR(byKey.front(), released * 0.95f, 1e-2f);
}

// The road wheels follow Ackermann geometry: the wheel inside the bend turns more; the first
// front wheel is the left one.
TEST(AckermannTest, InsideWheelTurnsMore) {
  EXPECT_EQ(UISteeringWheel::CalculateAckermanAngles(0.0f, 2.6f, 1.6f), std::make_pair(0.0f, 0.0f));
  struct Case {
    float delta, wheelbase, track;
  };
  for (const Case c : {Case{10, 2.6f, 1.6f}, Case{22.5f, 2.6f, 1.6f}, Case{45, 2.6f, 1.6f}, Case{30, 3.0f, 1.5f}}) {
    SCOPED_TRACE(c.delta);
    const auto [left, right] = UISteeringWheel::CalculateAckermanAngles(c.delta, c.wheelbase, c.track);
    const float radius = c.wheelbase / std::tan(glm::radians(c.delta));
    EXPECT_NEAR(right, glm::degrees(std::atan(c.wheelbase / (radius - c.track / 2))), 1e-4f);  // inner
    EXPECT_NEAR(left, glm::degrees(std::atan(c.wheelbase / (radius + c.track / 2))), 1e-4f);   // outer
    EXPECT_LT(left, c.delta);
    EXPECT_GT(right, c.delta);
    // A left turn mirrors it: the left wheel is now inside.
    const auto [l2, r2] = UISteeringWheel::CalculateAckermanAngles(-c.delta, c.wheelbase, c.track);
    EXPECT_FLOAT_EQ(l2, -right);
    EXPECT_FLOAT_EQ(r2, -left);
  }
}

TEST_F(SteeringWheelTest, AckermannUsesTheCurrentModelsWheelbaseAndTrack) {
  MakeModel(3.0f, 1.5f);
  EXPECT_EQ(wheel->CalculateAckermanAngles(20.0f), UISteeringWheel::CalculateAckermanAngles(20.0f, 3.0f, 1.5f));
}

}  // namespace
