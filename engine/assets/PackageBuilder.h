#pragma once
// Build side of a package: serialises bundles, scrambles them with the key, and writes the
// package folder (bundles, manifest, version file) and the built-in file list. Used by the
// bundle packer at build time and by tests that make their own small packages.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/BundleWriter.h"
#include "engine/assets/PackageManifest.h"

namespace engine::assets {

struct BundleGroupInput {
  std::string group;  // part of the bundle's file name, e.g. "templates"
  std::vector<BundleAsset> assets;
};

struct PackageBuildInput {
  std::string packageName;
  std::string version;  // empty: derived from the bundles' contents
  std::uint8_t key = 0;  // every stored byte is XORed with it
  std::vector<BundleGroupInput> groups;  // a group without assets makes no bundle
};

struct PackageBuildResult {
  PackageManifest manifest;
  std::filesystem::path packageFolder;
  int filesWritten = 0;  // files whose contents changed
  int filesRemoved = 0;  // stale files of an earlier build
};

// Writes the package into `packageFolder`, rewriting only changed files and removing bundles,
// manifests and version files of earlier builds. Throws AssetError on a bad input (an
// address in two groups, an unsafe group name) or a write failure.
PackageBuildResult BuildPackage(const PackageBuildInput& input, const std::filesystem::path& packageFolder);

// BuildPackage into <dataFolder>/<rootFolderName>/<package>, then replaces this package's
// entries in <dataFolder>/BuildinFileManifest.json (other packages' entries are kept).
PackageBuildResult BuildBuiltinPackage(const PackageBuildInput& input, const std::filesystem::path& dataFolder,
                                       const std::string& rootFolderName);

}  // namespace engine::assets
