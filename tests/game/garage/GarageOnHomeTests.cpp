// The garage on the booted game: the home screen's button opens it over the home scene, the
// player's pointer turns the car and switches the tabs on the real template, and the close
// button takes the player home with the car back on the display carrier.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/panels/PanelManager.h"
#include "game/app/UiPath.h"
#include "game/core/SoundManager.h"
#include "game/garage/ChangeApprenceArea.h"
#include "game/garage/ColorHSV.h"
#include "game/garage/UIChangeCarAppearancePanel.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UIHomePanel.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "tests/game/screens/ScreensFixture.h"

using engine::panels::PanelManager;

// Boots the whole game from the built data to the home scene, then drives it as a player would:
// widgets are found by path and pressed with the scripted pointer, and the outcome is read from
// the panels, the car and the camera. The app, the pointer script and the frame runner come from
// the base fixture. Analytics names are collected from before the boot on, so a test can look up
// what its presses reported.
class GarageOnHome : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ScreensSetup::Install();
    ScreensSetup::CreateTipOverlay(testsupport::BuiltDataFolder() / "Boot" / "UITip.json");
    // Added before the boot scene loads, so the events of the boot are kept too. The lambda holds
    // this, so TearDown has to remove it. A missing key reads as an empty string.
    listener = engine::EventLog::AddListener([this](const nlohmann::json& e) {
      if (e.value("event", "") == "analytics") analytics.push_back(e.value("name", ""));
    });
    engine::Scene& boot = app->CreateScene("Boot");
    app->SetActiveScene(boot);
    GameRunner::LoadBootScene(boot, testsupport::BuiltDataFolder() / "Boot");
    // Both waits are capped, so a boot that hangs cannot loop for ever. A failed ASSERT here skips
    // the test body, but TearDown still runs.
    for (int i = 0; i < 120 && !Main::bootDone; ++i) app->RunFrame();
    ASSERT_TRUE(Main::bootDone) << Main::bootError;
    for (int i = 0; i < 600 && app->activeScene().name() != "Animation"; ++i) app->RunFrame();
    Frames(10);
  }
  void TearDown() override {
    engine::EventLog::RemoveListener(listener);
    engine::EventLog::ResetForTests();
    ScreensTest::TearDown();
  }
  // A press and release of the player's pointer on the object the path names.
  void Press(const std::string& path) {
    // The point is worked out again at each press, so a widget is hit where it stands now, after a
    // panel has opened or a tab has switched.
    const engine::Vec2 at = UiPath::PressPoint(UiPath::Resolve(path), path);
    script.Click(at);
    Frames(3);
  }
  CarModel& Model() { return *CarManager::Instance().currentAppearanceCarModel.Get(); }
  std::string ParentName() {
    engine::Transform* parent = Model().transform().parent();
    return parent ? parent->object().name() : "";
  }

  int listener = 0;
  std::vector<std::string> analytics;
};

TEST_F(GarageOnHome, TheHomeButtonOpensTheGarageTheDragTurnsTheCarAndCloseTakesItHomeToItsCarrier) {
  ASSERT_EQ(ParentName(), "Carrier") << "the home display carries the car";
  Press("UIHomePanel/CarShapBtn");
  ASSERT_TRUE(PanelManager::Get().IsShown<UIChangeCarAppearancePanel>());
  EXPECT_FALSE(PanelManager::Get().IsShown<UIHomePanel>());
  EXPECT_FALSE(SoundManager::Instance().IsBGMPlaying()) << "the home music stops with the home panel";
  EXPECT_NE(std::find(analytics.begin(), analytics.end(), "s_clickshape"), analytics.end());
  EXPECT_NE(ParentName(), "Carrier") << "off the carrier, on the display spot";
  const ChangeApprenceArea* area = ChangeApprenceArea::Instance.Get();
  ASSERT_NE(area, nullptr);
  EXPECT_LT(glm::distance(Model().transform().position(), area->carApprancecPos->transform().position()), 1e-3f);
  EXPECT_EQ(GameCamera::Instance().currentPlayerCameraType, PlayerCameraType::CarShape);

  // At 1/60 s a frame this is 1.5 s, longer than the one-second fade. Until the fade ends the mask
  // takes the touches, and the drag below would not reach the car.
  Frames(90);  // the fade is over and the grid is filled
  auto& garage = *PanelManager::Get().Get<UIChangeCarAppearancePanel>();
  EXPECT_FALSE(garage.maskClick->object().activeSelf());
  // The player drags across the open part of the screen, where the car stands.
  const engine::Quat before = Model().transform().rotation();
  const engine::Vec3 where = Model().transform().position();
  // Six steps cover 120 px sideways: 20 px and 20 * 20 / 60 = 6.67 degrees each, 40 degrees in
  // all. The angle measured below is unsigned, so it tells how far the car turned and not which
  // way.
  script.Drag(0, {300, 400}, {420, 400}, 6);
  Frames(10);
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * Model().transform().rotation()));
  EXPECT_NEAR(turned, 20.0f * 120.0f / 60.0f, 0.5f) << "20 degrees per pixel per second of frame time";
  EXPECT_LT(glm::distance(Model().transform().position(), where), 1e-4f) << "it turns on the spot";

  Press("UIChangeCarAppearancePanel/ColorTab");
  auto* colorPage = garage.ChangeAppearanceChildPanels.at(ChangeAppearanceChildPanelType::Color).Get();
  auto* modelPage = garage.ChangeAppearanceChildPanels.at(ChangeAppearanceChildPanelType::Model).Get();
  EXPECT_TRUE(colorPage->object().activeSelf());
  EXPECT_FALSE(modelPage->object().activeSelf());
  // A press in the middle of the square: half saturation, half value, painted at once.
  const cfg::Color32Cfg saved = Model().GetCarColor();
  Press("UIChangeCarAppearancePanel/saturation");
  const cfg::Color32Cfg picked = garage.SelectColorPanel->currentSelectColor;
  EXPECT_NEAR(ColorHSV::RGBToHSV(engine::Vec3(ColorHSV::ToFloats(picked))).z, 0.5f, 0.02f);
  // Compared as bytes, since the material keeps its colour as floats while the picker holds bytes.
  EXPECT_TRUE(ColorHSV::ToBytes(Model().carBodyMaterial.front()->color) == picked);

  Press("UIChangeCarAppearancePanel/CloseBtn");
  EXPECT_TRUE(PanelManager::Get().IsShown<UIHomePanel>());
  EXPECT_FALSE(PanelManager::Get().IsShown<UIChangeCarAppearancePanel>());
  EXPECT_TRUE(SoundManager::Instance().IsBGMPlayingWith("背景音乐"));
  EXPECT_EQ(GameCamera::Instance().currentPlayerCameraType, PlayerCameraType::None);
  engine::Object* home = app->activeScene().FindRoot("HomeCameraView");
  ASSERT_NE(home, nullptr);
  Frames(2);
  EXPECT_LT(glm::distance(GameCamera::Instance().baseCamera->transform().position(), home->transform().position()), 1e-3f)
      << "the view is back on the home screen's mark, not left in the garage";
  EXPECT_EQ(ParentName(), "Carrier");
  // The parent alone would not prove the place: a car hung there with its world position kept
  // could still stand away from the carrier.
  EXPECT_LT(glm::length(Model().transform().localPosition()), 1e-4f);
  // ChangeColorBtn was not pressed, so closing has to bring back the colour read before the press.
  EXPECT_TRUE(ColorHSV::ToBytes(Model().carBodyMaterial.front()->color) == saved) << "the unsaved preview is undone";
}
