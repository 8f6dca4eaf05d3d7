/*
 * Turns the flat list of built-in files into a lookup by package name and then file name.
 * FileExists calls Init itself, so no caller has to prepare it, and after ResetForTests the next
 * query reads the manifest again.
 */
#include "game/assets/StreamingAssetsHelper.h"

#include "engine/assets/AssetError.h"
#include "engine/core/StaticResets.h"
#include "engine/store/DataFolder.h"
#include "game/assets/GameQueryServices.h"

void StreamingAssetsHelper::Init() {
  if (_isInit) return;
  const auto dataFolder = engine::DataFolder::ReadOnly();
  const auto manifest = BuildinFileManifest::Load(dataFolder);
  // Built aside and kept only when whole, so no query ever sees half a lookup.
  std::unordered_map<std::string, PackageQuery> packages;
  packages.reserve(10);
  // Without a manifest the lookup stays empty but still counts as built: queries answer false and
  // the folder is not read again until a reset.
  if (manifest) {
    for (const auto& element : manifest->BuildinFiles) {
      auto [it, created] = packages.try_emplace(element.PackageName);
      if (created) it->second.Elements.reserve(1000);
      // The check is per package, so two packages may each list the same file name.
      if (!it->second.Elements.emplace(element.FileName, element).second) {
        throw engine::assets::ManifestError(BuildinFileManifest::PathIn(dataFolder).string() + ": file '" +
                                            element.FileName + "' of package '" + element.PackageName +
                                            "' is listed twice");
      }
    }
  }
  _packages = std::move(packages);
  // Set last, so after a throw the next query builds again instead of answering from an empty
  // lookup.
  _isInit = true;
}

bool StreamingAssetsHelper::FileExists(const std::string& packageName, const std::string& fileName,
                                       const std::string& fileCRC) {
  Init();
  const auto package = _packages.find(packageName);
  if (package == _packages.end()) return false;
  const auto element = package->second.Elements.find(fileName);
  if (element == package->second.Elements.end()) return false;
  return GameQueryServices::CompareFileCRC ? element->second.FileCRC32 == fileCRC : true;
}

void StreamingAssetsHelper::ResetForTests() {
  _isInit = false;
  _packages.clear();
}
ENGINE_RESET_FOR_TESTS(StreamingAssetsHelper, engine::ResetOrder::State, [] { StreamingAssetsHelper::ResetForTests(); });
