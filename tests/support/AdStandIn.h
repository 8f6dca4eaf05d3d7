#pragma once
// The ad network stand-in for tests: a key of the right form (made up for the tests) and videos
// of a second. Its answers come on the network's thread; the helpers wait for them and then let
// a frame hand them to the main thread.
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/store/Settings.h"
#include "game/ads/ADModel.h"
#include "game/ads/AdSdkModel.h"
#include "game/core/GameArchitecture.h"

namespace testsupport {

inline constexpr const char* kTestAdKey = "0123456789abcdef0123456789abcdef0";

// After the game statics are reset and before the game boots (the ad model reads its key then).
inline void StartAdStandIn() {
  engine::sdk::AdNetwork::Get().ResetForTests();
  engine::sdk::MainThreadQueue::Clear();
  engine::Settings::Override("ads.key", kTestAdKey);
  engine::Settings::Override("ads.videoSeconds", "1");
}

inline void StopAdStandIn() {
  engine::sdk::AdNetwork::Get().ResetForTests();
  engine::sdk::MainThreadQueue::Clear();
}

// Lets the network answer everything asked so far and the main thread take the answers; more
// than once, since an answer may ask the network again (initialisation loads the placements).
inline void SettleAds(engine::App& app) {
  for (int i = 0; i < 3; ++i) {
    engine::sdk::AdNetwork::Get().WaitIdle();
    app.RunFrame();
  }
}

inline void InitAds(engine::App& app) {
  ADModel& ads = GetArchitecture().GetModel<ADModel>();
  ads.InitSDK();
  SettleAds(app);
  ASSERT_TRUE(dynamic_cast<AdSdkModel&>(ads).IsInit);
}

// Plays the shown video to its end through its countdown.
inline void WatchVideo(engine::App& app) {
  ASSERT_TRUE(engine::sdk::AdNetwork::Get().VideoShown());
  for (int i = 0; i < 600 && engine::sdk::AdNetwork::Get().VideoShown(); ++i) app.RunFrame();
  SettleAds(app);
}

}  // namespace testsupport
