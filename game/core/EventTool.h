#pragma once
// The game's analytics events. The application key and the channel are settings
// ("analytics.key", "analytics.channel"); an empty key leaves analytics off.
#include <map>
#include <string>

struct EventTool {
  static std::string appkey();
  static inline std::map<std::string, std::string> eventDict;

  static void InitSelf();
  static void Event(const std::string& name);

  static void s_clicksubject2() { Event("s_clicksubject2"); }
  static void s_clicksubject3() { Event("s_clicksubject3"); }
  static void s_clickshape() { Event("s_clickshape"); }
  static void s_removeAD() { Event("s_removeAD"); }
  static void s_clickgameoveragain() { Event("s_clickgameoveragain"); }
  static void s_clickbackhome() { Event("s_clickbackhome"); }
  static void s_retryproject() { Event("s_retryproject"); }
  static void s_clickchangeshape() { Event("s_clickchangeshape"); }
};
