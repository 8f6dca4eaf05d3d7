#include "game/app/KnownSettings.h"

#include <string>

#include "game/assets/InitializePackage.h"
#include "game/flow/TestScenes.h"

std::vector<engine::SettingSpec> KnownSettings() {
  using engine::SettingSpec;
  // The spellings the switches are read with (Settings::GetBool, the network override).
  const std::vector<std::string> switches{"true", "false", "1", "0", "on", "off", "yes", "no"};
  // The fallbacks are the ones their readers use: the ad network (engine/sdk), the ad model,
  // the analytics, the network reachability and the asset package.
  return {
      SettingSpec::Text("analytics.key"),
      SettingSpec::Text("analytics.channel"),
      SettingSpec::OneOf("ads.enabled", "true", switches, "true or false"),
      SettingSpec::OneOf("ads.fill", "always", {"always", "never"}, "always or never"),
      SettingSpec::Decimal("ads.videoSeconds", "15", 0.0, 3600.0, "a number of seconds from 0 to 3600"),
      SettingSpec::Text("ads.appId"),
      SettingSpec::Text("ads.bannerId"),
      SettingSpec::Text("ads.interstitialId"),
      SettingSpec::Text("ads.rewardId"),
      SettingSpec::Text("ads.denyListEntry"),
      SettingSpec::Text("ads.key", "", /*secret=*/true),
      SettingSpec::OneOf("network", "what the network interfaces say", {"on", "off", "true", "false", "1", "0"}, "on or off"),
      SettingSpec::Text(InitializePackage::kServerSetting),
      SettingSpec::Text(InitializePackage::kSimulationSetting),
      SettingSpec::Text(std::string(TestScenes::kSetting)),
  };
}
