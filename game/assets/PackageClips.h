#pragma once
// Audio clips loaded synchronously from the started default package by address. The handles
// stay held for the rest of the run, so a clip once loaded is never loaded again.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"

class PackageClips : public engine::AppService {
 public:
  // The clip at `address`, or none when the package has not started or has no such clip.
  static std::shared_ptr<const engine::AudioClip> Load(const std::string& address);

 private:
  std::unordered_map<std::string, engine::assets::AssetHandle> handles_;
};
