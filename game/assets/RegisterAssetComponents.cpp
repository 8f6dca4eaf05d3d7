/*
 * Points two users of audio clips at one loader and enters three component types in the registry.
 */
#include "game/assets/RegisterAssetComponents.h"

#include "engine/audioscene/AudioService.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/assets/PackageClips.h"
#include "game/assets/InitializePackage.h"
#include "game/assets/ResLoader.h"
#include "game/assets/TemplateAssetReference.h"
#include "game/core/SoundManager.h"

void RegisterAssetComponents() {
  // Audio sources authored with a clip name find their clip in the package.
  engine::AudioService::SetClipResolver(&PackageClips::Load);
  // PackageClips::Load looks up the app and the package on each call, so both hooks can be set
  // before either exists.
  SoundManager::clipLoader = &PackageClips::Load;
  auto& r = engine::ComponentRegistry::Get();
  r.Register<InitializePackage>("InitializePackage");
  r.Register<ResLoader>("ResLoader");
  r.Register<TemplateAssetReference>("TemplateAssetReference");
}
