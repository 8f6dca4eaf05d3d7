#include "engine/store/SaveStore.h"

#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/serial/JsonText.h"

namespace engine {
namespace {
void CheckKey(const std::string& key) {
  // Keys name files: keep them plain names.
  if (key.empty() || key.find('/') != std::string::npos || key.find('\\') != std::string::npos || key == "." || key == "..")
    throw StoreError("save store: '" + key + "' is not a valid key");
}
}  // namespace

std::filesystem::path SaveStore::PathOf(const std::string& key) {
  CheckKey(key);
  return DataFolder::Persistent() / (key + ".json");
}

bool SaveStore::HasKey(const std::string& key) {
  // Whatever stands at the path counts, without following it: a link that leads nowhere or
  // round in a loop is there (and unreadable), rather than an error of the query itself.
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(PathOf(key), ec));
}

nlohmann::json SaveStore::Load(const std::string& key) {
  const auto path = PathOf(key);
  std::string text;
  try {
    text = ReadWholeFile(path);
  } catch (const FileError& e) {
    throw StoreError(e.what());
  }
  try {
    return ParseJsonText(text);
  } catch (const JsonTextError& e) {
    throw StoreError(path.string() + ": not a readable record: " + e.what());
  }
}

void SaveStore::Save(const std::string& key, const nlohmann::json& value) {
  try {
    WriteFileAtomically(PathOf(key), value.dump(1));
  } catch (const FileError& e) {
    throw StoreError(e.what());
  }
}

void SaveStore::Delete(const std::string& key) {
  std::error_code ec;
  std::filesystem::remove(PathOf(key), ec);
}

namespace {
// The first <key>.bad-N.json not taken yet.
std::filesystem::path FreeBadName(const std::string& key) {
  for (int n = 1;; ++n) {
    auto to = DataFolder::Persistent() / (key + ".bad-" + std::to_string(n) + ".json");
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(to, ec))) return to;
  }
}
}  // namespace

std::filesystem::path SaveStore::KeepAside(const std::string& key) {
  const auto from = PathOf(key);
  const auto to = FreeBadName(key);
  std::filesystem::rename(from, to);
  return to;
}

std::filesystem::path SaveStore::KeepCopy(const std::string& key) {
  const auto from = PathOf(key);
  const auto to = FreeBadName(key);
  try {
    WriteFileAtomically(to, ReadWholeFile(from));
  } catch (const FileError& e) {
    throw StoreError(e.what());
  }
  return to;
}

}  // namespace engine
