#pragma once
// The bytes of an "atlas" asset: the sprite sheet (PNG) and its rectangle list (JSON text)
// in one asset, so one load yields both. Layout: u32 little-endian length of the JSON text,
// the JSON text, then the PNG bytes to the end.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::assets {

struct AtlasAsset {
  std::string rectsJson;
  std::vector<std::uint8_t> png;

  std::vector<std::uint8_t> Pack() const;
  // Throws AssetError naming `address` when the bytes are cut short.
  static AtlasAsset Unpack(std::span<const std::uint8_t> bytes, const std::string& address);
};

}  // namespace engine::assets
