#pragma once
// Preference integers, kept in <data>/prefs.json.
#include <string>

namespace engine {

class Prefs {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);  // written at once
  // Drops the cached copy so the next read goes to the file (tests switch data folders).
  static void Reload();
};

}  // namespace engine
