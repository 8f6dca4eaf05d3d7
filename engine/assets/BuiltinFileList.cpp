/*
 * Converts the list of shipped files between JSON text and structs. Load reads the file and hands
 * its text to Parse, and an unreadable file, invalid JSON or a wrong shape reaches the caller as a
 * ManifestError.
 */
#include "engine/assets/BuiltinFileList.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/FileUtil.h"
#include "engine/serial/JsonText.h"

namespace engine::assets {
using nlohmann::json;

BuiltinFileList BuiltinFileList::Parse(const std::string& jsonText, const std::string& sourceName) {
  json root;
  try {
    root = ParseJsonText(jsonText);
  } catch (const JsonTextError& e) {
    throw ManifestError(sourceName + ": not valid JSON: " + e.what());
  }
  // A root that is not an object gets end() as a filler, and the test below rejects it before
  // looking at `files`.
  auto files = root.is_object() ? root.find("BuildinFiles") : root.end();
  if (!root.is_object() || files == root.end() || !files->is_array()) {
    throw ManifestError(sourceName + ": missing the list 'BuildinFiles'");
  }
  BuiltinFileList list;
  for (std::size_t i = 0; i < files->size(); ++i) {
    const auto& e = (*files)[i];
    auto text = [&](const char* key) {
      auto it = e.is_object() ? e.find(key) : e.end();
      if (!e.is_object() || it == e.end() || !it->is_string()) {
        throw ManifestError(sourceName + ": element " + std::to_string(i) + ": missing text field '" + key + "'");
      }
      return it->get<std::string>();
    };
    // Positional, so the order must match the struct's fields. One bad element rejects the whole
    // list; the CRC text is not checked for its form.
    list.BuildinFiles.push_back({text("PackageName"), text("FileName"), text("FileCRC32")});
  }
  return list;
}

BuiltinFileList BuiltinFileList::Load(const std::filesystem::path& path) {
  std::string text;
  try {
    text = ReadFileText(path);
  } catch (const AssetError& e) {
    throw ManifestError(e.what());
  }
  return Parse(text, path.string());
}

std::string BuiltinFileList::ToJson() const {
  json root;
  root["BuildinFiles"] = json::array();
  for (const auto& e : BuildinFiles) {
    // The default json object sorts its keys, so the written order differs from this one; Parse
    // looks fields up by name.
    root["BuildinFiles"].push_back({{"PackageName", e.PackageName}, {"FileName", e.FileName}, {"FileCRC32", e.FileCRC32}});
  }
  return root.dump(1, '\t') + "\n";
}

}  // namespace engine::assets
