/*
 * Keeps one decoder per asset type and runs the matching one on loaded data.
 */
#include "engine/assets/AssetDecoders.h"

namespace engine::assets {

void AssetDecoderRegistry::Register(const std::string& type, std::type_index producedType, Decoder decoder) {
  // Entry has no default constructor, so operator[] would not compile here.
  decoders_.insert_or_assign(type, Entry{producedType, std::move(decoder)});
}

void AssetDecoderRegistry::Unregister(const std::string& type) { decoders_.erase(type); }

bool AssetDecoderRegistry::Has(const std::string& type) const { return decoders_.count(type) != 0; }

void AssetDecoderRegistry::Decode(AssetData& data) const {
  auto it = decoders_.find(data.Type());
  if (it == decoders_.end()) return;
  // If the decoder throws, data keeps its previous object.
  data.SetObject(it->second.decoder(data), it->second.producedType);
}

}  // namespace engine::assets
