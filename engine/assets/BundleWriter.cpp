/*
 * Collects assets in memory and flattens them into one byte sequence. Add enforces the limits that
 * Serialize relies on, since the length fields there are narrow and are written without a further
 * check. Assets keep the order they were added in, so equal input gives equal bytes.
 */
#include "engine/assets/BundleWriter.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/BundleFormat.h"

namespace engine::assets {
namespace {
// Writes the low bytes of value, lowest first: 258 in two bytes becomes 02 01. Higher bytes are
// dropped silently, so the value must fit.
void PutInt(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
}  // namespace

void BundleWriter::Add(std::string address, std::string type, std::vector<std::uint8_t> bytes) {
  Add(BundleAsset{std::move(address), std::move(type), std::move(bytes)});
}

void BundleWriter::Add(BundleAsset asset) {
  if (asset.address.empty() || asset.address.size() > kMaxAddressLength) {
    throw AssetError("bundle asset address '" + asset.address + "': empty or longer than 65535 bytes");
  }
  if (asset.type.empty() || asset.type.size() > kMaxTypeLength) {
    throw AssetError("bundle asset '" + asset.address + "': type is empty or longer than 255 bytes");
  }
  const bool duplicate = std::any_of(assets_.begin(), assets_.end(),
                                     [&](const BundleAsset& a) { return a.address == asset.address; });
  // All checks come before the push, so a rejected asset leaves the writer as it was.
  if (duplicate) throw AssetError("bundle asset '" + asset.address + "': address added twice");
  assets_.push_back(std::move(asset));
}

std::vector<std::uint8_t> BundleWriter::Serialize() const {
  std::vector<std::uint8_t> out(kBundleMagic.begin(), kBundleMagic.end());
  PutInt(out, assets_.size(), 4);
  for (const auto& asset : assets_) {
    // The field widths 2, 1 and 8 are part of the format. Address "a/b", type "text" and 5 content
    // bytes take 2+3+1+4+8+5 = 23 bytes.
    PutInt(out, asset.address.size(), 2);
    out.insert(out.end(), asset.address.begin(), asset.address.end());
    PutInt(out, asset.type.size(), 1);
    out.insert(out.end(), asset.type.begin(), asset.type.end());
    PutInt(out, asset.bytes.size(), 8);
    out.insert(out.end(), asset.bytes.begin(), asset.bytes.end());
  }
  return out;
}

}  // namespace engine::assets
