// The in-drive settings panel on the game screen: its switches reach the game screen, the
// camera and the record; closing saves; practice mode with its two tips and the car reset.
#include <nlohmann/json.hpp>

#include "engine/store/SaveStore.h"
#include "game/exam/CarStateManager.h"
#include "game/screens/PracticeMode.h"
#include "tests/game/screens/GameScreenFixture.h"

namespace gamescreentest {
namespace {

class InDriveSettings : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    game = &OpenGame();
    Click(game->SetingButton.Get());
    set = panels().Get<UIGameSetPanel>();
    ASSERT_NE(set, nullptr);
  }
  bool Shown(engine::Component* c) { return c->object().activeInHierarchy(); }
  void Reopen() {
    Click(set->closeBtn.Get());
    Click(game->SetingButton.Get());
    ASSERT_EQ(panels().Get<UIGameSetPanel>(), set) << "the same panel comes back";
  }
  UIGamePanel* game = nullptr;
  UIGameSetPanel* set = nullptr;
};

TEST_F(InDriveSettings, TheSwitchesReachTheGameScreenAndClosingSavesThem) {
  auto* drag = game->object().GetComponentInChildren<DragRotateCamera>();
  set->dragSlider->SetValue(3.25f);
  EXPECT_EQ(set->dragScreenTxt->text, "3.25");
  EXPECT_FLOAT_EQ(drag->rotateSpeed, 3.25f);
  Click(set->hideMirrortoggle.Get());
  EXPECT_FALSE(Shown(game->ImageLeftMirror.Get()));
  EXPECT_FALSE(Shown(game->ImageRightMirror.Get()));
  Click(set->fpstoggle.Get());
  EXPECT_FALSE(Shown(game->FpsText.Get()));
  // Practice is confirmed but never saved.
  Click(set->carStatetoggle.Get());
  Click(set->tipKnowBtn.Get());
  ASSERT_TRUE(PracticeMode::IsExercise());

  Click(set->closeBtn.Get());
  EXPECT_FALSE(set->isShown());
  const nlohmann::json saved = engine::SaveStore::Load(DataManager::dataKey);
  EXPECT_FLOAT_EQ(saved.at("dragScreenValue").get<float>(), 3.25f);
  EXPECT_TRUE(saved.at("isHideMirro").get<bool>());
  EXPECT_FALSE(saved.at("isFps").get<bool>());
  EXPECT_EQ(saved.dump().find("Exercise"), std::string::npos);

  // Shown again, the drag text shows the saved speed and the switches are as they were left.
  Click(game->SetingButton.Get());
  EXPECT_EQ(set->dragScreenTxt->text, "3.25");
  EXPECT_TRUE(set->hideMirrortoggle->isOn());
  EXPECT_FALSE(set->fpstoggle->isOn());
  EXPECT_TRUE(set->carStatetoggle->isOn());
  EXPECT_TRUE(set->isKnow);
  EXPECT_TRUE(Shown(set->setCarPosBtn.Get()));
}

TEST_F(InDriveSettings, PracticeAsksBeforeEnteringAndBeforeLeaving) {
  EXPECT_FALSE(Shown(set->setCarPosBtn.Get()));
  // Off without a confirmed practice: only the toggle moves.
  set->carStatetoggle->SetIsOn(true);
  ASSERT_TRUE(Shown(set->tipPanelOn.Get()));
  Click(set->tipCanselBtn.Get());
  EXPECT_FALSE(Shown(set->tipPanelOn.Get()));
  EXPECT_FALSE(set->carStatetoggle->isOn());
  EXPECT_FALSE(set->tipPanelOff->object().activeSelf()) << "nothing was confirmed, so nothing asks to leave";
  EXPECT_FALSE(PracticeMode::IsExercise());

  Click(set->carStatetoggle.Get());
  Click(set->tipKnowBtn.Get());
  EXPECT_TRUE(PracticeMode::IsExercise());
  EXPECT_TRUE(set->carStatetoggle->isOn());
  EXPECT_TRUE(set->isKnow);
  EXPECT_TRUE(Shown(set->setCarPosBtn.Get()));

  // Leaving asks; cancelling keeps practice and asks nothing more.
  Click(set->carStatetoggle.Get());
  ASSERT_TRUE(Shown(set->tipPanelOff.Get()));
  Click(set->tipCanselBtnoff.Get());
  EXPECT_FALSE(Shown(set->tipPanelOff.Get()));
  EXPECT_TRUE(set->carStatetoggle->isOn());
  EXPECT_FALSE(Shown(set->tipPanelOn.Get()));
  EXPECT_TRUE(PracticeMode::IsExercise());
}

// Practice is the exam's own state: the judge sees it, and a new launch of the car (a retry in
// the same drive) ends it, which the panel shows the next time it opens.
TEST_F(InDriveSettings, PracticeIsTheExamStateAndEndsWithTheNextLaunch) {
  Click(set->carStatetoggle.Get());
  Click(set->tipKnowBtn.Get());
  EXPECT_EQ(CarStateManager::Instance().carState(), Enums::CarState::Exercise);
  Click(set->closeBtn.Get());

  rig->Launch({0.0f, 0.02f, 0.0f});
  ASSERT_EQ(CarStateManager::Instance().carState(), Enums::CarState::Idle);
  Click(game->SetingButton.Get());
  EXPECT_FALSE(set->carStatetoggle->isOn());
  EXPECT_FALSE(set->isKnow);
  EXPECT_FALSE(Shown(set->setCarPosBtn.Get()));
  EXPECT_FALSE(Shown(set->tipPanelOff.Get())) << "the toggle followed the state without asking to leave";
  // Switching it on asks again.
  Click(set->carStatetoggle.Get());
  EXPECT_TRUE(Shown(set->tipPanelOn.Get()));
}

TEST_F(InDriveSettings, TheResetPutsTheCarStandingOnTheCoursesStart) {
  struct Case {
    Subject mode;
    bool moves;
    engine::Vec3 position;
    float yaw;
  };
  const Case cases[] = {{Subject::SubjectTwo, true, {22.5f, 0.09f, -60.9f}, 0.0f},
                        {Subject::SubjectThree, true, {446.0f, 0.0f, 510.0f}, 180.0f},
                        {Subject::SaiDao, false, {}, 0.0f}};
  Click(set->carStatetoggle.Get());
  Click(set->tipKnowBtn.Get());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    SetMode(c.mode);
    CarControler& car = rig->car();
    rig->body().Teleport({5.0f, 0.4f, 5.0f}, engine::EulerToQuat({0.0f, 90.0f, 0.0f}));
    rig->body().SetVelocity({3.0f, 0.0f, 4.0f});
    const engine::Vec3 before = car.transform().position();
    set->setCarPosBtn->Click();
    if (c.moves) {
      EXPECT_NEAR(glm::distance(car.transform().position(), c.position), 0.0f, 1e-3f);
      EXPECT_NEAR(car.transform().eulerAngles().y, c.yaw, 1e-3f);
      EXPECT_NEAR(glm::length(rig->body().velocity()), 0.0f, 1e-6f) << "the car stands on its mark";
    } else {
      EXPECT_EQ(car.transform().position(), before);
      EXPECT_NEAR(glm::length(rig->body().velocity()), 5.0f, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace gamescreentest
