#pragma once
// One asset package: its manifest, where its bundles are found in its play mode, its
// update chain (host mode) and its loads by address. Made by AssetSystem::CreatePackage and
// used on the main thread only; reading and downloading happen on the system's workers.
//
// Every bundle read goes through the decryption service's stream and is checked against the
// manifest's content CRC, so a wrong key or a damaged file fails the load with an error that
// names the bundle.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/InitializeParameters.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/PackageOperations.h"
#include "engine/assets/ResourceDownloader.h"

namespace engine::assets {

class AssetSystem;

class AssetPackage {
 public:
  AssetPackage(AssetSystem& system, std::string name);
  AssetPackage(const AssetPackage&) = delete;
  AssetPackage& operator=(const AssetPackage&) = delete;

  const std::string& Name() const { return name_; }
  PlayMode Mode() const { return params_.mode; }
  bool IsInitialized() const { return manifest_ != nullptr; }

  // Reads the local manifest: the built-in one offline; in host mode the saved one from the
  // sandbox when there is one, else the built-in one. Fails (never throws) for the web mode,
  // a second initialisation, or a missing or malformed manifest.
  std::shared_ptr<AsyncOperation> InitializeAsync(InitializeParameters params);

  // Checks every bundle of the active manifest that is on disk against the manifest: its
  // size, the CRC of the file as stored and the CRC of its content read through the
  // decryption service. Fails naming each bundle at fault and the check it failed. Offline
  // (and in editor simulation) a bundle that is not there fails too; in host mode a missing
  // bundle is left for the downloader, and a damaged cached copy is removed so that it is
  // downloaded again.
  std::shared_ptr<AsyncOperation> VerifyBundlesAsync();

  // <data>/<root>/<package> and <persistent>/<root>/<package>.
  std::filesystem::path BuiltinRootFolder() const;
  std::filesystem::path SandboxRootFolder() const;
  // The active manifest's version; empty before initialisation.
  std::string PackageVersion() const;
  const PackageManifest* Manifest() const { return manifest_.get(); }

  // Host mode only. Asks the server for "<package>.version" (with "?t=<ms>" appended when
  // asked, so no cache answers); the text must be a safe file-name part.
  std::shared_ptr<RequestPackageVersionOperation> RequestPackageVersionAsync(bool appendTimeTicks = true,
                                                                            double timeoutSeconds = 60.0);
  // Host mode only. Makes the manifest of `version` the active one, from the sandbox when it
  // was fetched before, else from the server (every file name in it is checked). With
  // autoSaveVersion the version is saved at once; otherwise call SavePackageVersion.
  std::shared_ptr<UpdatePackageManifestOperation> UpdatePackageManifestAsync(const std::string& version,
                                                                            bool autoSaveVersion = false,
                                                                            double timeoutSeconds = 60.0);
  // The bundles of the active manifest that are neither cached nor built in (none offline).
  std::shared_ptr<ResourceDownloaderOperation> CreateResourceDownloader(int maxConcurrent, int retries,
                                                                        double timeoutSeconds);
  // Removes cache files that the active manifest does not name, and unfinished downloads.
  std::shared_ptr<ClearUnusedCacheFilesOperation> ClearUnusedCacheFilesAsync();

  // Loads by address. A non-empty expectedType must match the asset's type. The synchronous
  // load is done when it returns; the asynchronous one finishes in a later Update (at once
  // when the asset or its bundle is already in memory, or when it fails before any I/O).
  AssetHandle LoadAssetSync(const std::string& address, const std::string& expectedType = {});
  AssetHandle LoadAssetAsync(const std::string& address, const std::string& expectedType = {}, int priority = 0);
  // A scene document ("scene" type); the scene system makes the scene out of its data.
  AssetHandle LoadSceneAsync(const std::string& address, int priority = 100);

  // Unloads the asset of the address when nothing uses it any more (no valid handle and no
  // copy of its data is left) and answers true; an asset still in use stays loaded and the
  // answer is false. An address that is not loaded is already unloaded: true.
  bool TryUnloadUnusedAsset(const std::string& address);
  // The asset of the address is in memory (some handle or copy of its data holds it).
  bool IsAssetLoaded(const std::string& address) const;

  bool CheckLocationValid(const std::string& address) const;
  std::optional<ManifestAsset> GetAssetInfo(const std::string& address) const;
  // Where the bundle would be read from now; nothing when it is not available locally.
  std::optional<std::filesystem::path> ResolveBundlePath(const ManifestBundle& bundle) const;

 private:
  std::shared_ptr<AssetLoadOperation> StartLoad(const std::string& address, const std::string& expectedType,
                                                const ManifestBundle** bundle, std::string* bundleKey);
  void CompleteLoad(AssetLoadOperation& op, const std::shared_ptr<const BundleContents>& bundle,
                    const std::string& bundleKey);
  void SaveVersion(const std::string& version);
  std::string NotReady(const char* what) const;
  std::filesystem::path CacheFolder() const { return SandboxRootFolder() / "CacheFiles"; }
  std::filesystem::path TempFolder() const { return SandboxRootFolder() / "Temp"; }
  std::filesystem::path ManifestCacheFolder() const { return SandboxRootFolder() / "Manifests"; }

  AssetSystem& system_;
  std::string name_;
  InitializeParameters params_;
  bool initializing_ = false;
  std::shared_ptr<const PackageManifest> manifest_;
  std::unordered_map<std::string, std::weak_ptr<const BundleContents>> bundleCache_;
  std::unordered_map<std::string, std::weak_ptr<const AssetData>> assetCache_;
  std::unordered_map<std::string, std::vector<std::shared_ptr<AssetLoadOperation>>> pendingBundles_;
};

}  // namespace engine::assets
