#pragma once
// The decoders of the asset types the content pipeline packs:
//   "document" -> ObjectTemplate (parsed JSON of an object template)
//   "scene"    -> SceneDocument  (parsed JSON of a scene)
//   "clip"     -> AudioClip      (16-bit PCM WAV, named after the address)
//   "atlas"    -> SpriteAtlas    (PNG sheet decoded, rectangles checked)
//   "animcontroller" -> anim::AnimatorController (states and their clips)
//   "avatar"   -> anim::Avatar   (bone names to body paths)
// A malformed asset fails its load with the decoder's message, which names the address.
#include "engine/assets/AssetDecoders.h"

namespace engine::assets {

void RegisterStandardDecoders(AssetDecoderRegistry& registry);

}  // namespace engine::assets
