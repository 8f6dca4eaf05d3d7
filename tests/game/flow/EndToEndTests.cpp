#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "../../support/TestFolders.h"

namespace {
// The game's exit code; standard error goes to `errors` when one is given.
int RunGame(const std::string& args, const std::string& prefix = "", const std::filesystem::path& errors = "/dev/null") {
  const std::string cmd = prefix + std::string(ROADTEST_GAME_BINARY) + " " + args + " 2>" + errors.string();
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

  // A damaged record: the game still starts and quits normally, keeps the bad file and says
  // where on standard error, with or without the debug log.
  const auto err = dir / "stderr.txt";
  for (const char* debug : {"", " --debug"}) {
    SCOPED_TRACE(*debug ? "with --debug" : "without --debug");
    std::filesystem::remove(dir / "Data.bad-1.json");
    std::ofstream(dir / "Data.json") << "{{{";
    ASSERT_EQ(RunGame("--headless --frames 30 --data-dir " + dir.string() + debug, "", err), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "Data.bad-1.json"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Data.json"));
    std::ifstream in(err);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find((dir / "Data.bad-1.json").string()), std::string::npos) << text;
  }
}

TEST(BootEndToEnd, ARecordPathThatIsAPipeNeitherHangsTheBootNorStopsIt) {
  const auto dir = testsupport::ScratchFolder();
  ASSERT_EQ(::mkfifo((dir / "Data.json").c_str(), 0600), 0);
  // Bounded, so a boot that waits on the pipe fails here instead of hanging the suite.
  ASSERT_EQ(RunGame("--headless --frames 30 --data-dir " + dir.string(), "timeout 60 "), 0);
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "Data.bad-1.json"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "Data.json")) << "the quit saved a fresh record";
}

TEST(BootEndToEnd, AQuitSaveThatFailsSaysSoAndExitsNonZero) {
  const auto dir = testsupport::ScratchFolder();
  const auto err = dir / "stderr.txt";
  EXPECT_EQ(RunGame("--headless --frames 30 --data-dir /proc/nope", "", err), 1);
  std::ifstream in(err);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(text.find("the record could not be saved"), std::string::npos) << text;
  EXPECT_NE(text.find("/proc/nope"), std::string::npos) << text;
}

TEST(BootEndToEnd, BadArgumentsAreRefusedWithUsage) {
  EXPECT_EQ(RunGame("--seconds soon"), 2);
  EXPECT_EQ(RunGame("--frobnicate"), 2);
  EXPECT_EQ(RunGame("--set novalue"), 2);
}
