/*
 * Gives every test a new app on top of process-wide state. SetUp points the data folders, network
 * probe, locale and real clock at test values and registers the components before it builds the
 * app; TearDown destroys the app and then undoes the hooks. A test steers the network and the real
 * time by assigning the fixture's fields, which the hooks read at each call.
 */
#pragma once
// A fresh runtime, data folder and game statics for each test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "game/core/GameArchitecture.h"
#include "game/core/LocalizationMgr.h"
#include "game/flow/Main.h"
#include "game/core/RegisterCoreComponents.h"
#include "game/flow/RegisterFlowComponents.h"
#include "../../support/GameStatics.h"
#include "../../support/TestFolders.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testsupport::ScratchFolder();
    engine::DataFolder::SetPersistent(folder);
    engine::DataFolder::SetReadOnly(testsupport::BuiltDataFolder());
    testsupport::ResetGameStatics();
    // The probe and the clock source below capture this fixture, so TearDown has to clear them
    // before it is destroyed.
    engine::NetworkReachability::SetProbe([this] { return network; });
    engine::SystemLanguageInfo::SetLocaleOverride("en_US.UTF-8");
    engine::RealClock::SetSource([this] { return realNow; });
    RegisterCoreComponents();
    RegisterFlowComponents();
    app = std::make_unique<engine::App>();
  }
  void TearDown() override {
    // The app goes first, while the clock and the probe it may still ask are in place.
    app.reset();
    engine::RealClock::SetSource(nullptr);
    engine::NetworkReachability::SetProbe(nullptr);
    engine::SystemLanguageInfo::SetLocaleOverride("");
    GameArchitecture::ResetForTests();
  }

  std::filesystem::path folder;
  engine::Reachability network = engine::Reachability::ViaLocalAreaNetwork;
  // Real time stands still at 0 until a test changes this.
  double realNow = 0.0;
  std::unique_ptr<engine::App> app;
};
