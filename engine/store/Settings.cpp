#include "engine/store/Settings.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"

namespace engine {
namespace {
std::map<std::string, std::string> gOverrides;
std::optional<std::map<std::string, std::string>> gFile;
std::filesystem::path gFileFolder, gDefaultsFolder;

void ReadLayer(const std::filesystem::path& path, std::map<std::string, std::string>& into) {
  if (!std::filesystem::exists(path)) return;
  try {
    const auto doc = nlohmann::json::parse(ReadWholeFile(path));
    if (!doc.is_object()) throw std::runtime_error("not an object");
    for (auto it = doc.begin(); it != doc.end(); ++it) into[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  } catch (const std::exception& e) {
    Log::Error(path.string() + ": settings unreadable, using defaults: " + e.what());
  }
}

// The game's shipped defaults (read-only data folder), then the installation's own file.
const std::map<std::string, std::string>& FileValues() {
  if (!gFile || gFileFolder != DataFolder::Persistent() || gDefaultsFolder != DataFolder::ReadOnly()) {
    gFileFolder = DataFolder::Persistent();
    gDefaultsFolder = DataFolder::ReadOnly();
    gFile.emplace();
    ReadLayer(gDefaultsFolder / "settings.json", *gFile);
    ReadLayer(gFileFolder / "settings.json", *gFile);
  }
  return *gFile;
}
}  // namespace

std::optional<std::string> Settings::Get(const std::string& key) {
  if (auto it = gOverrides.find(key); it != gOverrides.end()) return it->second;
  const auto& file = FileValues();
  if (auto it = file.find(key); it != file.end()) return it->second;
  return std::nullopt;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  return Get(key).value_or(fallback);
}

bool Settings::GetBool(const std::string& key, bool fallback) {
  const auto v = Get(key);
  if (!v) return fallback;
  if (*v == "1" || *v == "true" || *v == "on" || *v == "yes") return true;
  if (*v == "0" || *v == "false" || *v == "off" || *v == "no") return false;
  return fallback;
}

void Settings::Override(const std::string& key, const std::string& value) { gOverrides[key] = value; }

bool Settings::OverrideFromArgument(const std::string& arg) {
  const auto eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  Override(arg.substr(0, eq), arg.substr(eq + 1));
  return true;
}

void Settings::ClearOverrides() { gOverrides.clear(); }
void Settings::Reload() { gFile.reset(); }

}  // namespace engine
