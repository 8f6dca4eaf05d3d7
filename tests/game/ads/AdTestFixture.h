#pragma once
// A headless game with the tip banner, the player's record, panels from content/panels and the
// ad network stand-in answering at once with a valid key. Helpers wait for the network's
// thread and then let a frame hand its reports to the main thread.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/panels/PanelManager.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/serial/Document.h"
#include "game/ads/ADModel.h"
#include "game/ads/AdSdkModel.h"
#include "game/ads/RemoveAdManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameArchitecture.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UITip.h"
#include "../screens/ScreensFixture.h"

class AdTest : public ScreensTest {
 protected:
  // A key of the right form, made up for the tests.
  static constexpr const char* kTestKey = "0123456789abcdef0123456789abcdef0";

  void SetUp() override {
    ScreensTest::SetUp();
    engine::sdk::AdNetwork::Get().ResetForTests();
    engine::sdk::MainThreadQueue::Clear();
    engine::Settings::Override("ads.key", kTestKey);
    engine::Settings::Override("ads.videoSeconds", "1");
    RemoveAdManager::clock = [this] { return now; };
    ScreensSetup::CreateTipOverlay(testsupport::BuiltDataFolder() / "Boot" / "UITip.json");
    DataManager::Instance().path = (folder / "Data.txt").string();
    DataManager::Instance().ReadData();
    engine::panels::PanelManager::Get().SetTemplateLoader([](const std::string& name) {
      std::ifstream in(std::string(ROADTEST_SOURCE_DIR) + "/content/panels/" + name + ".json");
      if (!in) return engine::panels::PanelTemplate{};
      std::stringstream text;
      text << in.rdbuf();
      return engine::panels::PanelTemplate{engine::ReadObjectDocumentText(text.str(), name + ".json"), [] {}};
    });
    Frames(1);
    mainThread = std::this_thread::get_id();
  }
  void TearDown() override {
    engine::sdk::AdNetwork::Get().ResetForTests();
    engine::sdk::MainThreadQueue::Clear();
    RemoveAdManager::clock = nullptr;
    Main::IsDebug = false;
    ScreensTest::TearDown();
  }

  ADModel& ads() { return GetArchitecture().GetModel<ADModel>(); }
  AdSdkModel& sdkModel() { return dynamic_cast<AdSdkModel&>(ads()); }
  Data& record() { return *DataManager::Instance().data; }
  engine::sdk::AdNetwork& network() { return engine::sdk::AdNetwork::Get(); }

  // Lets the network answer everything asked so far and the main thread take the answers; twice,
  // since an answer may ask the network again (initialisation loads the placements).
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      network().WaitIdle();
      Frames(1);
    }
  }
  void InitAds() {
    ads().InitSDK();
    Settle();
    ASSERT_TRUE(sdkModel().IsInit);
  }
  // Plays the shown video to its end through its countdown.
  void WatchVideo() {
    ASSERT_TRUE(network().VideoShown());
    for (int i = 0; i < 600 && network().VideoShown(); ++i) Frames(1);
    Settle();
  }
  // The texts the tip banner was given (showing and waiting).
  std::vector<std::string> Tips() {
    std::vector<std::string> all;
    if (UITip* tip = UITip::instance.Get()) {
      if (tip->isShowing) all.push_back(tip->showContent->text);
      all.insert(all.end(), tip->allNeedShowTxt.begin(), tip->allNeedShowTxt.end());
    }
    return all;
  }

  DateTime now = DateTime{638'000'000'000'000'000};
  std::thread::id mainThread;
};
