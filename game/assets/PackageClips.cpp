/*
 * Answers an address with a clip in two steps: a handle already held is tried first, and otherwise
 * the started default package loads the asset on the spot.
 */
#include "game/assets/PackageClips.h"

#include "engine/assets/AssetRuntime.h"
#include "engine/core/Log.h"

std::shared_ptr<const engine::AudioClip> PackageClips::Load(const std::string& address) {
  if (address.empty() || !engine::App::HasCurrent()) return nullptr;
  PackageClips& self = engine::App::Current().Service<PackageClips>();
  if (auto it = self.handles_.find(address); it != self.handles_.end())
    if (auto clip = it->second.Get<const engine::AudioClip>()) return clip;
  engine::assets::AssetRuntime* runtime = engine::assets::AssetRuntime::Find();
  engine::assets::AssetPackage* package = runtime ? runtime->StartedDefaultPackage() : nullptr;
  if (!package) return nullptr;
  engine::assets::AssetHandle handle = package->LoadAssetSync(address, "clip");
  auto clip = handle.Get<const engine::AudioClip>();
  // Only a handle that really yields a clip is kept, so a failed address gains no entry and its
  // next request goes to the package again.
  if (clip) {
    self.handles_[address] = std::move(handle);
  } else {
    engine::Log::Error("音效加载失败：" + (handle.Error().empty() ? address + " is not a clip" : handle.Error()));
  }
  return clip;
}
