#pragma once
// Whole records stored under text keys, one JSON file per key in the persistent data folder
// (<data>/<key>.json), written atomically.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveStore {
 public:
  static bool HasKey(const std::string& key);
  // The stored document; throws StoreError naming the file when it is unreadable.
  static nlohmann::json Load(const std::string& key);
  static void Save(const std::string& key, const nlohmann::json& value);
  static void Delete(const std::string& key);
  // Moves an unreadable record out of the way (kept as <key>.bad-N.json) and returns its new path.
  static std::filesystem::path KeepAside(const std::string& key);
  // Copies the stored record, as it is, to the same kind of name and returns the copy's path
  // (for a record that was read but had to be mended). Throws StoreError when it cannot.
  static std::filesystem::path KeepCopy(const std::string& key);
  static std::filesystem::path PathOf(const std::string& key);
};

}  // namespace engine
