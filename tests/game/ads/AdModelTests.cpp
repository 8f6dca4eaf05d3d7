// The ad model's rules over the ad network stand-in, on its own thread.
#include <algorithm>
#include <atomic>
#include <vector>

#include "AdTestFixture.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"

namespace {
// Sends requests to the ad model and checks what comes out: the state of the local ad network, the
// answers given to reward handlers, and the "ad" events gathered here as "kind:action" strings.
// The network works on its own thread and its reports reach the main thread in a later frame, so
// tests call Settle or WatchVideo between a cause and its check. The listener keeps this object's
// address until the destructor removes it by id, so a collector must not move while it listens.
// The architecture, the network and the settings are shared state, which is why some tests reset
// them midway.
struct AdEvents {
  AdEvents() {
    id = engine::EventLog::AddListener([this](const nlohmann::json& e) {
      if (e["event"] == "ad") seen.push_back(e["kind"].get<std::string>() + ":" + e["action"].get<std::string>());
    });
  }
  ~AdEvents() { engine::EventLog::RemoveListener(id); }
  bool Has(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }
  std::vector<std::string> seen;
  int id = 0;
};
}  // namespace

TEST_F(AdTest, NothingHappensBeforeTheNetworkReportsItsInitialisation) {
  AdEvents events;
  int calls = 0;
  ads().ShowBanner();
  ads().ShowInterstitial();
  ads().ShowReward([&](bool) { ++calls; });
  // Asked, but no answer handed over yet: still nothing.
  ads().InitSDK();
  ads().ShowReward([&](bool) { ++calls; });
  ads().ShowBanner();
  // InitSDK has already been called, but the answer is only taken in a frame, and Settle runs the
  // first one since.
  EXPECT_FALSE(sdkModel().IsInit);
  Settle();
  EXPECT_TRUE(sdkModel().IsInit);
  EXPECT_EQ(calls, 0) << "a video asked for too early is never answered";
  EXPECT_TRUE(events.seen.empty());
  EXPECT_TRUE(Tips().empty()) << "no toast either";
  EXPECT_FALSE(network().BannerShown());
}

TEST_F(AdTest, BannerInterstitialAndVideoShowOnceInitialised) {
  AdEvents events;
  InitAds();
  ads().ShowBanner();
  EXPECT_TRUE(network().BannerShown());
  ads().ShowInterstitial();
  EXPECT_TRUE(network().InterstitialShown());
  network().CloseShownAd();
  EXPECT_FALSE(network().InterstitialShown());
  ads().HideBanner();
  EXPECT_FALSE(network().BannerShown());
  // The whole list is compared, so an extra, repeated or misordered event fails as well as a
  // missing one.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"banner:show", "interstitial:show", "interstitial:hide", "banner:hide"}));
}

TEST_F(AdTest, AVideoWatchedToItsEndRewardsOnceOnTheMainThread) {
  AdEvents events;
  InitAds();
  std::vector<bool> results;
  std::vector<std::thread::id> threads;
  ads().ShowReward([&](bool ok) {
    results.push_back(ok);
    threads.push_back(std::this_thread::get_id());
  });
  ASSERT_TRUE(network().VideoShown());
  EXPECT_GT(network().VideoSecondsLeft(), 0.0f);
  WatchVideo();
  // Must stop the test on failure: the handler fills both vectors together, so one result
  // guarantees that threads[0] exists.
  ASSERT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(threads[0], mainThread);
  EXPECT_TRUE(events.Has("reward:reward"));
  // The handler is forgotten after its reward; the placement loads the next video by itself.
  ads().ShowReward(nullptr);
  WatchVideo();
  // A second video was watched to its end with a null handler. A size of 2 would mean the first
  // handler was still held.
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdTest, AVideoClosedEarlyEarnsNothingAndTheNextRequestReplacesTheHandler) {
  InitAds();
  int first = 0, second = 0;
  ads().ShowReward([&](bool) { ++first; });
  network().CloseShownAd();
  Settle();
  // The handler counts any answer, so zero means closing early does not even report false.
  EXPECT_EQ(first, 0);
  // The weights tell the outcomes apart: one reward gives 1, two give 2, and a single false answer
  // gives 100.
  ads().ShowReward([&](bool ok) { second += ok ? 1 : 100; });
  WatchVideo();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdTest, NoVideoReadyShowsTheToastAndAnswersFalse) {
  engine::Settings::Override("ads.fill", "never");
  AdEvents events;
  InitAds();
  std::vector<bool> results;
  ads().ShowReward([&](bool ok) { results.push_back(ok); });
  // There is no Settle before this check, so the false answer must arrive within ShowReward
  // itself. A request made before initialisation gets no answer at all.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Tips(), std::vector<std::string>{"广告还没有准备好"});
  ads().ShowBanner();
  ads().ShowInterstitial();
  EXPECT_FALSE(network().BannerShown());
  EXPECT_FALSE(network().InterstitialShown());
  EXPECT_TRUE(events.Has("banner:fail"));
}

