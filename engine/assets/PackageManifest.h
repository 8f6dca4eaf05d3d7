#pragma once
// A package manifest: the package's name and version and every bundle with its file size,
// CRCs and the assets it holds. Stored as JSON:
//
//   {"packageName": "DefaultPackage", "packageVersion": "1a2b3c4d",
//    "bundles": [{"fileName": "defaultpackage_templates_0badf00d.bundle", "fileSize": 1234,
//                 "fileCrc": "0a1b2c3d", "contentCrc": "4e5f6a7b",
//                 "assets": [{"address": "CarBase", "type": "document"}]}]}
//
// fileCrc is the CRC-32 of the file as stored (scrambled), checked after a download;
// contentCrc is the CRC-32 of the plain bytes, checked on every load.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::assets {

struct ManifestAsset {
  std::string address;
  std::string type;
};

struct ManifestBundle {
  std::string fileName;
  std::uint64_t fileSize = 0;  // bytes
  std::uint32_t fileCrc = 0;
  std::uint32_t contentCrc = 0;
  std::vector<ManifestAsset> assets;
};

struct AssetLocation {
  const ManifestBundle* bundle = nullptr;
  const ManifestAsset* asset = nullptr;
};

class PackageManifest {
 public:
  std::string packageName;
  std::string packageVersion;
  std::vector<ManifestBundle> bundles;

  // Parses and validates: every file name and the version are safe file names, no bundle or
  // address appears twice. Throws ManifestError naming `sourceName` and what is wrong.
  static PackageManifest Parse(const std::string& jsonText, const std::string& sourceName);
  std::string ToJson() const;

  // Builds the address index; Parse does it, builders call it after filling the fields.
  void Index();
  std::optional<AssetLocation> Find(const std::string& address) const;
  const ManifestBundle* FindBundle(const std::string& fileName) const;

 private:
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> byAddress_;
};

}  // namespace engine::assets
