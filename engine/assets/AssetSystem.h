#pragma once
// The asset-package system: packages by name, the default package, the decoders by asset
// type, and the runner whose Update the frame loop calls once per frame on the main thread.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/OperationRunner.h"
#include "engine/assets/PackageLayout.h"

namespace engine::assets {

struct AssetSystemSettings {
  std::filesystem::path readOnlyDataFolder;    // build/data beside the game
  std::filesystem::path persistentDataFolder;  // the sandbox cache lives below it
  std::string rootFolderName = std::string(kDefaultRootFolderName);
  int workerThreads = 2;  // I/O workers for bundle reads
};

class AssetSystem {
 public:
  explicit AssetSystem(AssetSystemSettings settings);
  ~AssetSystem();
  AssetSystem(const AssetSystem&) = delete;
  AssetSystem& operator=(const AssetSystem&) = delete;

  // Null when there is no package of that name.
  AssetPackage* GetPackage(const std::string& name);
  // Throws PackageError when the name is taken or not a safe file name.
  AssetPackage& CreatePackage(const std::string& name);
  void SetDefaultPackage(AssetPackage& package);
  // Null until one is set.
  AssetPackage* DefaultPackage() const { return default_; }

  AssetDecoderRegistry& Decoders() { return decoders_; }
  OperationRunner& Runner() { return runner_; }
  const AssetSystemSettings& Settings() const { return settings_; }

  // Main thread, once per frame: completes finished loads and operations.
  void Update() { runner_.Update(); }

 private:
  AssetSystemSettings settings_;
  AssetDecoderRegistry decoders_;
  std::map<std::string, std::unique_ptr<AssetPackage>> packages_;
  AssetPackage* default_ = nullptr;
  OperationRunner runner_;
};

}  // namespace engine::assets