TEST_F(AdTest, TheAdFreePeriodStopsBannersAndInterstitialsButNeverVideos) {
  InitAds();
  // Set after InitAds, so the ad-free period has to be noticed when an ad is requested, not only
  // when the network starts.
  record().isRemoveAD = true;
  ads().ShowBanner();
  ads().ShowInterstitial();
  EXPECT_FALSE(network().BannerShown());
  EXPECT_FALSE(network().InterstitialShown());
  int rewards = 0;
  // Adds 1 for true and 0 for false, so the final 1 means exactly one earned reward.
  ads().ShowReward([&](bool ok) { rewards += ok; });
  WatchVideo();
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdTest, AFailedInitialisationIsTriedAgainByTheNextRequest) {
  struct Case {
    const char* key;
    const char* value;
  };
  for (const Case c : {Case{"ads.enabled", "false"}, Case{"ads.key", "not-a-key"}, Case{"ads.appId", ""}}) {
    SCOPED_TRACE(c.key);
    // Both are reset for each case; otherwise the second case would begin with the network the
    // first one had managed to initialise.
    engine::sdk::AdNetwork::Get().ResetForTests();
    GameArchitecture::ResetForTests();
    engine::Settings::Override(c.key, c.value);
    ads().InitSDK();
    Settle();
    EXPECT_FALSE(sdkModel().IsInit);
    ads().ShowBanner();
    EXPECT_FALSE(network().BannerShown());
    // Clears every override, not just the broken one, so the valid key has to be set again before
    // the retry.
    engine::Settings::ClearOverrides();
    engine::Settings::Override("ads.key", testsupport::kTestAdKey);
    // Only the architecture is reset here. The network keeps its failed attempt behind it and must
    // still accept a new start.
    GameArchitecture::ResetForTests();
    ads().InitSDK();
    Settle();
    EXPECT_TRUE(sdkModel().IsInit);
    // Once initialised, a further request does not start over.
    ads().InitSDK();
    EXPECT_TRUE(sdkModel().IsInit);
  }
}

TEST_F(AdTest, TheKeyIsNeverWrittenToTheLog) {
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Set before InitAds so that the network's debug lines are among those searched.
  Main::IsDebug = true;
  InitAds();
  GameArchitecture::ResetForTests();
  network().ResetForTests();
  // Initialises a second time with the key short of its first character, so the lines written for
  // an altered key are searched too.
  engine::Settings::Override("ads.key", std::string(testsupport::kTestAdKey).substr(1));
  ads().InitSDK();
  Settle();
  // The sink writes into the local vector, so it is removed before that vector goes out of scope.
  engine::Log::SetSink(nullptr);
  // With no lines captured, the loop below would pass without checking anything.
  EXPECT_FALSE(lines.empty());
  for (const auto& line : lines) EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
}

TEST_F(AdTest, TheDebugSwitchTurnsOnTheNetworksDebugLogAndOpensItsDebuggerAfterTheInitRequest) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "release");
    GameArchitecture::ResetForTests();
    network().ResetForTests();
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Main::IsDebug = debug;
    ads().InitSDK();
    const auto debuggerAt = std::find(lines.begin(), lines.end(), "ad network debugger: the local network serves every placement itself");
    // Kept as a bool because Settle logs more lines, and a growing vector invalidates the
    // iterator.
    const bool debuggerShown = debuggerAt != lines.end();
    Settle();
    ASSERT_TRUE(sdkModel().IsInit);
    ads().ShowBanner();
    engine::Log::SetSink(nullptr);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_EQ(debuggerShown, debug) << "the debugger opens right after the initialisation is asked for";
    EXPECT_EQ(has("ad network: initialised"), debug);
    EXPECT_EQ(has("ad network: banner show"), debug);
  }
}

TEST_F(AdTest, AReportForAModelThatIsGoneIsDropped) {
  InitAds();
  int rewards = 0;
  ads().ShowReward([&](bool) { ++rewards; });
  // WatchVideo would also run the frame that delivers the reward. Finishing the video and waiting
  // for the network's thread leaves the report made but not yet taken.
  network().FinishVideo();
  network().WaitIdle();
  GameArchitecture::ResetForTests();  // the model goes before the main thread takes the reward
  Frames(2);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdTest, TheNetworkSettingsAreReadAndABadValueKeepsItsDefaultWithAWarning) {
  struct Case {
    const char* key;
    const char* value;
    bool enabled;
    engine::sdk::AdFill fill;
    float videoSeconds;
    bool warned;
  };
  using engine::sdk::AdFill;
  // Rows that leave ads.videoSeconds alone expect 1, the value in force during these tests. A bad
  // value for it expects the default 15: "5s" is refused whole, not read as 5.
  const Case cases[] = {
      {"ads.fill", "never", true, AdFill::Never, 1.0f, false},
      {"ads.fill", "sometimes", true, AdFill::Always, 1.0f, true},
      {"ads.enabled", "false", false, AdFill::Always, 1.0f, false},
      {"ads.videoSeconds", "2.5", true, AdFill::Always, 2.5f, false},
      {"ads.videoSeconds", "5s", true, AdFill::Always, 15.0f, true},
      {"ads.videoSeconds", "-1", true, AdFill::Always, 15.0f, true},
      {"ads.videoSeconds", "nan", true, AdFill::Always, 15.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    engine::Settings::Override(c.key, c.value);
    const auto o = engine::sdk::AdNetworkOptions::FromSettings();
    engine::Settings::ClearOverrides();
    // ClearOverrides also removed the one-second video length, which the next row relies on.
    engine::Settings::Override("ads.videoSeconds", "1");
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(o.enabled, c.enabled);
    EXPECT_EQ(o.fill, c.fill);
    EXPECT_FLOAT_EQ(o.videoSeconds, c.videoSeconds);
    EXPECT_EQ(!warnings.empty(), c.warned);
    if (c.warned) {
      EXPECT_NE(warnings[0].find(c.key), std::string::npos) << "the warning names the setting";
    }
  }
}
