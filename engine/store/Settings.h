#pragma once
// Settings of the installation (ad ids, analytics key and channel, asset server, font path,
// network override...): the shipped defaults in the read-only data folder's settings.json,
// then <data>/settings.json, then --set key=value.
#include <optional>
#include <string>

namespace engine {

class Settings {
 public:
  static std::optional<std::string> Get(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback);
  static bool GetBool(const std::string& key, bool fallback);
  // A command-line override; wins over the file.
  static void Override(const std::string& key, const std::string& value);
  // Parses "key=value"; false when there is no '=' or the key is empty.
  static bool OverrideFromArgument(const std::string& keyEqualsValue);
  static void ClearOverrides();
  static void Reload();
};

}  // namespace engine
