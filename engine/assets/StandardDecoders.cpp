/*
 * Gives the registry a decoder for each standard asset type. The JSON-based types go through
 * ParseDocument, which turns a syntax error into an AssetError with the address, and then build
 * their object from the parsed tree. Clips and atlases pass the raw bytes to their own readers
 * instead.
 */
#include "engine/assets/StandardDecoders.h"

#include <memory>

#include "engine/anim/AnimError.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/serial/JsonText.h"

namespace engine::assets {
namespace {

Json ParseDocument(const AssetData& data) {
  const auto bytes = data.Bytes();
  try {
    // The view carries an explicit length, so the bytes need no terminating zero; the local above
    // keeps them at hand while the parser reads.
    return ParseJsonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const JsonTextError& e) {
    throw AssetError("'" + data.Address() + "' is not a JSON document: " + e.what());
  }
}

}  // namespace

void RegisterStandardDecoders(AssetDecoderRegistry& registry) {
  registry.Register<ObjectTemplate>("document", [](const AssetData& data) {
    Json doc = ParseDocument(data);
    if (!doc.is_object()) throw AssetError("'" + data.Address() + "': an object template must be a JSON object");
    return std::make_shared<ObjectTemplate>(data.Address(), std::move(doc));
  });
  registry.Register<SceneDocument>("scene", [](const AssetData& data) {
    Json doc = ParseDocument(data);
    // Only the presence of the array is checked, not its entries, so a scene with an empty
    // \"roots\" list still decodes.
    if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array()) {
      throw AssetError("'" + data.Address() + "': a scene document needs a \"roots\" array");
    }
    return std::make_shared<SceneDocument>(data.Address(), std::move(doc));
  });
  registry.Register<AudioClip>("clip", [](const AssetData& data) {
    // Clips are immutable once made; the registry stores objects without const.
    return std::const_pointer_cast<AudioClip>(AudioClip::LoadWav(data.Address(), data.Bytes()));
  });
  registry.Register<SpriteAtlas>("atlas", [](const AssetData& data) { return SpriteAtlas::Decode(data.Address(), data.Bytes()); });
  registry.Register<anim::AnimatorController>("animcontroller", [](const AssetData& data) {
    try {
      // The cast drops const on the pointer but shares the same object and reference count;
      // nothing is copied.
      return std::const_pointer_cast<anim::AnimatorController>(anim::AnimatorController::FromJson(ParseDocument(data), data.Address()));
    } catch (const anim::AnimError& e) {
      // Callers then see the asset layer's exception type. The message is passed on unchanged,
      // with no address put in front here, unlike in ParseDocument.
      throw AssetError(e.what());
    }
  });
  registry.Register<anim::Avatar>("avatar", [](const AssetData& data) {
    try {
      return std::const_pointer_cast<anim::Avatar>(anim::Avatar::FromJson(ParseDocument(data), data.Address()));
    } catch (const anim::AnimError& e) {
      throw AssetError(e.what());
    }
  });
}

}  // namespace engine::assets
