#include "engine/store/Settings.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/serial/JsonText.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"

namespace engine {
namespace {

// The values of every layer joined, as the game sees them, and what was wrong on the way.
struct Loaded {
  std::map<std::string, std::string> values;
  std::vector<std::string> problems;
};

std::vector<std::pair<std::string, std::string>> gOverrides;  // in the order given
std::vector<SettingSpec> gSpecs;
// Held by pointer: gcc's uninitialised-use analysis misreads an optional of it reset in place.
std::unique_ptr<Loaded> gLoaded;
std::filesystem::path gFileFolder, gDefaultsFolder;

const SettingSpec* SpecOf(const std::string& key) {
  for (const auto& s : gSpecs)
    if (s.key == key) return &s;
  return nullptr;
}

// A value as quoted in a message: JSON text, so spaces and empty values show, cut short.
std::string Shown(const SettingSpec* spec, const nlohmann::json& value) {
  if (spec && spec->secret) return "(hidden)";
  return JsonExcerpt(value);
}

// One value of one layer (`origin`: the file, or "--set"). A bad value is left out, so the
// layer below stands; what it comes to is said once every layer is in.
struct Layering {
  Loaded& out;
  // In the order met: the key and the start of its message, or no key and the whole message
  // (a key nothing reads, a file that cannot be read).
  std::vector<std::pair<std::optional<std::string>, std::string>> rejected;

  void Put(const std::string& origin, const std::string& key, const nlohmann::json& value) {
    const SettingSpec* spec = SpecOf(key);
    if (!gSpecs.empty() && !spec) {
      rejected.emplace_back(std::nullopt, origin + ": unknown setting " + JsonExcerpt(key) + " = " + Shown(nullptr, value) + "; ignored");
      return;
    }
    const std::string start = origin + ": setting " + JsonExcerpt(key) + " = " + Shown(spec, value) + " is not ";
    std::string text;
    if (value.is_string()) text = value.get<std::string>();
    else if (value.is_boolean() || value.is_number()) text = value.dump();
    else {
      rejected.emplace_back(key, start + (spec && !spec->what.empty() ? spec->what : "a text, a number or true or false"));
      return;
    }
    if (spec && spec->takes && !spec->takes(text)) {
      rejected.emplace_back(key, start + spec->what);
      return;
    }
    out.values[key] = std::move(text);
  }

  void Finish() {
    for (const auto& [unread, message] : rejected) {
      if (!unread) {
        out.problems.push_back(message);
        continue;
      }
      const std::string& key = *unread;
      const SettingSpec* spec = SpecOf(key);
      const auto it = out.values.find(key);
      std::string used;
      if (spec && spec->secret) used = it != out.values.end() ? "the value set before it" : "none";
      else if (it != out.values.end()) used = JsonExcerpt(it->second);
      else if (spec && !spec->fallback.empty()) used = spec->fallback;
      else used = "none";
      out.problems.push_back(message + "; using " + used);
    }
  }
};

void ReadLayer(const std::filesystem::path& path, Layering& layering) {
  // A missing file is no problem; anything else in its place is said (a directory, a pipe,
  // a loop of links), without waiting on it: the reader refuses what is not a regular file.
  std::error_code ec;
  if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) return;
  nlohmann::json doc;
  try {
    doc = ParseJsonText(ReadWholeFile(path));
    if (!doc.is_object()) throw std::runtime_error("not a JSON object of settings");
  } catch (const std::exception& e) {
    // The reader's own messages name the file already.
    std::string why = e.what();
    if (const std::string named = path.string() + ": "; why.starts_with(named)) why.erase(0, named.size());
    const std::string message = path.string() + ": settings unreadable (" + why + "); none of its settings is used";
    Log::Error(message);
    layering.rejected.emplace_back(std::nullopt, message);
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) layering.Put(path.string(), it.key(), it.value());
}

// The game's shipped defaults (read-only data folder), then the installation's own file, then
// the command line.
const Loaded& Values() {
  if (!gLoaded || gFileFolder != DataFolder::Persistent() || gDefaultsFolder != DataFolder::ReadOnly()) {
    gFileFolder = DataFolder::Persistent();
    gDefaultsFolder = DataFolder::ReadOnly();
    Loaded loaded;
    Layering layering{loaded, {}};
    ReadLayer(gDefaultsFolder / "settings.json", layering);
    ReadLayer(gFileFolder / "settings.json", layering);
    for (const auto& [key, value] : gOverrides) layering.Put("--set", key, value);
    layering.Finish();
    gLoaded = std::make_unique<Loaded>(std::move(loaded));
  }
  return *gLoaded;
}

bool IsPlainDecimal(const std::string& text) {
  std::size_t i = 0, digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (digits == 0) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    std::size_t fraction = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++fraction;
    if (fraction == 0) return false;
  }
  return i == text.size();
}

}  // namespace

SettingSpec SettingSpec::Text(std::string key, std::string fallback, bool secret) {
  return {std::move(key), std::move(fallback), nullptr, "a text", secret};
}

SettingSpec SettingSpec::OneOf(std::string key, std::string fallback, std::vector<std::string> choices, std::string what) {
  return {std::move(key), std::move(fallback),
          [choices = std::move(choices)](const std::string& v) { return std::find(choices.begin(), choices.end(), v) != choices.end(); },
          std::move(what), false};
}

SettingSpec SettingSpec::Decimal(std::string key, std::string fallback, double min, double max, std::string what) {
  return {std::move(key), std::move(fallback),
          [min, max](const std::string& v) {
            if (!IsPlainDecimal(v)) return false;
            const double d = std::stod(v);
            return d >= min && d <= max;
          },
          std::move(what), false};
}

std::optional<std::string> Settings::Get(const std::string& key) {
  const auto& values = Values().values;
  if (auto it = values.find(key); it != values.end()) return it->second;
  return std::nullopt;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  return Get(key).value_or(fallback);
}

bool Settings::IsSwitch(const std::string& v) {
  return v == "1" || v == "true" || v == "on" || v == "yes" || v == "0" || v == "false" || v == "off" || v == "no";
}

bool Settings::GetBool(const std::string& key, bool fallback) {
  const auto v = Get(key);
  if (!v) return fallback;
  if (*v == "1" || *v == "true" || *v == "on" || *v == "yes") return true;
  if (*v == "0" || *v == "false" || *v == "off" || *v == "no") return false;
  return fallback;
}

void Settings::Override(const std::string& key, const std::string& value) {
  for (auto& kv : gOverrides)
    if (kv.first == key) {
      kv.second = value;
      gLoaded.reset();
      return;
    }
  gOverrides.emplace_back(key, value);
  gLoaded.reset();
}

bool Settings::OverrideFromArgument(const std::string& arg) {
  const auto eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  Override(arg.substr(0, eq), arg.substr(eq + 1));
  return true;
}

void Settings::ClearOverrides() {
  gOverrides.clear();
  gLoaded.reset();
}
void Settings::Reload() { gLoaded.reset(); }
ENGINE_RESET_FOR_TESTS(Settings, ResetOrder::Settings, [] {
  Settings::ClearOverrides();
  Settings::Reload();
});

void Settings::Declare(std::vector<SettingSpec> specs) {
  gSpecs = std::move(specs);
  gLoaded.reset();
}

std::vector<std::string> Settings::Problems() { return Values().problems; }

}  // namespace engine
