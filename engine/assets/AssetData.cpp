/*
 * Stores a view of the asset's bytes together with the shared bundle that keeps them alive.
 */
#include "engine/assets/AssetData.h"

namespace engine::assets {

AssetData::AssetData(std::string address, std::string type, std::shared_ptr<const BundleContents> bundle,
                     std::span<const std::uint8_t> bytes)
    : address_(std::move(address)), type_(std::move(type)), bundle_(std::move(bundle)), bytes_(bytes) {}

void AssetData::SetObject(std::shared_ptr<void> object, std::type_index type) {
  // Get compares only objectType_ before casting, so type must match the object.
  object_ = std::move(object);
  objectType_ = type;
}

}  // namespace engine::assets
