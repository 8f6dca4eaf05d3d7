// The game screen from the package on the booted car: its widgets, its groups by mode, the saved
// settings it applies when it opens, and its buttons.
#include <string>
#include <utility>
#include <vector>

#include "game/screens/FPS.h"
#include "game/taxi/UIPhonePanel.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/CarLightManager.h"
#include "tests/game/screens/GameScreenFixture.h"

namespace gamescreentest {
namespace {

TEST_F(GameScreenTest, EveryFieldIsBoundToTheWidgetNamedAfterIt) {
  UIGamePanel& game = OpenGame();
  const std::vector<std::pair<std::string, engine::Component*>> fields = {
      {"AlwaysShowTran", game.AlwaysShowTran.Get()},   {"ImageLeftMirror", game.ImageLeftMirror.Get()},
      {"ImageRightMirror", game.ImageRightMirror.Get()}, {"UIGear", game.UIGear.Get()},
      {"turnLeftBtn", game.turnLeftBtn.Get()},         {"turnRightBtn", game.turnRightBtn.Get()},
      {"warnBtn", game.warnBtn.Get()},                 {"SetingButton", game.SetingButton.Get()},
      {"UISpeed", game.UISpeed.Get()},                 {"FpsText", game.FpsText.Get()},
      {"ScoreText", game.ScoreText.Get()},             {"SaiDaoShowTran", game.SaiDaoShowTran.Get()},
      {"NavigationUIParent", game.NavigationUIParent.Get()}, {"NavigationTipItem", game.NavigationTipItem.Get()},
      {"PhoneBtn", game.PhoneBtn.Get()},
  };
  for (const auto& [field, widget] : fields) {
    ASSERT_NE(widget, nullptr) << field;
    EXPECT_EQ(widget->object().name(), field);
    // Scripted runs find widgets by name below the panel: the first match must be this one.
    EXPECT_EQ(game.object().FindDeep(field), &widget->object()) << field;
  }
  EXPECT_NE(game.FpsText->object().GetComponent<FPS>(), nullptr);
}

TEST_F(GameScreenTest, TheFreeDrivingWidgetsShowOnlyInFreeDriving) {
  const std::vector<std::pair<Subject, bool>> cases = {
      {Subject::SubjectTwo, false}, {Subject::SubjectThree, false}, {Subject::SaiDao, true}, {Subject::None, false}};
  UIGamePanel& game = OpenGame();
  for (const auto& [mode, shown] : cases) {
    SetMode(mode);
    panels().Open<UIGamePanel>();  // every opening sets the group for the mode
    EXPECT_EQ(game.SaiDaoShowTran->object().activeSelf(), shown) << static_cast<int>(mode);
    EXPECT_EQ(game.PhoneBtn->object().activeInHierarchy(), shown);
  }
}

TEST_F(GameScreenTest, TheSavedSettingsHoldFromTheFirstFrameOfTheDrive) {
  data().isHideMirro = true;
  data().isFps = false;
  data().dragScreenValue = 3.5f;
  UIGamePanel& game = OpenGame();
  EXPECT_FALSE(game.ImageLeftMirror->object().activeSelf());
  EXPECT_FALSE(game.ImageRightMirror->object().activeSelf());
  EXPECT_FALSE(game.FpsText->object().activeSelf());
  auto* drag = game.object().GetComponentInChildren<DragRotateCamera>();
  ASSERT_NE(drag, nullptr);
  EXPECT_FLOAT_EQ(drag->rotateSpeed, 3.5f);

  // The opposite switches show both again at the next drive.
  panels().CloseAll();
  data().isHideMirro = false;
  data().isFps = true;
  Frames(1);
  UIGamePanel& next = OpenGame();
  EXPECT_TRUE(next.ImageLeftMirror->object().activeSelf());
  EXPECT_TRUE(next.ImageRightMirror->object().activeSelf());
  EXPECT_TRUE(next.FpsText->object().activeSelf());
}

TEST_F(GameScreenTest, TheLightButtonsSwitchTheSignals) {
  UIGamePanel& game = OpenGame();
  CarLightManager& lights = CarLightManager::Instance();
  Click(game.turnLeftBtn.Get());
  EXPECT_TRUE(lights.isOnLeft);
  Click(game.turnRightBtn.Get());
  EXPECT_TRUE(lights.isOnRight);
  EXPECT_FALSE(lights.isOnLeft);
  Click(game.warnBtn.Get());
  EXPECT_TRUE(lights.isOnWarn);
  EXPECT_TRUE(AllUIControlManager::Instance().isWarnLight);
  Click(game.warnBtn.Get());
  EXPECT_FALSE(lights.isOnWarn);
}

TEST_F(GameScreenTest, TheSettingsButtonShowsTheSamePanelEachTime) {
  data().dragScreenValue = 2.5f;
  UIGamePanel& game = OpenGame();
  Click(game.SetingButton.Get());
  auto* set = panels().Get<UIGameSetPanel>();
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(set->isShown());
  EXPECT_EQ(set->dragScreenTxt->text, "2.50");
  Click(set->closeBtn.Get());
  EXPECT_FALSE(set->isShown());
  Click(game.SetingButton.Get());
  EXPECT_EQ(panels().Get<UIGameSetPanel>(), set);
  EXPECT_TRUE(set->isShown());
}

}  // namespace
}  // namespace gamescreentest

