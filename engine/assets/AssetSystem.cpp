#include "engine/assets/AssetSystem.h"

#include "engine/assets/AssetError.h"

namespace engine::assets {

AssetSystem::AssetSystem(AssetSystemSettings settings)
    : settings_(std::move(settings)), runner_(settings_.workerThreads) {}

// The workers may still hold jobs that post back to packages: stop them before the
// packages go.
AssetSystem::~AssetSystem() { runner_.Shutdown(); }

AssetPackage* AssetSystem::GetPackage(const std::string& name) {
  auto it = packages_.find(name);
  return it == packages_.end() ? nullptr : it->second.get();
}

AssetPackage& AssetSystem::CreatePackage(const std::string& name) {
  if (!IsSafeFileName(name)) throw PackageError("package name '" + name + "' is not a plain file name");
  if (packages_.count(name)) throw PackageError("package '" + name + "' exists already");
  auto& slot = packages_[name];
  slot = std::make_unique<AssetPackage>(*this, name);
  return *slot;
}

void AssetSystem::SetDefaultPackage(AssetPackage& package) { default_ = &package; }

}  // namespace engine::assets
