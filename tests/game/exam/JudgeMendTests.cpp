// The judge where it does not take a rule as it stands: nothing of an unfinished item carries
// into the next drive, a zone of no item is ignored, practice and a newer item end a running
// road check. On the real car in the package's drive scenes.
#include "engine/core/Log.h"
#include "engine/physicsscene/BoxCollider.h"
#include "game/screens/PracticeMode.h"
#include "game/vehicle/CarGearManager.h"
#include "tests/game/exam/ExamFixture.h"

namespace examtest {
namespace {

class JudgeMend : public ExamTest {
 protected:
  void Start(const char* scene, Subject mode) {
    LoadScene(scene);
    CarPos::projectCount = 0;
    Launch(mode);
    rig->RunSeconds(0.3);
    ClearTips();
  }
  // Drives the car at a pose into whatever lies there.
  void Enter(float x, float y, float z, float yaw) {
    Teleport(x, y, z, yaw);
    rig->RunFrames(3);
  }
  // An entry trigger under a parent whose tag is no item, where the car stands.
  void StrayEntry(const engine::Vec3& at) {
    engine::Object& zone = app().CreateObject("StrayZone");
    zone.SetTag("NOPE");
    engine::Object& in = zone.AdoptChild(std::make_unique<engine::Object>("In"));
    in.SetTag("In");
    in.transform().SetPosition(at + engine::Vec3(0.0f, 1.0f, 0.0f));
    auto& box = in.AddComponent<engine::BoxCollider>();
    box.size = {6.0f, 2.0f, 6.0f};
    box.isTrigger = true;
  }
  void Relaunch(Subject mode) {
    Launch(mode);
    rig->RunSeconds(0.3);
    ClearTips();
  }
};

TEST_F(JudgeMend, ACurveLeftUnfinishedDoesNotPassTheNextDrivesParkingByItsExit) {
  Start("Game1", Subject::SubjectTwo);
  Enter(5.0f, 0.09f, 38.0f, -90.0f);  // on the curve's entry
  rig->RunFrames(20);
  ASSERT_EQ(state(), State::Testing);
  ASSERT_TRUE(judge().isAllTimeProject);
  Relaunch(Subject::SubjectTwo);  // the player goes home and drives again
  EXPECT_FALSE(judge().isAllTimeProject);
  Enter(22.85f, 0.09f, -57.0f, 0.0f);  // side parking's entry
  ASSERT_EQ(state(), State::Testing);
  Enter(22.85f, 0.09f, -36.0f, 0.0f);  // its exit, before parking
  EXPECT_EQ(state(), State::Testing) << "still to be parked";
  EXPECT_TRUE(HasTip("请返回考试区域！"));
  EXPECT_FALSE(HasTip("项目合格！"));
}

TEST_F(JudgeMend, AnEntryOfNoItemIsLoggedAndIgnored) {
  struct Case {
    const char* scene;
    Subject mode;
    engine::Vec3 at;
  };
  const Case cases[] = {{"Game1", Subject::SubjectTwo, {-10.0f, 0.09f, -5.0f}},
                        {"Game2", Subject::SubjectThree, {446.0f, 0.1f, 400.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Start(c.scene, c.mode);
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    StrayEntry(c.at);
    Enter(c.at.x, c.at.y, c.at.z, 0.0f);
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(state(), State::Idle);
    EXPECT_FALSE(judge().isTesting);
    EXPECT_TRUE(Tips().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NOPE"), std::string::npos) << errors[0];
    app().UnloadScene(*app().FindScene(c.scene));
    rig->RunFrames(2);
  }
}

TEST_F(JudgeMend, ALaneLineLeftUnderTheCarInTheLastDriveDoesNotFailDrivingStraight) {
  Start("Game2", Subject::SubjectThree);
  judge().isEnterMiddleTrigger = true;  // the last drive ended on a lane line
  judge().isExitMiddleTrigger = true;
  judge().axisValueEnter = judge().axisValueExit = -655.0f;
  Relaunch(Subject::SubjectThree);
  EXPECT_FALSE(judge().isEnterMiddleTrigger);
  EXPECT_FALSE(judge().isExitMiddleTrigger);
  EXPECT_EQ(judge().axisValueEnter, 0.0f);
  Enter(460.75f, 0.1f, 300.0f, 0.0f);  // driving straight's entry
  rig->RunFrames(10);
  EXPECT_EQ(state(), State::Testing);
  EXPECT_FALSE(HasTip("未保持直线行驶！"));
}

TEST_F(JudgeMend, PracticeEndsTheRoadCheckThatWasRunning) {
  Start("Game2", Subject::SubjectThree);
  Enter(446.0f, 0.1f, 500.0f, 180.0f);  // meeting traffic's entry
  ASSERT_EQ(state(), State::Testing);
  PracticeMode::EnterExercise();
  rig->RunFrames(2);
  Teleport(446.0f, 0.1f, 280.0f, 180.0f);  // past its gate, never in the speed window
  rig->RunSeconds(1.0);
  EXPECT_EQ(state(), State::Exercise);
  EXPECT_FALSE(HasTip("会车速度过快！"));
  EXPECT_EQ(score(), 100.0f);
}

TEST_F(JudgeMend, AReverseWatchdogEndsWhenANewerItemStarts) {
  Start("Game2", Subject::SubjectThree);
  CarGearManager::Instance().ChangeGear(Enums::GearCar::R);
  Enter(460.75f, 0.1f, 300.0f, 0.0f);  // driving straight, standing in R
  rig->RunSeconds(0.6);
  ASSERT_EQ(state(), State::Testing);
  // The item ends and the next starts in the same frame, before the old watchdog steps again.
  judge().isTesting = false;
  CarStateManager::Instance().SetCarState(State::Idle);
  engine::Object* items = app().FindObject("Items");
  engine::Object* busStop = items ? items->FindPath("TGGJZTone_Zone/In") : nullptr;
  ASSERT_NE(busStop, nullptr);
  judge().subjectThreeTrriger(*busStop);  // the first bus stop's entry, far from its gate
  ASSERT_EQ(judge().currentProject3, Enums::TestSubjectThree::TGGJZTone);
  rig->RunSeconds(0.6);  // 1.2 s in R in all, 0.6 s of them in this item
  EXPECT_FALSE(HasTip("车辆操作错误！"));
  EXPECT_NE(state(), State::GameOver) << [&] {
    std::string all;
    for (const auto& t : Tips()) all += t + " ";
    return all + std::to_string(car().transform().position().z);
  }();
}

// Riding the lane line: each exit that moved the car less than a lane's change adds one frame
// to the line time, so only some 180 grazes of the line fail an item; no drive can make them,
// so the exits are handed to the judge here, one a frame.
TEST_F(JudgeMend, GrazingTheLaneLineFailsOvertakingAndTheLaneChangeAfterThreeSecondsOfExits) {
  struct Case {
    const char* entry;
    engine::Vec3 at;
    float yaw;
  };
  const Case cases[] = {{"CC_Zone/In", {292.0f, 0.1f, -654.75f}, -90.0f}, {"BGCD1_Zone/In", {-458.0f, 0.1f, -665.25f}, 90.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Start("Game2", Subject::SubjectThree);
    Teleport(c.at.x, c.at.y, c.at.z, c.yaw);
    rig->RunFrames(2);
    engine::Object* entry = app().FindObject("Items")->FindPath(c.entry);
    ASSERT_NE(entry, nullptr);
    judge().subjectThreeTrriger(*entry);
    ASSERT_EQ(state(), State::Testing);
    int frames = 0;
    while (state() == State::Testing && frames < 400) {
      judge().axisValueEnter = judge().axisValueExit = c.at.z;  // in and out on the same side
      judge().isExitMiddleTrigger = true;
      rig->RunFrames(1);
      ++frames;
    }
    EXPECT_EQ(state(), State::GameOver);
    EXPECT_TRUE(HasTip("压线行驶！"));
    EXPECT_GT(frames, 180) << "more than 3 s of frames";
    EXPECT_LT(frames, 190);
    app().UnloadScene(*app().FindScene("Game2"));
    rig->RunFrames(2);
  }
}

}  // namespace
}  // namespace examtest
