// The closed-ground judge on the real course "Game1": the parking checks' rays on the painted
// markings, the zone rules, the stop penalties and practice.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/MeshRenderer.h"

#include "tests/game/exam/ExamFixture.h"

namespace examtest {
namespace {

constexpr float kTenPercent = 5.710593f;  // degrees

struct Pose {
  float x, y, z, yaw, pitch = 0.0f;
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
  // The world point at the front of the mounted car's body (its boxes' front-most face), at
  // bumper height.
  engine::Vec3 FrontOfTheCar() {
    const engine::Transform& frame = model().transform();
    std::vector<engine::MeshRenderer*> parts;
    model().object().GetComponentsInChildren(parts);
    float front = -1e9f;
    for (const engine::MeshRenderer* part : parts) {
      if (part->mesh != engine::PrimitiveType::Box) continue;
      const engine::Vec3 h = part->size * 0.5f;
      for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
          for (float sz : {-1.0f, 1.0f})
            front = std::max(front, frame.InverseTransformPoint(part->transform().TransformPoint(h * engine::Vec3(sx, sy, sz))).z);
    }
    return frame.TransformPoint({0.0f, 0.4f, front});
  }
};

TEST_F(GroundJudge, TheCourseStartsOnItsFirstMarkOutsideEveryZone) {
  EXPECT_EQ(state(), State::Idle);
  EXPECT_LT(glm::length(car().transform().position() - engine::Vec3(22.5f, 0.0f, -60.9f) * engine::Vec3(1, 0, 1)) , 0.2f);
  EXPECT_TRUE(Tips().empty()) << Tips().front();
  EXPECT_EQ(score(), 100.0f);
}

TEST_F(GroundJudge, ParkingIsJudgedByTheRaysWhereTheCarStands) {
  const Pose cftcIn{22.5f, 0.05f, -55.0f, 0.0f};
  const Pose hillIn{22.5f, 0.05f, -25.0f, 0.0f};
  const Pose reverseIn{-38.0f, 0.05f, -20.0f, 180.0f};
  auto onHill = [](float d, float x = 22.5f) { return Pose{x, 0.1f * d + 0.05f, -20.0f + d, 0.0f, -kTenPercent}; };
  struct Case {
    const char* name;
    Pose in, stand;
    const char* tip;  // "" for none yet
    State after;
  };
  const Case cases[] = {
      {"side bay, inside its lines", cftcIn, {25.55f, 0.05f, -44.3f, 0.0f}, "侧方停车合格！", State::CompleteOneTest},
      {"side bay, on its back line", cftcIn, {26.15f, 0.05f, -44.3f, 0.0f}, "停车位置触碰到白色边界！", State::GameOver},
      {"side bay, still on the lane", cftcIn, {22.5f, 0.05f, -44.3f, 0.0f}, "", State::Testing},
      {"hill, front on the target", hillIn, onHill(8.0f), "半坡起步停车合格！", State::CompleteOneTest},
      {"hill, short of the target", hillIn, onHill(6.0f), "", State::Testing},
      {"hill, past the target", hillIn, onHill(10.8f), "停车位置过远，扣100分！", State::GameOver},
      {"hill, on its side line", hillIn, onHill(8.0f, 23.55f), "停车位置触碰到边界，扣100分！", State::GameOver},
      {"reverse bay, inside its lines", reverseIn, {-20.0f, 0.05f, -72.5f, 0.0f}, "倒车入库合格！", State::CompleteOneTest},
      {"reverse bay, on the gate line", reverseIn, {-20.0f, 0.05f, -70.0f, 0.0f}, "倒车入库合格！", State::CompleteOneTest},
      {"reverse bay, on its side line", reverseIn, {-20.5f, 0.05f, -72.5f, 0.0f}, "停车位置触碰到边界，扣100分！", State::GameOver},
      {"reverse bay, not yet in", reverseIn, {-20.0f, 0.05f, -66.8f, 0.0f}, "", State::Testing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    Enter(c.in);
    ASSERT_EQ(state(), State::Testing);
    ClearTips();
    judge().isStopCar = false;
    rig->Brake(true);  // standing, on the slope too
    Place(c.stand);
    rig->RunUntil([&] { return state() != State::Testing; }, 1.0);
    EXPECT_EQ(state(), c.after);
    if (*c.tip) {
      ASSERT_FALSE(Tips().empty());
      EXPECT_EQ(Tips().front(), c.tip);
    } else {
      EXPECT_TRUE(Tips().empty());
      EXPECT_TRUE(judge().isStopCar) << "a stop short of the place arms the stop watchdog";
      EXPECT_LT(rig->Speed(), 0.05f);
    }
    if (c.after == State::GameOver) {
      EXPECT_EQ(Tips().back(), "考试结束，成绩不合格！");
      EXPECT_EQ(score(), 0.0f);
    }
  }
}

// A hill start is stopped right with the front of the car on the stop line across the target
// (a little short of it or past it still counts): every car of the car table then has one of
// its front rays on the target and none of its rays on the side lines.
TEST_F(GroundJudge, EveryCarStoppedAtTheHillsStopLineHasItsFrontRaysOnTheTarget) {
  const Pose hillIn{22.5f, 0.05f, -25.0f, 0.0f};
  const float foot = -20.0f, stopLine = -10.0f;  // world z of the ramp's foot and of the stop line
  auto onHill = [&](float d) { return Pose{22.5f, 0.1f * d + 0.05f, foot + d, 0.0f, -kTenPercent}; };
  const auto& rows = cars().GetLB_CarItem().DataList();
  ASSERT_GE(rows.size(), 3u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row->CarName);
    if (model().currentCarItem->Id != row->Id) {
      cars().SetOriginParent();
      rig->RunToEnd(cars().ChangeCarModel(row->Id));
    }
    for (float past : {-0.3f, 0.0f, 0.3f}) {
      SCOPED_TRACE(past);
      Relaunch();
      ASSERT_EQ(model().currentCarItem->Id, row->Id);
      Enter(hillIn);
      ASSERT_EQ(state(), State::Testing);
      ClearTips();
      judge().isStopCar = false;
      rig->Brake(true);
      const float first = 8.0f;
      Place(onHill(first));
      Place(onHill(first + stopLine + past - FrontOfTheCar().z));
      ASSERT_NEAR(FrontOfTheCar().z, stopLine + past, 0.02f);
      rig->RunUntil([&] { return state() != State::Testing; }, 1.0);
      EXPECT_EQ(state(), State::CompleteOneTest);
      ASSERT_FALSE(Tips().empty()) << "the car stands at y " << car().transform().position().y;
      EXPECT_EQ(Tips().front(), "半坡起步停车合格！");
    }
  }
}

}  // namespace
}  // namespace examtest
