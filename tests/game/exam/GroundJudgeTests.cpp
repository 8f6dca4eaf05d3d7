// The closed-ground judge on the real course "Game1": the parking checks' rays on the painted
// markings and the tagged ground round the bays, for every car of the car table, and the start
// of the course.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/graphics/MeshRenderer.h"

#include "tests/game/exam/ExamFixture.h"

namespace examtest {
namespace {

constexpr float kTenPercent = 5.710593f;  // degrees

struct Pose {
  float x, y, z, yaw, pitch = 0.0f;
};

// The course's places, world metres: the clear inside of each bay (between its lines' inner
// edges; the lines are 0.15 m wide), the hill's foot and stop line.
constexpr float kLine = 0.15f;
struct Rect {
  float x0, x1, z0, z1;
};
constexpr Rect kSideBay{25.025f, 28.025f, -52.0f, -43.8f};
constexpr Rect kReverseBay{-21.4f, -18.6f, -73.0f, -67.5f};  // its mouth at z -67.5 is open to the lane
constexpr float kHillFoot = -20.0f, kStopLine = -8.5f;

// The mounted model's body, over its boxes (bumpers and mirrors included), in its own frame.
struct Body {
  float left, right, rear, front;
};

class GroundJudge : public ExamTest {
 protected:
  void SetUp() override {
    ExamTest::SetUp();
    LoadScene("Game1");
    Launch(Subject::SubjectTwo);
    rig->RunSeconds(0.5);
  }
  void Place(const Pose& p) {
    car().transform().SetPositionAndRotation({p.x, p.y, p.z}, engine::EulerToQuat({p.pitch, p.yaw, 0.0f}));
    rig->body().SetVelocity(engine::Vec3{0.0f});
    rig->body().SetAngularVelocity(engine::Vec3{0.0f});
  }
  // Into an item's entry zone, from the course.
  void Enter(const Pose& in) {
    Place(in);
    rig->RunFrames(3);
  }
  void Relaunch() {
    CarPos::projectCount = 0;
    Launch(Subject::SubjectTwo);
    ClearTips();
  }
  void UseCar(int id) {
    if (model().currentCarItem->Id == id) return;
    cars().SetOriginParent();
    rig->RunToEnd(cars().ChangeCarModel(id));
  }
  Body BodyOfTheCar() {
    const engine::Transform& frame = model().transform();
    std::vector<engine::MeshRenderer*> parts;
    model().object().GetComponentsInChildren(parts);
    Body b{1e9f, -1e9f, 1e9f, -1e9f};
    for (const engine::MeshRenderer* part : parts) {
      if (part->mesh != engine::PrimitiveType::Box) continue;
      const engine::Vec3 h = part->size * 0.5f;
      for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
          for (float sz : {-1.0f, 1.0f}) {
            const engine::Vec3 p = frame.InverseTransformPoint(part->transform().TransformPoint(h * engine::Vec3(sx, sy, sz)));
            b.left = std::min(b.left, p.x);
            b.right = std::max(b.right, p.x);
            b.rear = std::min(b.rear, p.z);
            b.front = std::max(b.front, p.z);
          }
    }
    return b;
  }
  // The world point at the front of the mounted car's body, at bumper height.
  engine::Vec3 FrontOfTheCar() { return model().transform().TransformPoint({0.0f, 0.4f, BodyOfTheCar().front}); }

