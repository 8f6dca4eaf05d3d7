// The exam state, the score with its pass marks, the score text and the course's start marks.
#include "engine/core/Log.h"
#include "game/core/SoundManager.h"
#include "game/exam/UIScore.h"
#include "game/vehicle/VehicleError.h"
#include "tests/game/exam/ExamFixture.h"

namespace examtest {
namespace {

using Score = Enums::SubjectScore;

// These tests build a small course of their own instead of loading a scene, so the mark positions
// asserted below follow from the formula in Course.
class ExamState : public ExamTest {
 protected:
  // A course of marks along x, built in the test.
  CarPos& Course(int marks) {
    // Call this before Launch: AGoneCourse shows that launching without a course to place the car
    // throws VehicleError.
    engine::Object& course = app().CreateObject("Course");
    std::vector<engine::Handle<engine::Object>> all;
    for (int i = 0; i < marks; ++i) {
      engine::Object& m = course.AdoptChild(std::make_unique<engine::Object>("Mark" + std::to_string(i)));
      // Marks stand 20 m apart and turn a further 90 degrees each, so mark 2 is at x 40 with yaw
      // 180. The launch test relies on that 40.
      m.transform().SetPositionAndRotation({20.0f * static_cast<float>(i), 0.05f, 0.0f},
                                           engine::EulerToQuat({0.0f, 90.0f * static_cast<float>(i), 0.0f}));
      all.emplace_back(&m);
    }
    // The marks exist before the component is added, and the list is filled right after. The
    // placement hook is bound by the time Course returns, with no frame run in between.
    CarPos& pos = course.AddComponent<CarPos>();
    pos.carAllPos = all;
    return pos;
  }
};

// Each pair of rows brackets a pass mark. Four penalties leave 100 - 4 * 5 = 80, which still
// passes subject two, and the fifth leaves 75 and fails. The other two modes pass at 90 and fail
// at 85.
TEST_F(ExamState, TheScoreFailsBelowThePassMarkOnly) {
  struct Case {
    Subject mode;
    int stops;  // penalties of 5 points
    float left;
    bool failed;
  };
  const Case cases[] = {
      {Subject::SubjectTwo, 4, 80.0f, false},  {Subject::SubjectTwo, 5, 75.0f, true},
      {Subject::SubjectThree, 2, 90.0f, false}, {Subject::SubjectThree, 3, 85.0f, true},
      {Subject::SaiDao, 2, 90.0f, false},       {Subject::SaiDao, 3, 85.0f, true},
  };
  for (const Case& c : cases) {
    // The trace packs mode and penalties into one number; the last two digits are the penalties.
    SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.stops);
    SetMode(c.mode);
    // A failing row leaves GameOver behind, so the state is set back to Testing before the next
    // row's penalties.
    CarStateManager::Instance().SetCarState(State::Testing);
    CarScore::instance().initScore();
    // Cleared after the reset, so that only scores logged by the penalties are counted.
    events.clear();
    for (int i = 0; i < c.stops; ++i) CarScore::instance().setScoreData(Score::stopCarTwo);
    EXPECT_EQ(score(), c.left);
    EXPECT_EQ(state() == State::GameOver, c.failed);
    const auto scores = Values("score");
    // Asserted rather than expected, because back() on an empty list would be undefined.
    ASSERT_EQ(scores.size(), static_cast<std::size_t>(c.stops)) << "one score per penalty";
    EXPECT_EQ(scores.back().get<float>(), c.left);
  }
  EXPECT_EQ(CarScore::PassMark(Subject::SubjectTwo), 80.0f);
  EXPECT_EQ(CarScore::PassMark(Subject::SubjectThree), 90.0f);
}

TEST_F(ExamState, FailingTwiceChangesNothingTheSecondTime) {
  CarStateManager& states = CarStateManager::Instance();
  states.SetCarState(State::Testing);
  states.setGameOver();
  rig->RunFrames(1);
  EXPECT_EQ(state(), State::GameOver);
  EXPECT_EQ(Opened("UIGameOverPanel"), 1);
  EXPECT_TRUE(SoundManager::Instance().IsSoundPlaying("考试不合格"));
  // Called again with the state already GameOver: neither the panel count nor the number of logged
  // GameOver changes may grow.
  states.setGameOver();
  rig->RunFrames(1);
  EXPECT_EQ(Opened("UIGameOverPanel"), 1) << "no second panel";
  const auto changes = Values("state");
  EXPECT_EQ(std::count(changes.begin(), changes.end(), nlohmann::json("GameOver")), 1);
}

// Passing needs no Testing state first; the panel is looked for after one frame, as in the failing
// test.
TEST_F(ExamState, PassingFromIdleOpensThePassedPanelWithoutAPrompt) {
  CarStateManager::Instance().SetCarState(State::Idle);
  CarStateManager::Instance().setVectory();
  rig->RunFrames(1);
  EXPECT_EQ(state(), State::Vectory);
  EXPECT_EQ(Opened("UIVectoryPanel"), 1);
  EXPECT_FALSE(SoundManager::Instance().IsSoundPlaying("考试不合格"));
  EXPECT_EQ(Values("state").back(), "Vectory");
}

TEST_F(ExamState, TheScoreTextShowsWholeScoresOnAnActiveGameScreenOnly) {
  // Called before any panel is opened, so this covers the path where there is no text to write to.
  UIScore(95.0f).setScoreTxt(95.0f);  // no game screen: nothing, and nothing fails
  auto& screen = engine::panels::PanelManager::Get().Open("UIGamePanel");
  auto* text = screen.object().FindDeep("ScoreText")->GetComponent<engine::ui::Text>();
  // The order matters: -25 comes last and is the text the hidden-screen check at the end expects
  // to find. It also shows that a negative score is not clamped.
  for (float value : {100.0f, 95.0f, 75.0f, 0.0f, -25.0f}) {
    GetArchitecture().SendCommand(UIScore(value));
    EXPECT_EQ(text->text, UIScore::Format(value));
  }
  EXPECT_EQ(UIScore::Format(100.0f), "100");
  EXPECT_EQ(UIScore::Format(75.0f), "75");
  EXPECT_EQ(UIScore::Format(0.0f), "0");
  engine::panels::PanelManager::Get().Hide(screen);
  // 80 differs from the -25 on screen, so a write to the hidden panel would show.
  GetArchitecture().SendCommand(UIScore(80.0f));
  EXPECT_EQ(text->text, "-25") << "a hidden game screen keeps its text";
}

TEST_F(ExamState, TheLaunchPutsTheCarOnTheCurrentItemsMarkWithAFreshScore) {
  rig->Ground();
  Course(3);
  EXPECT_EQ(CarPos::projectCount, 0) << "a course starts at its first mark";
  // projectCount is static and zero-based: 2 selects the third mark, at x 40.
  CarPos::projectCount = 2;  // failed in the third item, retried there
  // Score and state are spoiled on purpose, so the 100 and Idle after the launch can only come
  // from the launch resetting them.
  CarScore::instance().score = 0.0f;
  CarStateManager::Instance().SetCarState(State::GameOver);
  Launch(Subject::SubjectTwo);
  EXPECT_LT(glm::length(car().transform().position() - engine::Vec3(40.0f, 0.05f, 0.0f)), 0.01f);
  EXPECT_EQ(state(), State::Idle);
  EXPECT_EQ(score(), 100.0f);
  EXPECT_EQ(Values("score").back().get<float>(), 100.0f);

  // Past the final item the course starts over, and says so.
  CarPos::projectCount = 3;
  // With three marks the valid indexes are 0 to 2. An index of 3 wraps to 0, and the car lands on
  // the mark at x 0.
  Launch(Subject::SubjectTwo);
  EXPECT_EQ(CarPos::projectCount, 0);
  EXPECT_LT(glm::length(car().transform().position() - engine::Vec3(0.0f, 0.05f, 0.0f)), 0.01f);
}

TEST_F(ExamState, AGoneCourseLeavesNoStartMarkBehind) {
  rig->Ground();
  CarPos& course = Course(1);
  ASSERT_TRUE(CarPos::setPosAction);
  app().Destroy(course.object());
  // The hook is checked one frame after Destroy, here and for the second pair of courses.
  rig->RunFrames(1);
  EXPECT_FALSE(CarPos::setPosAction) << "the hook of a destroyed course is unbound";
  EXPECT_THROW(rig->RunToEnd(car().InitGameCar_Lancher()), VehicleError);

  // A second course that woke later owns the hook; the first one going leaves it bound.
  CarPos& first = Course(1);
  // Both courses live at once here. Destroying the first must not clear a hook the second has
  // since bound.
  Course(2);
  app().Destroy(first.object());
  rig->RunFrames(1);
  EXPECT_TRUE(CarPos::setPosAction);
}

}  // namespace
}  // namespace examtest

