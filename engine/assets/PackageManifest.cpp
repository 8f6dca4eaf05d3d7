#include "engine/assets/PackageManifest.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/assets/AssetError.h"
#include "engine/assets/Crc32.h"
#include "engine/assets/PackageLayout.h"
#include "engine/serial/JsonText.h"

namespace engine::assets {
using nlohmann::json;

namespace {
const json& Field(const json& object, const char* key, json::value_t kind, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) throw ManifestError(where + ": missing field '" + key + "'");
  const bool ok = kind == json::value_t::number_unsigned ? it->is_number_unsigned() : it->type() == kind;
  if (!ok) throw ManifestError(where + ": field '" + key + "' has the wrong type");
  return *it;
}

std::uint32_t CrcField(const json& object, const char* key, const std::string& where) {
  const auto& text = Field(object, key, json::value_t::string, where).get_ref<const std::string&>();
  auto crc = ParseCrcText(text);
  if (!crc) throw ManifestError(where + ": field '" + key + "' is not a CRC ('" + text + "')");
  return *crc;
}
}  // namespace

PackageManifest PackageManifest::Parse(const std::string& jsonText, const std::string& sourceName) {
  json root;
  try {
    root = ParseJsonText(jsonText);
  } catch (const JsonTextError& e) {
    throw ManifestError(sourceName + ": not valid JSON: " + e.what());
  }
  if (!root.is_object()) throw ManifestError(sourceName + ": not a JSON object");
  PackageManifest manifest;
  manifest.packageName = Field(root, "packageName", json::value_t::string, sourceName).get<std::string>();
  manifest.packageVersion = Field(root, "packageVersion", json::value_t::string, sourceName).get<std::string>();
  CheckSafeFileName(manifest.packageName, sourceName + ": package name");
  CheckSafeFileName(manifest.packageVersion, sourceName + ": package version");
  const auto& bundles = Field(root, "bundles", json::value_t::array, sourceName);
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    const std::string where = sourceName + ": bundle " + std::to_string(i);
    const auto& b = bundles[i];
    if (!b.is_object()) throw ManifestError(where + ": not a JSON object");
    ManifestBundle bundle;
    bundle.fileName = Field(b, "fileName", json::value_t::string, where).get<std::string>();
    CheckSafeFileName(bundle.fileName, where);
    bundle.fileSize = Field(b, "fileSize", json::value_t::number_unsigned, where).get<std::uint64_t>();
    bundle.fileCrc = CrcField(b, "fileCrc", where);
    bundle.contentCrc = CrcField(b, "contentCrc", where);
    for (const auto& a : Field(b, "assets", json::value_t::array, where)) {
      if (!a.is_object()) throw ManifestError(where + ": an asset is not a JSON object");
      ManifestAsset asset;
      asset.address = Field(a, "address", json::value_t::string, where).get<std::string>();
      asset.type = Field(a, "type", json::value_t::string, where).get<std::string>();
      if (asset.address.empty() || asset.type.empty()) throw ManifestError(where + ": an asset without address or type");
      bundle.assets.push_back(std::move(asset));
    }
    manifest.bundles.push_back(std::move(bundle));
  }
  try {
    manifest.Index();
  } catch (const ManifestError& e) {
    throw ManifestError(sourceName + ": " + e.what());
  }
  return manifest;
}

void PackageManifest::Index() {
  byAddress_.clear();
  std::unordered_set<std::string> names;
  for (std::size_t b = 0; b < bundles.size(); ++b) {
    if (!names.insert(bundles[b].fileName).second) {
      throw ManifestError("bundle '" + bundles[b].fileName + "' is listed twice");
    }
    for (std::size_t a = 0; a < bundles[b].assets.size(); ++a) {
      if (!byAddress_.emplace(bundles[b].assets[a].address, std::make_pair(b, a)).second) {
        throw ManifestError("address '" + bundles[b].assets[a].address + "' is listed twice");
      }
    }
  }
}

std::string PackageManifest::ToJson() const {
  json root;
  root["packageName"] = packageName;
  root["packageVersion"] = packageVersion;
  root["bundles"] = json::array();
  for (const auto& bundle : bundles) {
    json b;
    b["fileName"] = bundle.fileName;
    b["fileSize"] = bundle.fileSize;
    b["fileCrc"] = CrcText(bundle.fileCrc);
    b["contentCrc"] = CrcText(bundle.contentCrc);
    b["assets"] = json::array();
    for (const auto& asset : bundle.assets) b["assets"].push_back({{"address", asset.address}, {"type", asset.type}});
    root["bundles"].push_back(std::move(b));
  }
  return root.dump(1, '\t') + "\n";
}

std::optional<AssetLocation> PackageManifest::Find(const std::string& address) const {
  auto it = byAddress_.find(address);
  if (it == byAddress_.end()) return std::nullopt;
  const auto& bundle = bundles[it->second.first];
  return AssetLocation{&bundle, &bundle.assets[it->second.second]};
}

const ManifestBundle* PackageManifest::FindBundle(const std::string& fileName) const {
  for (const auto& bundle : bundles) {
    if (bundle.fileName == fileName) return &bundle;
  }
  return nullptr;
}

}  // namespace engine::assets
