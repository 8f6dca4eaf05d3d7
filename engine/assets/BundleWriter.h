#pragma once
// Build side of the bundle format: collects named assets and serialises them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::assets {

struct BundleAsset {
  std::string address;
  std::string type;
  std::vector<std::uint8_t> bytes;
};

class BundleWriter {
 public:
  // Throws AssetError when the address is empty, too long or already added, or the type is
  // empty or too long.
  void Add(std::string address, std::string type, std::vector<std::uint8_t> bytes);
  void Add(BundleAsset asset);

  const std::vector<BundleAsset>& Assets() const { return assets_; }
  // The plain bundle file (not scrambled).
  std::vector<std::uint8_t> Serialize() const;

 private:
  std::vector<BundleAsset> assets_;
};

}  // namespace engine::assets
