#pragma once
// The garage over the real car: the boot's record, tables and package, the player's car model,
// the camera rig, the home scene's garage marks, the panels from content/panels, the tip banner
// and the ad network stand-in (videos of a second).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/panels/PanelManager.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/serial/Document.h"
#include "engine/ui/UiService.h"
#include "game/ads/ADModel.h"
#include "game/ads/AdSdkModel.h"
#include "game/app/GameRunner.h"
#include "game/core/Events.h"
#include "game/garage/ChangeApprenceArea.h"
#include "game/garage/UIChangeCarAppearancePanel.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UITip.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "tests/game/vehicle/DriveRig.h"
#include "tests/support/TestFolders.h"

inline std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(ROADTEST_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class GarageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig = std::make_unique<vehicletest::DriveRig>(testsupport::ScratchFolder(), testsupport::BuiltDataFolder());
    GameRunner::RegisterComponents();
    engine::sdk::AdNetwork::Get().ResetForTests();
    engine::sdk::MainThreadQueue::Clear();
    engine::Settings::Override("ads.key", "0123456789abcdef0123456789abcdef0");
    engine::Settings::Override("ads.videoSeconds", "1");
    engine::ui::UiService::Get().SetScreenSize(engine::Vec2(1280.0f, 720.0f));
    rig->Boot();
    engine::PlaceTree(engine::ReadObjectDocumentText(ReadSource("content/templates/GameCamera.json"), "GameCamera.json"));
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
    engine::panels::PanelManager::Get().SetTemplateLoader([](const std::string& name) {
      const std::string text = ReadSource("content/panels/" + name + ".json");
      if (text.empty()) return engine::panels::PanelTemplate{};
      return engine::panels::PanelTemplate{engine::ReadObjectDocumentText(text, name + ".json"), [] {}};
    });
    homeTurns = GetArchitecture().RegisterEvent<Events::AnimCarMove>([this](const Events::AnimCarMove& e) {
      animEvents.push_back(e.isAnim);
    });
    Frames(1);
  }
  void TearDown() override {
    engine::sdk::AdNetwork::Get().ResetForTests();
    engine::sdk::MainThreadQueue::Clear();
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
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      network().WaitIdle();
      Frames(1);
    }
  }
  void InitAds() {
    ads().InitSDK();
    Settle();
    ASSERT_TRUE(dynamic_cast<AdSdkModel&>(ads()).IsInit);
  }
  void WatchVideo() {
    ASSERT_TRUE(network().VideoShown());
    for (int i = 0; i < 600 && network().VideoShown(); ++i) Frames(1);
    Settle();
  }
  // Runs until the car swap in progress (if any) is done.
  void FinishSwap() {
    ASSERT_TRUE(rig->RunUntil([] { return !CarManager::Instance().IsSwapping(); }, 10.0));
    Frames(2);
  }

  std::unique_ptr<vehicletest::DriveRig> rig;
  engine::arch::EventToken homeTurns;
  std::vector<bool> animEvents;
};
