/*
 * Appends each named event as one JSON line to a local file, using the switch, channel and log
 * flag that Init stores in file-level variables. Events sent before Init, or after an Init with an
 * empty key, return without touching the disk.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

namespace engine {
namespace {
bool gStarted = false;
bool gLog = false;
std::string gChannel;
}  // namespace

void AnalyticsSdk::Init(const std::string& appKey, const std::string& channel, bool logEnabled) {
  gStarted = !appKey.empty();
  gChannel = channel;
  gLog = logEnabled;
  // The key identifies the game to the analytics service; it never goes into a log line.
}

bool AnalyticsSdk::Started() { return gStarted; }

void AnalyticsSdk::Event(const std::string& name) {
  if (!gStarted) return;
  const auto path = DataFolder::Persistent() / "analytics.jsonl";
  std::error_code ec;
  // A failure here is not checked, because it shows up as the failed open below.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::app);
  if (!out) {
    Log::Error("analytics: cannot write " + path.string());
    return;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // dump() without an indent escapes line breaks, so a record stays on one line.
  out << nlohmann::json{{"event", name}, {"channel", gChannel}, {"time_ms", ms}}.dump() << '\n';
  if (gLog) Log::Info("analytics event " + name);
}

void AnalyticsSdk::Reset() {
  gStarted = false;
  gChannel.clear();
}

}  // namespace engine
