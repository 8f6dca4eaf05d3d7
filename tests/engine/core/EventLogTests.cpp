/*
 * Checks the event log's two outlets, a file with one JSON object per line and listeners called
 * for each event, and the error for a path that cannot be opened. The log is reached through
 * static calls, so its state would carry over between tests if the fixture did not reset it after
 * each one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/EventLog.h"

namespace engine {
namespace {

class EventLogTest : public ::testing::Test {
 protected:
  void TearDown() override { EventLog::ResetForTests(); }
};

TEST_F(EventLogTest, WritesOneLinePerEventWithCommonKeysFirstAndFieldsAfter) {
  const auto path = std::filesystem::temp_directory_path() / "roadtest_eventlog_test.jsonl";
  App app;
  // Run before anything is emitted, so the events carry frame 3 and the time 3 / 60 = 0.05 s.
  app.RunFrames(3);
  EventLog::OpenFile(path.string());
  EventLog::Emit("panel", {{"name", "UIHomePanel"}, {"action", "open"}});
  EventLog::Emit("quit", {{"reason", "frames"}});
  // Closed before reading, so the check does not depend on when lines get flushed.
  EventLog::CloseFile();

  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "panel");
  EXPECT_EQ(lines[0]["name"], "UIHomePanel");
  EXPECT_EQ(lines[0]["action"], "open");
  EXPECT_EQ(lines[0]["frame"], 3);
  EXPECT_NEAR(lines[0]["t"].get<double>(), 3.0 / 60.0, 1e-6);
  EXPECT_TRUE(lines[0].contains("wall"));
  EXPECT_EQ(lines[1]["reason"], "frames");
  std::filesystem::remove(path);
}

TEST_F(EventLogTest, ListenersSeeEventsAndCanRemoveThemselves) {
  EXPECT_FALSE(EventLog::Active());
  std::vector<std::string> seen;
  // Declared ahead of the listener, which captures it by reference and so sees the value
  // AddListener returns.
  int id = 0;
  id = EventLog::AddListener([&](const nlohmann::json& e) {
    seen.push_back(e["event"]);
    EventLog::RemoveListener(id);
  });
  EXPECT_TRUE(EventLog::Active());
  EventLog::Emit("scene", {{"name", "Game1"}});
  EventLog::Emit("scene", {{"name", "Game2"}});
  // Only Game1 was heard: the listener had removed itself during that call, which also leaves the
  // log inactive.
  EXPECT_EQ(seen, std::vector<std::string>{"scene"});
  EXPECT_FALSE(EventLog::Active());
}

TEST_F(EventLogTest, AnUnwritablePathIsAnErrorNamingIt) {
  try {
    EventLog::OpenFile("/proc/nope/events.jsonl");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/proc/nope/events.jsonl"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