  // Stands the car, entered into the item at `in`, at `stand`, and runs until a verdict or a
  // second; returns the first tip ("" for none).
  std::string StandAt(const Pose& in, const std::function<Pose()>& stand) {
    Relaunch();
    Enter(in);
    EXPECT_EQ(state(), State::Testing);
    ClearTips();
    judge().isStopCar = false;
    rig->Brake(true);  // standing, on the slope too
    Place(stand());
    rig->RunUntil([&] { return state() != State::Testing; }, 1.0);
    return Tips().empty() ? std::string() : Tips().front();
  }
};

TEST_F(GroundJudge, TheCourseStartsOnItsFirstMarkOutsideEveryZone) {
  EXPECT_EQ(state(), State::Idle);
  EXPECT_LT(glm::length(car().transform().position() - engine::Vec3(22.5f, 0.0f, -60.9f) * engine::Vec3(1, 0, 1)) , 0.2f);
  EXPECT_TRUE(Tips().empty()) << Tips().front();
  EXPECT_EQ(score(), 100.0f);
}

// A parked car passes only with its whole body (bumpers and mirrors) inside the bay's lines:
// touching a line's inner edge from inside passes, a body past a line's outer edge fails, and
// so does a car in the neighbouring bay or beside the bay. For every car of the car table.
TEST_F(GroundJudge, EveryCarPassesABayOnlyWhollyInsideIt) {
  const Pose sideIn{22.85f, 0.05f, -57.0f, 0.0f};
  const Pose reverseIn{-38.0f, 0.05f, -20.0f, 180.0f};
  constexpr float kClear = 0.03f;  // m inside a line's inner edge, or past its outer edge
  const char* kSidePass = "侧方停车合格！";
  const char* kSideFail = "停车位置触碰到白色边界！";
  const char* kReversePass = "倒车入库合格！";
  const char* kReverseFail = "停车位置触碰到边界，扣100分！";
  struct Case {
    const char* name;
    bool side;  // else the reverse bay
    std::function<Pose(const Body&)> stand;
    const char* tip;  // "" for no verdict yet
    State after;
  };
  const float sx = (kSideBay.x0 + kSideBay.x1) / 2, sz = (kSideBay.z0 + kSideBay.z1) / 2;
  const Case cases[] = {
      {"side bay, in the middle", true, [&](const Body&) { return Pose{sx, 0.05f, sz, 0.0f}; }, kSidePass, State::CompleteOneTest},
      {"side bay, touching its lane-side line", true, [&](const Body& b) { return Pose{kSideBay.x0 + kClear - b.left, 0.05f, sz, 0.0f}; },
       kSidePass, State::CompleteOneTest},
      {"side bay, touching its back line", true, [&](const Body& b) { return Pose{kSideBay.x1 - kClear - b.right, 0.05f, sz, 0.0f}; },
       kSidePass, State::CompleteOneTest},
      {"side bay, touching its front line", true, [&](const Body& b) { return Pose{sx, 0.05f, kSideBay.z1 - kClear - b.front, 0.0f}; },
       kSidePass, State::CompleteOneTest},
      {"side bay, touching its rear line", true, [&](const Body& b) { return Pose{sx, 0.05f, kSideBay.z0 + kClear - b.rear, 0.0f}; },
       kSidePass, State::CompleteOneTest},
      {"side bay, over its back line", true,
       [&](const Body& b) { return Pose{kSideBay.x1 + kLine + kClear - b.right, 0.05f, sz, 0.0f}; }, kSideFail, State::GameOver},
      {"side bay, the front past its front line", true,
       [&](const Body& b) { return Pose{sx, 0.05f, kSideBay.z1 + kLine + kClear - b.front, 0.0f}; }, kSideFail, State::GameOver},
      {"side bay, the rear past its rear line", true,
       [&](const Body& b) { return Pose{sx, 0.05f, kSideBay.z0 - kLine - kClear - b.rear, 0.0f}; }, kSideFail, State::GameOver},
      {"side bay, half on the lane", true,
       [&](const Body& b) { return Pose{kSideBay.x0 - kLine - kClear - b.left, 0.05f, sz, 0.0f}; }, kSideFail, State::GameOver},
      {"side bay, 3 m beside it", true, [&](const Body& b) { return Pose{kSideBay.x1 + kLine + 3.0f - b.left, 0.05f, sz, 0.0f}; },
       kSideFail, State::GameOver},
      {"side bay, past it on the open ground", true, [&](const Body&) { return Pose{sx, 0.05f, kSideBay.z1 + 3.5f, 0.0f}; }, kSideFail,
       State::GameOver},
      {"side bay, still on the lane", true, [&](const Body&) { return Pose{22.85f, 0.05f, sz, 0.0f}; }, "", State::Testing},
      {"reverse bay, in the middle", false, [&](const Body&) { return Pose{-20.0f, 0.05f, -70.35f, 0.0f}; }, kReversePass,
       State::CompleteOneTest},
      {"reverse bay, on the gate line", false, [&](const Body&) { return Pose{-20.0f, 0.05f, -70.0f, 0.0f}; }, kReversePass,
       State::CompleteOneTest},
      {"reverse bay, touching its back line", false,
       [&](const Body& b) { return Pose{-20.0f, 0.05f, kReverseBay.z0 + kClear - b.rear, 0.0f}; }, kReversePass, State::CompleteOneTest},
      {"reverse bay, touching its left line", false,
       [&](const Body& b) { return Pose{kReverseBay.x0 + kClear - b.left, 0.05f, -70.35f, 0.0f}; }, kReversePass, State::CompleteOneTest},
      {"reverse bay, touching its right line", false,
       [&](const Body& b) { return Pose{kReverseBay.x1 - kClear - b.right, 0.05f, -70.35f, 0.0f}; }, kReversePass, State::CompleteOneTest},
      {"reverse bay, over its back line", false,
       [&](const Body& b) { return Pose{-20.0f, 0.05f, kReverseBay.z0 - kLine - kClear - b.rear, 0.0f}; }, kReverseFail, State::GameOver},
      {"reverse bay, over its left line", false,
       [&](const Body& b) { return Pose{kReverseBay.x0 - kLine - kClear - b.left, 0.05f, -70.35f, 0.0f}; }, kReverseFail, State::GameOver},
      {"reverse bay, over its right line", false,
       [&](const Body& b) { return Pose{kReverseBay.x1 + kLine + kClear - b.right, 0.05f, -70.35f, 0.0f}; }, kReverseFail,
       State::GameOver},
      {"reverse bay, in the neighbouring bay", false, [&](const Body&) { return Pose{-22.95f, 0.05f, -70.35f, 0.0f}; }, kReverseFail,
       State::GameOver},
      {"reverse bay, beside the row of bays", false, [&](const Body&) { return Pose{-12.0f, 0.05f, -70.35f, 0.0f}; }, kReverseFail,
       State::GameOver},
      // the front of the car still out over the lane: not yet in, nothing judged
      {"reverse bay, the front out of its mouth", false,
       [&](const Body& b) { return Pose{-20.0f, 0.05f, kReverseBay.z1 + 0.3f - b.front, 0.0f}; }, "", State::Testing},
      {"reverse bay, 1.8 m out of its mouth", false,
       [&](const Body& b) { return Pose{-20.0f, 0.05f, kReverseBay.z1 + 1.8f - b.front, 0.0f}; }, "", State::Testing},
  };
  const auto& rows = cars().GetLB_CarItem().DataList();
  ASSERT_GE(rows.size(), 3u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row->CarName);
    UseCar(row->Id);
    const Body body = BodyOfTheCar();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const std::string tip = StandAt(c.side ? sideIn : reverseIn, [&] { return c.stand(body); });
      EXPECT_EQ(state(), c.after);
      EXPECT_EQ(tip, c.tip);
      if (!*c.tip) {
        EXPECT_TRUE(judge().isStopCar) << "a stop short of the place arms the stop watchdog";
      }
      if (c.after == State::GameOver) {
        EXPECT_EQ(Tips().back(), "考试结束，成绩不合格！");
        EXPECT_EQ(score(), 0.0f);
      }
    }
  }
}

