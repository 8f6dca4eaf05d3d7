/*
 * Holds the whole preferences document in memory and reads the file only when there is no copy or
 * the persistent folder has changed. Lookups use that copy; a write changes it, then saves all of
 * it.
 */
#include "engine/store/Prefs.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/serial/JsonText.h"

namespace engine {
namespace {
std::optional<nlohmann::json> gCache;
std::filesystem::path gCachedFolder;

nlohmann::json& Doc() {
  if (!gCache || gCachedFolder != DataFolder::Persistent()) {
    gCachedFolder = DataFolder::Persistent();
    // Set before reading, so a missing, unreadable or non-object file still leaves an object to
    // look in.
    gCache = nlohmann::json::object();
    const auto path = gCachedFolder / "prefs.json";
    if (std::filesystem::exists(path)) {
      try {
        auto doc = ParseJsonText(ReadWholeFile(path));
        if (doc.is_object()) gCache = std::move(doc);
      } catch (const std::exception& e) {
        Log::Error(std::string("preferences unreadable, using none: ") + e.what());
      }
    }
  }
  return *gCache;
}
}  // namespace

bool Prefs::HasKey(const std::string& key) {
  const auto& d = Doc();
  // The order matters: [] on a const object needs the key to exist. A text or 1.5 counts as no
  // key.
  return d.contains(key) && d[key].is_number_integer();
}

int Prefs::GetInt(const std::string& key, int fallback) { return HasKey(key) ? Doc()[key].get<int>() : fallback; }

void Prefs::SetInt(const std::string& key, int value) {
  Doc()[key] = value;
  WriteFileAtomically(DataFolder::Persistent() / "prefs.json", Doc().dump(1));
}

void Prefs::Reload() { gCache.reset(); }

}  // namespace engine
