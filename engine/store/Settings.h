#pragma once
// Settings of the installation (ad ids, analytics key and channel, asset server, font path,
// network override...): the shipped defaults in the read-only data folder's settings.json,
// then <data>/settings.json, then --set key=value.
//
// The program declares the keys it reads, with what each takes and what it uses without one.
// A value that a key does not take, or a key that nothing reads, never reaches the game: the
// layer below it (or the key's own default) stands, and the problem is kept for the program to
// say once. So is a settings file that cannot be read (not a file, not UTF-8, not a JSON object).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SettingSpec {
  std::string key;
  // What the reader of the key uses when no layer sets it, as said in messages.
  std::string fallback;
  // Whether a value is one the key takes; none: any text.
  std::function<bool(const std::string&)> takes;
  // What the key takes, for messages ("a number of seconds from 0 to 3600").
  std::string what;
  // Never shown in a message (a secret key).
  bool secret = false;

  // Any text.
  static SettingSpec Text(std::string key, std::string fallback = "", bool secret = false);
  // One of `choices`, spelled exactly; `what` lists them for messages.
  static SettingSpec OneOf(std::string key, std::string fallback, std::vector<std::string> choices, std::string what);
  // A plain decimal number ("15", "2.5": no sign, exponent, hex or spaces) from `min` to `max`.
  static SettingSpec Decimal(std::string key, std::string fallback, double min, double max, std::string what);
};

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

  // The keys the program reads. With none declared every key is taken, as any text.
  static void Declare(std::vector<SettingSpec> specs);
  // What was wrong with the settings as last read, one line each: the file or --set it came
  // from, the key, the value and what is used instead. Reads the settings if not read yet.
  static std::vector<std::string> Problems();

  // The spellings of a switch that GetBool takes.
  static bool IsSwitch(const std::string& value);
};

}  // namespace engine