// A hill start is stopped right with the front bumper within 0.5 m of the stop line, short of
// it or past it; further off it fails. For every car of the car table. Off the lane, on its
// side line, it fails too.
TEST_F(GroundJudge, EveryCarPassesTheHillWithItsBumperWithinHalfAMetreOfTheStopLine) {
  const Pose hillIn{22.5f, 0.05f, -25.0f, 0.0f};
  auto onHill = [&](float d, float x = 22.5f) { return Pose{x, 0.1f * d + 0.05f, kHillFoot + d, 0.0f, -kTenPercent}; };
  struct Case {
    float past;  // m (horizontal) of the bumper past the stop line
    const char* tip;
    State after;
  };
  const Case cases[] = {{-0.45f, "半坡起步停车合格！", State::CompleteOneTest}, {0.0f, "半坡起步停车合格！", State::CompleteOneTest},
                        {0.45f, "半坡起步停车合格！", State::CompleteOneTest}, {-0.6f, "停车位置过远，扣100分！", State::GameOver},
                        {0.6f, "停车位置过远，扣100分！", State::GameOver}};
  const auto& rows = cars().GetLB_CarItem().DataList();
  ASSERT_GE(rows.size(), 3u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row->CarName);
    UseCar(row->Id);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.past);
      const std::string tip = StandAt(hillIn, [&] {
        Place(onHill(8.0f));
        return onHill(8.0f + kStopLine + c.past - FrontOfTheCar().z);
      });
      ASSERT_NEAR(FrontOfTheCar().z, kStopLine + c.past, 0.02f);
      EXPECT_EQ(state(), c.after);
      EXPECT_EQ(tip, c.tip) << "the car stands at y " << car().transform().position().y;
    }
    EXPECT_EQ(StandAt(hillIn, [&] { return onHill(9.0f, 23.55f); }), "停车位置触碰到边界，扣100分！");
    EXPECT_EQ(state(), State::GameOver);
  }
}