namespace examtest {
namespace {

using DriveScenes = ExamTest;

// Walks the real scenes mark by mark. A mark placed inside a zone, above a hole or on a slope the
// brake can't hold would show up as a tip, a changed state or a moved car.
TEST_F(DriveScenes, EveryStartMarkLaunchesTheCarStandingOnTheCourseOutsideEveryZone) {
  struct Case {
    const char* scene;
    Subject mode;
    engine::Vec3 first;
    float firstYaw;
  };
  const Case cases[] = {{"Game1", Subject::SubjectTwo, {22.5f, 0.09f, -60.9f}, 0.0f},
                        {"Game2", Subject::SubjectThree, {446.0f, 0.0f, 510.0f}, 180.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    LoadScene(c.scene);
    CarPos* course = app().FindActiveComponent<CarPos>();
    ASSERT_NE(course, nullptr);
    ASSERT_FALSE(course->carAllPos.empty());
    const engine::Transform& first = course->carAllPos.front()->transform();
    EXPECT_LT(glm::length(first.position() - c.first), 0.01f);
    // Comparing forward vectors avoids angle wrap-around; a dot product above 0.9999 means less
    // than about 0.8 degrees apart.
    EXPECT_GT(glm::dot(first.forward(), engine::EulerToQuat({0.0f, c.firstYaw, 0.0f}) * engine::kForward), 0.9999f);
    for (std::size_t i = 0; i < course->carAllPos.size(); ++i) {
      SCOPED_TRACE(course->carAllPos[i]->name());
      // Selects the mark that the next Launch puts the car on.
      CarPos::projectCount = static_cast<int>(i);
      Launch(c.mode);
      // The brake is held for the second of simulation and released at the end of the pass, so the
      // next launch starts without it.
      rig->Brake(true);
      rig->RunSeconds(1.0);
      EXPECT_EQ(state(), State::Idle) << "no zone touched";
      // The streamed front() is evaluated only when the expectation fails, that is when there is a
      // tip to show.
      EXPECT_TRUE(Tips().empty()) << Tips().front();
      const engine::Vec3 at = car().transform().position();
      const engine::Vec3 mark = course->carAllPos[i]->transform().position();
      // Only x and z are summed here; height has its own, wider tolerance because the car settles
      // on its wheels.
      EXPECT_LT(std::abs(at.x - mark.x) + std::abs(at.z - mark.z), 0.1f) << "standing where it was put";
      EXPECT_NEAR(at.y, mark.y, 0.15f) << "on the road, not fallen";
      rig->Brake(false);
    }
    // The old scene has to go before the next one loads, since FindActiveComponent takes whichever
    // active course it finds.
    app().UnloadScene(*app().FindScene(c.scene));
    rig->RunFrames(2);
  }
}

}  // namespace
}  // namespace examtest
