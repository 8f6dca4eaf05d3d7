#include "engine/assets/PackageLayout.h"

#include "engine/assets/AssetError.h"

namespace engine::assets {

std::string VersionFileName(std::string_view packageName) { return std::string(packageName) + ".version"; }

std::string ManifestFileName(std::string_view packageName, std::string_view version) {
  return std::string(packageName) + "_" + std::string(version) + ".json";
}

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  if (name == "." || name.find("..") != std::string_view::npos) return false;
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

void CheckSafeFileName(std::string_view name, std::string_view where) {
  if (!IsSafeFileName(name)) {
    throw ManifestError(std::string(where) + ": unsafe file name '" + std::string(name) + "'");
  }
}

}  // namespace engine::assets
