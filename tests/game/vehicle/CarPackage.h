#pragma once
// A data folder of its own for tests that need the car content changed: the build's tables and
// files, and a "DefaultPackage" packed from the real car templates, with some replaced or left out.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "game/assets/BundleStream.h"
#include "tests/game/assets/AssetContent.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/TestFolders.h"

namespace vehicletest {

inline std::filesystem::path CarPackageData(const std::filesystem::path& root,
                                            const std::map<std::string, std::string>& replaced,
                                            const std::set<std::string>& removed = {}) {
  namespace fs = std::filesystem;
  const fs::path data = root / "data";
  assettest::ContentFolder content(root / "content");
  for (const auto& entry : fs::directory_iterator(fs::path(ROADTEST_SOURCE_DIR) / "content" / "templates")) {
    const std::string address = entry.path().stem().string();
    if (removed.count(address) || replaced.count(address)) continue;
    content.Template(address, testsupport::ReadFile(entry.path()));
  }
  for (const auto& [address, json] : replaced) content.Template(address, json);
  // Everything else of the build's data folder as it is.
  testsupport::LinkBuiltDataButPackage(data);
  content.Pack(data, BundleStream::KEY);
  return data;
}

}  // namespace vehicletest
