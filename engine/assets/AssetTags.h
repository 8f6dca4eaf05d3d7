#pragma once
// Asset tags. An asset carries the group of the bundle it was packed into as its tag: the
// content kind it came from ("templates", "panels", "scenes", "clips", "atlases"), so one
// tag names, for example, every clip of the package.
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"

namespace engine::assets {

// The group part of a bundle file name "<package>_<group>_<crc>.bundle" ("" when the name
// is not of that form).
std::string BundleGroupOf(const std::string& packageName, const std::string& bundleFileName);

// The assets of a tag in manifest order; none when the package is not initialised.
std::vector<ManifestAsset> GetAssetInfosByTag(const AssetPackage& package, const std::string& tag);

}  // namespace engine::assets
