#pragma once
// The package's update-chain operations. Each finishes as succeeded or failed with an error
// text that names the file or address and what went wrong.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/AsyncOperation.h"

namespace engine::assets {

class RequestPackageVersionOperation : public AsyncOperation {
 public:
  // The remote version, once succeeded.
  const std::string& PackageVersion() const { return version_; }
  void SetPackageVersion(std::string version) { version_ = std::move(version); }

 private:
  std::string version_;
};

class UpdatePackageManifestOperation : public AsyncOperation {
 public:
  explicit UpdatePackageManifestOperation(std::function<void()> saveVersion) : saveVersion_(std::move(saveVersion)) {}
  // Saves the updated version in the sandbox, so the next start uses it. Only after success;
  // throws AssetError when the version file cannot be written.
  void SavePackageVersion();

 private:
  std::function<void()> saveVersion_;
};

class ClearUnusedCacheFilesOperation : public AsyncOperation {
 public:
  int ClearedFileCount() const { return cleared_; }
  void SetClearedFileCount(int count) { cleared_ = count; }

 private:
  int cleared_ = 0;
};

}  // namespace engine::assets
