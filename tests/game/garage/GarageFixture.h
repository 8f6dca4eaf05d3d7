#pragma once
// The garage over the real car: the boot's record, tables and package, the player's car model,
// the camera rig, the home scene's garage marks, the panels from content/panels, the tip banner
// and the ad network stand-in (videos of a second).
#include <gtest/gtest.h>

#include <string>

#include "engine/panels/PanelManager.h"
#include "game/ads/ADModel.h"
#include "game/core/Events.h"
#include "game/garage/ChangeApprenceArea.h"
#include "game/garage/UIChangeCarAppearancePanel.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UITip.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "tests/support/AdStandIn.h"
#include "tests/support/BootedGame.h"
#include "tests/support/FromContent.h"
#include "tests/support/TestFolders.h"

class GarageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig = testsupport::GameBeforeBoot();
    testsupport::StartAdStandIn();
    rig->Boot();
    testsupport::PlaceFromContent("templates/GameCamera.json");
    ScreensSetup::CreateTipOverlay(testsupport::BuiltDataFolder() / "Boot" / "UITip.json");
    // The home scene's marks: the display spot and the garage camera's place.
    engine::Object& area = rig->app->CreateObject("ChangeApprenceArea");
    engine::Object& spot = rig->app->CreateObject("carApprancecPos");
    spot.transform().SetPosition({3.0f, 0.0f, 5.0f});
    spot.transform().SetRotation(engine::EulerToQuat({0.0f, 30.0f, 0.0f}));
    engine::Object& eye = rig->app->CreateObject("cameraPos");
    eye.transform().SetPosition({3.0f, 1.6f, 0.0f});
    auto& marks = area.AddComponent<ChangeApprenceArea>();
    marks.carApprancecPos.Reset(&spot);
    marks.cameraPos.Reset(&eye);
    testsupport::LoadPanelsFromContent();
    homeTurns = GetArchitecture().RegisterEvent<Events::AnimCarMove>([this](const Events::AnimCarMove& e) {
      animEvents.push_back(e.isAnim);
    });
    Frames(1);
  }
  void TearDown() override {
    testsupport::StopAdStandIn();
    rig.reset();
  }

  void Frames(int n) { rig->RunFrames(n); }
  UIChangeCarAppearancePanel& OpenGarage() {
    auto& panel = engine::panels::PanelManager::Get().Open<UIChangeCarAppearancePanel>();
    Frames(2);
    return panel;
  }
  // Opens the garage and waits for its fade and the grid's fill.
  UIChangeCarAppearancePanel& OpenGarageSettled() {
    auto& panel = OpenGarage();
    rig->RunSeconds(1.1);
    return panel;
  }
  CarModel& model() { return rig->model(); }
  ::CarData& carData() { return DataManager::Instance().data->carData; }
  ADModel& ads() { return GetArchitecture().GetModel<ADModel>(); }
  engine::sdk::AdNetwork& network() { return engine::sdk::AdNetwork::Get(); }
  void Settle() { testsupport::SettleAds(*rig->app); }
  void InitAds() { testsupport::InitAds(*rig->app); }
  void WatchVideo() { testsupport::WatchVideo(*rig->app); }
  // Runs until the car swap in progress (if any) is done.
  void FinishSwap() {
    ASSERT_TRUE(rig->RunUntil([] { return !CarManager::Instance().IsSwapping(); }, 10.0));
    Frames(2);
  }

  std::unique_ptr<vehicletest::DriveRig> rig;
  engine::arch::EventToken homeTurns;
  std::vector<bool> animEvents;
};
