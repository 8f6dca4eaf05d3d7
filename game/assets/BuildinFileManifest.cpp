/*
 * Converts the engine's built-in file list into the game's own element type, entry by entry and in
 * the same order, for a given data folder or the read-only one.
 */
#include "game/assets/BuildinFileManifest.h"

#include <system_error>

#include "engine/assets/BuiltinFileList.h"
#include "engine/store/DataFolder.h"

std::filesystem::path BuildinFileManifest::PathIn(const std::filesystem::path& dataFolder) {
  return dataFolder / std::string(engine::assets::kBuiltinFileListName);
}

std::optional<BuildinFileManifest> BuildinFileManifest::Load() { return Load(engine::DataFolder::ReadOnly()); }

std::optional<BuildinFileManifest> BuildinFileManifest::Load(const std::filesystem::path& dataFolder) {
  const auto path = PathIn(dataFolder);
  std::error_code ec;
  // The error_code form does not throw when the check itself fails; that case gives no list, just
  // like a missing file.
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  const auto list = engine::assets::BuiltinFileList::Load(path);
  BuildinFileManifest manifest;
  manifest.BuildinFiles.reserve(list.BuildinFiles.size());
  for (const auto& e : list.BuildinFiles) manifest.BuildinFiles.push_back({e.PackageName, e.FileName, e.FileCRC32});
  return manifest;
}
