#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/core/EventLog.h"
#include "game/core/EventTool.h"

// The game sends its analytics events whether or not an analytics key is set; the log hears
// each one it sends.
TEST_F(GameTest, EveryAnalyticsEventSentReachesTheEventLog) {
  std::vector<std::string> names;
  const int listener = engine::EventLog::AddListener([&names](const nlohmann::json& e) {
    if (e["event"] == "analytics") names.push_back(e["name"].get<std::string>());
  });
  EventTool::Event("s_clicksubject2");
  EventTool::Event("s_clickbackhome");
  engine::EventLog::RemoveListener(listener);
  EXPECT_EQ(names, (std::vector<std::string>{"s_clicksubject2", "s_clickbackhome"}));
}
