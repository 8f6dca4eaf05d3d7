/*
 * Works out tags from bundle file names on each call: a query walks the active manifest's bundles
 * and copies out the assets of those whose group equals the tag.
 */
#include "engine/assets/AssetTags.h"

#include <algorithm>
#include <cctype>

namespace engine::assets {

std::string BundleGroupOf(const std::string& packageName, const std::string& bundleFileName) {
  std::string prefix = packageName;
  std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](unsigned char c) { return std::tolower(c); });
  prefix += "_";
  const std::string suffix = ".bundle";
  // The length test comes first: it keeps the subtractions below from wrapping.
  if (bundleFileName.size() <= prefix.size() + suffix.size() || bundleFileName.rfind(prefix, 0) != 0 ||
      bundleFileName.compare(bundleFileName.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return {};
  }
  const std::string middle = bundleFileName.substr(prefix.size(), bundleFileName.size() - prefix.size() - suffix.size());
  // Splits at the last underscore, so a group may contain some itself: for package "Main",
  // "main_ui_panels_0a1b2c3d.bundle" gives "ui_panels".
  const auto underscore = middle.rfind('_');
  if (underscore == std::string::npos || underscore == 0) return {};
  return middle.substr(0, underscore);
}

std::vector<ManifestAsset> GetAssetInfosByTag(const AssetPackage& package, const std::string& tag) {
  std::vector<ManifestAsset> out;
  const PackageManifest* manifest = package.Manifest();
  if (!manifest) return out;
  for (const auto& bundle : manifest->bundles) {
    // An empty tag matches the bundles whose names are not of the expected form.
    if (BundleGroupOf(package.Name(), bundle.fileName) != tag) continue;
    out.insert(out.end(), bundle.assets.begin(), bundle.assets.end());
  }
  return out;
}

}  // namespace engine::assets
