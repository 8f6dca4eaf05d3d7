// The game with the ad network running, as a player starts it: it shows its ads and quits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/AdStandIn.h"
#include "tests/support/GameRun.h"

TEST(AdRun, AHeadlessRunWithTheNetworkInitialisedShowsTheBannerAndQuits) {
  // The home screen asks for its ads at every opening; the first comes before the network has
  // answered, so the run goes to the garage and back to ask again.
  const auto script = nlohmann::json::parse(R"([
    {"until":{"event":"panel","name":"UIHomePanel","action":"open"},"timeout":30},
    {"wait":1,"click":"UIHomePanel/CarShapBtn"},
    {"wait":1.5,"click":"UIChangeCarAppearancePanel/CloseBtn"},
    {"until":{"event":"ad","kind":"banner","action":"show"},"timeout":10},
    {"action":"quit"}])");
  // Cut short after a minute, should the quit not end it.
  auto runOnce = [&](const char* name) {
    return testsupport::RunScript(script, name,
                                  {.program = std::string("timeout 60 ") + ROADTEST_GAME_BINARY,
                                   .arguments = std::string("--seconds 40 --set ads.key=") + testsupport::kTestAdKey});
  };
  const testsupport::GameRun run = runOnce("run");
  ASSERT_EQ(run.status, 0) << "124: the game did not end after its quit; 3: the script failed";
  EXPECT_TRUE(run.Saw({{"event", "ad"}, {"kind", "banner"}, {"action", "show"}}));
  const auto quits = run.Of("quit", "reason");
  ASSERT_FALSE(quits.empty());
  EXPECT_EQ(quits.back(), "script");

  // However fast the machine, the network's answers reach the same frames of a headless run.
  const testsupport::GameRun again = runOnce("again");
  auto adFrames = [](const testsupport::GameRun& r) {
    std::vector<std::string> out;
    for (const auto& e : r.Of("ad")) out.push_back(e.value("kind", "") + " " + e.value("action", "") + " at " + e["frame"].dump());
    return out;
  };
  EXPECT_EQ(adFrames(again), adFrames(run));
}
