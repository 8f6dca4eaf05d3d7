/*
 * Joins the rectangle text and the image into one block and splits it again, using a four-byte
 * length in front to find where the text ends.
 */
#include "engine/assets/AtlasAsset.h"

#include "engine/assets/AssetError.h"

namespace engine::assets {

std::vector<std::uint8_t> AtlasAsset::Pack() const {
  std::vector<std::uint8_t> out;
  const auto n = static_cast<std::uint32_t>(rectsJson.size());
  // Low byte first whatever the host's byte order: 300 becomes 2C 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
  out.insert(out.end(), rectsJson.begin(), rectsJson.end());
  out.insert(out.end(), png.begin(), png.end());
  return out;
}

AtlasAsset AtlasAsset::Unpack(std::span<const std::uint8_t> bytes, const std::string& address) {
  if (bytes.size() < 4) throw AssetError("atlas '" + address + "': shorter than its header");
  std::uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(bytes[static_cast<std::size_t>(i)]) << (8 * i);
  // The size is at least 4 here, so the subtraction cannot wrap; an n equal to the remainder
  // passes and leaves the image empty.
  if (n > bytes.size() - 4) throw AssetError("atlas '" + address + "': rectangle list runs past the end");
  AtlasAsset atlas;
  atlas.rectsJson.assign(reinterpret_cast<const char*>(bytes.data()) + 4, n);
  atlas.png.assign(bytes.begin() + 4 + n, bytes.end());
  return atlas;
}

}  // namespace engine::assets
