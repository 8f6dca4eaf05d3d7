// The game with the ad network running, as a player starts it: it shows its ads and quits.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../../support/TestFolders.h"

TEST(AdRun, AHeadlessRunWithTheNetworkInitialisedShowsTheBannerAndQuits) {
  const auto dir = testsupport::ScratchFolder();
  // The home screen asks for its ads at every opening; the first comes before the network has
  // answered, so the run goes to the garage and back to ask again.
  std::ofstream(dir / "script.json") << R"([
    {"until":{"event":"panel","name":"UIHomePanel","action":"open"},"timeout":30},
    {"wait":1,"click":"UIHomePanel/CarShapBtn"},
    {"wait":1.5,"click":"UIChangeCarAppearancePanel/CloseBtn"},
    {"until":{"event":"ad","kind":"banner","action":"show"},"timeout":10},
    {"action":"quit"}])";
  const std::string cmd = "timeout 60 " + std::string(ROADTEST_GAME_BINARY) + " --headless --seconds 40 --data-dir " +
                          dir.string() + " --set ads.key=0123456789abcdef0123456789abcdef0 --script " +
                          (dir / "script.json").string() + " --events " + (dir / "events.jsonl").string() + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "124: the game did not end after its quit";
  std::ifstream events(dir / "events.jsonl");
  std::string line, quitReason;
  bool banner = false;
  while (std::getline(events, line)) {
    const auto e = nlohmann::json::parse(line);
    if (e["event"] == "ad" && e["kind"] == "banner" && e["action"] == "show") banner = true;
    if (e["event"] == "quit") quitReason = e["reason"];
  }
  EXPECT_TRUE(banner);
  EXPECT_EQ(quitReason, "script");
}
