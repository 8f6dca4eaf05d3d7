#pragma once
// A headless game with the tip banner, the player's record, panels from content/panels and the
// ad network stand-in answering at once with a valid key. Helpers wait for the network's
// thread and then let a frame hand its reports to the main thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/panels/PanelManager.h"
#include "game/ads/ADModel.h"
#include "game/ads/AdSdkModel.h"
#include "game/ads/RemoveAdManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameArchitecture.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UITip.h"
#include "../screens/ScreensFixture.h"
#include "tests/support/AdStandIn.h"
#include "tests/support/FromContent.h"

class AdTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    testsupport::StartAdStandIn();
    RemoveAdManager::clock = [this] { return now; };
    ScreensSetup::CreateTipOverlay(testsupport::BuiltDataFolder() / "Boot" / "UITip.json");
    DataManager::Instance().path = (folder / "Data.txt").string();
    DataManager::Instance().ReadData();
    testsupport::LoadPanelsFromContent();
    Frames(1);
    mainThread = std::this_thread::get_id();
  }
  void TearDown() override {
    testsupport::StopAdStandIn();
    RemoveAdManager::clock = nullptr;
    Main::IsDebug = false;
    ScreensTest::TearDown();
  }

  ADModel& ads() { return GetArchitecture().GetModel<ADModel>(); }
  AdSdkModel& sdkModel() { return dynamic_cast<AdSdkModel&>(ads()); }
  Data& record() { return *DataManager::Instance().data; }
  engine::sdk::AdNetwork& network() { return engine::sdk::AdNetwork::Get(); }

  void Settle() { testsupport::SettleAds(*app); }
  void InitAds() { testsupport::InitAds(*app); }
  void WatchVideo() { testsupport::WatchVideo(*app); }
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
