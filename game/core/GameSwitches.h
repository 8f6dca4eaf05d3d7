#pragma once
// The run's switches that modules at every level read: the debug switch (the developer panel,
// the ad network's debug log, one video for the ad-free period) and the analytics channel.
#include <string>

struct GameSwitches {
  static bool IsDebug;
  // The channel the analytics report under (the setting "analytics.channel").
  static std::string channelId();
};
