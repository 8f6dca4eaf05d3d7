#pragma once
// The game screen on the real game: the player's car booted from the build's package and
// launched on a flat ground, the panels loaded from the package, a 1280 x 720 screen and
// scripted pointers that press widgets where they are drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/panels/PanelManager.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/core/CarSubject.h"
#include "game/app/GameRunner.h"
#include "game/screens/PracticeMode.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UIGamePanel.h"
#include "game/screens/UIGameSetPanel.h"
#include "game/vehicle/cameras/DragRotateCamera.h"
#include "tests/support/BootedGame.h"

namespace gamescreentest {

using Subject = Enums::CarCurrentSubject;
inline constexpr float kScreenH = testsupport::kGameScreenHeight;

class GameScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DragRotateCamera::dragScreenAction = nullptr;
    rig = testsupport::BootedGame(&script);
    ScreensSetup::Install();
    rig->Ground();
    SetMode(Subject::SubjectTwo);
  }
  void TearDown() override {
    rig.reset();
    DragRotateCamera::dragScreenAction = nullptr;
  }

  void SetMode(Subject mode) {
    CarSubject::Instance().setCurrenSubject(mode);
  }
  Data& data() { return *DataManager::Instance().data; }
  engine::panels::PanelManager& panels() { return engine::panels::PanelManager::Get(); }

  // Opens the game screen as the start command does, launches the car and lets the widgets start.
  UIGamePanel& OpenGame() {
    UIGamePanel& game = panels().Open<UIGamePanel>();
    rig->Launch({0.0f, 0.02f, 0.0f});
    Frames(2);
    return game;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rig->app->RunFrame();
  }

  // A press and release at the centre of a widget as it is drawn. Fails the test when the
  // widget is not on screen.
  void Click(engine::Component* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->object().activeInHierarchy()) << widget->object().name() << " is not shown";
    auto* rect = widget->object().GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const engine::Vec2 c = rect->WorldRect().center();
    const engine::Vec2 at(c.x, kScreenH - c.y);
    script.MovePointer(0, at);
    Frames(1);
    script.PointerDown(0, at);
    Frames(1);
    script.PointerUp(0, at);
    Frames(1);
  }

  std::unique_ptr<vehicletest::DriveRig> rig;
  engine::InputScript script;
};

}  // namespace gamescreentest
