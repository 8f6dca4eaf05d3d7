#pragma once
// The analytics stand-in: named events appended as JSON lines to <data>/analytics.jsonl.
// An empty application key leaves analytics off.
#include <string>

namespace engine {

class AnalyticsSdk {
 public:
  static void Init(const std::string& appKey, const std::string& channel, bool logEnabled);
  static bool Started();
  static void Event(const std::string& name);
  static void Reset();  // tests
};

}  // namespace engine
