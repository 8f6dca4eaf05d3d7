#include "game/core/EventTool.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/store/Settings.h"
#include "game/core/GameSwitches.h"

// The game's key ships in the read-only settings; an installation may replace or empty it.
std::string EventTool::appkey() { return engine::Settings::GetString("analytics.key", ""); }

void EventTool::InitSelf() {
  engine::Log::Warning("初始化EventTool");
  // The SDK's own log follows the development build flag, not the game's debug switch.
#ifdef NDEBUG
  constexpr bool developmentBuild = false;
#else
  constexpr bool developmentBuild = true;
#endif
  engine::AnalyticsSdk::Init(appkey(), GameSwitches::channelId(), developmentBuild);
}

void EventTool::Event(const std::string& name) {
  engine::EventLog::Emit("analytics", {{"name", name}});
  engine::AnalyticsSdk::Event(name);
}