// The edges of the curve and of the right-angle turn are their painted lines: a tyre 10 cm over
// a line's inner edge ends the test, a tyre 5 cm short of it does not. On the straight ends of
// both zones, for every car of the car table.
TEST_F(GroundJudge, EveryCarFailsTheCurveAndTheTurnWithAWheelOnTheirLines) {
  struct Case {
    const char* name;
    float x;          // m: the car's centre, heading west
    float innerEdge;  // m: z of the line's inner edge
    float side;       // +1: the line lies on the car's right (north), -1 on its left
  };
  const Case cases[] = {{"the curve's exit, its south line", -15.0f, 21.325f, -1.0f},
                        {"the turn's entry, its north line", -31.0f, 24.675f, 1.0f}};
  const auto& rows = cars().GetLB_CarItem().DataList();
  for (const auto& row : rows) {
    SCOPED_TRACE(row->CarName);
    UseCar(row->Id);
    // The tyres' outer faces: the wheel nodes of the model, tyres 0.22 m wide at scale 1.
    const engine::Object* wheel = model().Wheel_Models[1].Get();
    ASSERT_NE(wheel, nullptr);
    const float tyre = std::fabs(model().transform().InverseTransformPoint(wheel->transform().position()).x) +
                       0.11f * wheel->transform().lossyScale().x;
    for (const Case& c : cases)
      for (float over : {-0.05f, 0.10f}) {
        SCOPED_TRACE(std::string(c.name) + (over > 0.0f ? ", 10 cm over" : ", 5 cm short"));
        Relaunch();
        rig->Brake(true);
        Place({c.x, 0.05f, c.innerEdge - c.side * tyre + c.side * over, -90.0f});
        rig->RunSeconds(0.5);
        if (over > 0.0f) {
          EXPECT_EQ(state(), State::GameOver);
          ASSERT_FALSE(Tips().empty());
          EXPECT_EQ(Tips().front(), "停车位置触碰到边界，扣100分！");
        } else {
          EXPECT_EQ(state(), State::Idle);
          EXPECT_TRUE(Tips().empty()) << Tips().front();
        }
      }
  }
}

}  // namespace
}  // namespace examtest
