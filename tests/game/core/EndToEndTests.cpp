/*
 * Starts the game program as a child process and judges it from outside, by its exit status and
 * the files it leaves in the data folder. The boot test runs it twice on one folder and damages
 * the saved record in between. Status 0 stands for a normal quit and 2 for refused arguments.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../../support/TestFolders.h"

namespace {
// The arguments reach the shell unquoted, so spaces separate them. A status that is no normal exit
// becomes -1.
int RunGame(const std::string& args) {
  const std::string cmd = std::string(ROADTEST_GAME_BINARY) + " " + args + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(BootEndToEnd, HeadlessRunBootsRunsAndQuitsThroughTheSavePath) {
  const auto dir = testsupport::ScratchFolder();
  ASSERT_EQ(RunGame("--headless --seconds 2 --data-dir " + dir.string()), 0);
  ASSERT_TRUE(std::filesystem::exists(dir / "Data.json"));
  ASSERT_TRUE(std::filesystem::exists(dir / "LanguageName.json"));
  std::ifstream in(dir / "Data.json");
  const auto data = nlohmann::json::parse(in);
  EXPECT_EQ(data["carData"]["currentCarItemId"], 1001);

  // A damaged record: the game still starts and quits normally, and keeps the bad file.
  std::ofstream(dir / "Data.json") << "{{{";
  // The temporary stream above closes at the end of its statement, so the damaged text is on disk
  // before the game starts.
  ASSERT_EQ(RunGame("--headless --frames 30 --data-dir " + dir.string()), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "Data.bad-1.json"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Data.json"));
}

TEST(BootEndToEnd, BadArgumentsAreRefusedWithUsage) {
  EXPECT_EQ(RunGame("--seconds soon"), 2);
  EXPECT_EQ(RunGame("--frobnicate"), 2);
  EXPECT_EQ(RunGame("--set novalue"), 2);
}