namespace gamescreentest {
namespace {

TEST_F(GameScreenTest, ThePhoneButtonWaitsForThePhonesAnimation) {
  SetMode(Subject::SaiDao);
  UIGamePanel& game = OpenGame();
  // The first opening, of a phone made just now, pops in like every later one, and a second
  // press meanwhile does not close it.
  Click(game.PhoneBtn.Get());
  UIPhonePanel* phone = panels().Get<UIPhonePanel>();
  ASSERT_NE(phone, nullptr);
  EXPECT_TRUE(phone->isAnim);
  EXPECT_LT(phone->transform().localScale().x, 0.5f) << "it starts small";
  rig->RunSeconds(0.05);
  Click(game.PhoneBtn.Get());
  ASSERT_TRUE(rig->RunUntil([&] { return !phone->isAnim; }, 3.0));
  EXPECT_TRUE(phone->isShown());
  EXPECT_FLOAT_EQ(phone->transform().localScale().x, 1.0f);

  // Shown: a press pops it out; a press while it pops out is ignored, so it ends hidden.
  Click(game.PhoneBtn.Get());
  ASSERT_TRUE(phone->isAnim);
  Click(game.PhoneBtn.Get());
  ASSERT_TRUE(rig->RunUntil([&] { return !phone->isAnim; }, 3.0));
  EXPECT_FALSE(phone->isShown());

  // Hidden: a press brings the same phone back popping in; a press meanwhile does not close it.
  Click(game.PhoneBtn.Get());
  EXPECT_EQ(panels().Get<UIPhonePanel>(), phone);
  ASSERT_TRUE(phone->isAnim);
  Click(game.PhoneBtn.Get());
  ASSERT_TRUE(rig->RunUntil([&] { return !phone->isAnim; }, 3.0));
  EXPECT_TRUE(phone->isShown());
}

TEST_F(GameScreenTest, TheHomeButtonEndsTheDrive) {
  UIGamePanel& game = OpenGame();
  Click(game.SetingButton.Get());
  Click(panels().Get<UIGameSetPanel>()->BackHomeBtn.Get());
  ASSERT_TRUE(rig->RunUntil([&] { return CarSubject::Current() == Subject::Animation; }, 10.0));
  ASSERT_TRUE(rig->RunUntil([&] { return panels().Find("UIHomePanel") != nullptr; }, 10.0));
  EXPECT_EQ(UIGamePanel::Current(), nullptr);
  EXPECT_EQ(panels().Get<UIGameSetPanel>(), nullptr);
  EXPECT_FALSE(rig->car().object().activeSelf()) << "the car is put away";
}

}  // namespace
}  // namespace gamescreentest
