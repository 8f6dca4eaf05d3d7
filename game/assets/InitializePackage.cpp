/*
 * Starts the asset package as a chain of coroutines. Init selects offline mode and runs
 * InitPackage, which finds or creates the package, makes it the default, initializes it with the
 * parameters of the play mode and verifies its bundles. In host mode the chain goes on from the
 * version request to the manifest update and the download. A failed initialization or verification
 * throws and stops the start, while a failed operation in the host update is logged and ends the
 * update there.
 */
#include "game/assets/InitializePackage.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetRuntime.h"
#include "engine/assets/OperationAwait.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "game/assets/BundleStream.h"
#include "game/assets/GameQueryServices.h"
#include "game/core/UtilsTool.h"

using engine::Log;
using engine::assets::WaitForOperation;
using engine::tasks::Task;

namespace {

// A plain file stream that starts after the offset scheme's leading bytes.
class OffsetFileStream : public engine::assets::FileReadStream {
 public:
  // Reads the leading bytes and throws them away, at most 64 at a time: an offset of 100 takes 64
  // and then 36. The loop counts what each read delivered, so short reads are fine.
  OffsetFileStream(const std::filesystem::path& path, std::size_t offset) : FileReadStream(path), path_(path) {
    std::uint8_t skip[64];
    std::size_t left = offset;
    while (left > 0) {
      const std::size_t n = FileReadStream::Read(skip, 0, std::min(left, sizeof skip));
      // Nothing read means that the file ended inside the offset; without the throw the loop would
      // never finish.
      if (n == 0) throw engine::assets::BundleError(path_.string() + ": shorter than its " + std::to_string(offset) + "-byte offset");
      left -= n;
    }
  }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::unique_ptr<engine::assets::BundleReadStream> InitializePackage::FileStreamDecryption::OpenBundle(
    const engine::assets::BundleFileInfo& info) {
  return std::make_unique<BundleStream>(info.loadPath, BundleStream::FileMode::Open, BundleStream::FileAccess::Read,
                                        BundleStream::FileShare::Read);
}

std::unique_ptr<engine::assets::BundleReadStream> InitializePackage::FileOffsetDecryption::OpenBundle(
    const engine::assets::BundleFileInfo& info) {
  // The offset must equal the number of bytes put in front of the bundle when it was packed, or
  // reading starts at the wrong place.
  return std::make_unique<OffsetFileStream>(info.loadPath, GetFileOffset());
}

// Chosen at compile time, so a build asks only for its own platform's bundles. Each folder carries
// a slash at both ends because the caller joins the parts without adding any.
std::string InitializePackage::PlatformFolder() {
#if defined(__ANDROID__)
  return "/CDN/Android/";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return "/CDN/IPhone/";
#elif defined(__EMSCRIPTEN__)
  return "/CDN/WebGL/";
#else
  return "/CDN/PC/";
#endif
}

std::string InitializePackage::GetHostServerURL() {
  // On a desktop build this gives the server setting, then /CDN/PC/, then the version folder; the
  // setting should therefore not end in a slash.
  return engine::Settings::GetString(kServerSetting, "") + PlatformFolder() + kVersionFolder;
}

Task<void> InitializePackage::Init() {
  // Overwrites any mode set earlier, so another mode takes effect only when InitPackage is started
  // directly.
  playMode = AssetPlayMode::Offline;
  Log::Warning("开始初始化ab资源");
  co_await InitPackage();
}

Task<void> InitializePackage::InitPackage() {
  using engine::assets::InitializeParameters;
  using engine::assets::PlayMode;
  // Refused before anything changes: the web mode has no start-up path.
  if (playMode != AssetPlayMode::EditorSimulation && playMode != AssetPlayMode::Offline &&
      playMode != AssetPlayMode::Host) {
    throw engine::assets::PackageError(std::string("package '") + kPackageName + "': play mode " +
                                       std::to_string(static_cast<int>(playMode)) +
                                       " has no start-up path; start it offline (1) or in host mode (2)");
  }

  auto& system = engine::assets::AssetRuntime::Get().System();
  // An existing package is reused, so a second start in the same process does not create another
  // under the same name.
  engine::assets::AssetPackage* found = system.GetPackage(kPackageName);
  if (found) {
    Log::Warning("package不是空的");
  } else {
    found = &system.CreatePackage(kPackageName);
    Log::Warning("package是空的");
  }
  package = found;
  system.SetDefaultPackage(*found);

  InitializeParameters params;
  switch (playMode) {
    case AssetPlayMode::EditorSimulation:
      Log::Warning("编辑器下的模拟模式初始化");
      // No decryption is set in this mode because its folder holds an unscrambled build.
      params.mode = PlayMode::EditorSimulation;
      params.simulationRoot = engine::Settings::GetString(kSimulationSetting, "");
      break;
    case AssetPlayMode::Offline:
      Log::Warning("单机运行模式初始化");
      params.mode = PlayMode::Offline;
      // Must be the counterpart of the scheme used by the packer, which is the XOR stream and not
      // the offset scheme.
      params.decryption = std::make_shared<FileStreamDecryption>();
      break;
    case AssetPlayMode::Host: {
      Log::Warning("联机运行模式初始化");
      const std::string defaultHostServer = GetHostServerURL();
      const std::string fallbackHostServer = GetHostServerURL();
      params.mode = PlayMode::Host;
      params.decryption = std::make_shared<FileStreamDecryption>();
      // The query decides which bundles are read from the built-in folder; the remote services
      // supply the addresses for the ones that have to be downloaded.
      params.builtinQuery = std::make_shared<GameQueryServices>();
      params.remote = std::make_shared<RemoteServices>(defaultHostServer, fallbackHostServer);
      break;
    }
    case AssetPlayMode::Web: break;  // refused above
  }

  // The parameters are moved into the call, so they must not be used after this line.
  auto initialization = package->InitializeAsync(std::move(params));
  co_await WaitForOperation(initialization);
  if (!initialization->Succeeded()) {
    // Without its package the game has no scenes, templates or sounds: the start fails here.
    Log::Warning(initialization->Error());
    throw engine::assets::PackageError(initialization->Error());
  }
  // Every bundle on disk is checked once, before anything loads from it: a damaged, empty or
  // missing file stops the start here, naming itself and the check it failed, instead of
  // showing later as a template that does not load or a clip that stays silent.
  auto check = package->VerifyBundlesAsync();
  co_await WaitForOperation(check);
  if (!check->Succeeded()) {
    Log::Warning(check->Error());
    throw engine::assets::BundleError(check->Error());
  }
  Log::Warning("获取包裹的内置文件根路径" + package->BuiltinRootFolder().string());
  Log::Warning(package->SandboxRootFolder().string());
  Log::Info("Init resource package version : " + package->PackageVersion());

  // Comes after the verification, which therefore covers the bundles present at the start and not
  // the ones this step downloads.
  if (playMode == AssetPlayMode::Host) co_await UpdatePackageVersion();
}

Task<void> InitializePackage::UpdatePackageVersion() {
  auto request = package->RequestPackageVersionAsync(true, 60.0);
  co_await WaitForOperation(request);
  if (!request->Succeeded()) {
    Log::Error(request->Error());
    // Returns without throwing, so the game goes on with the package version that was already
    // initialized.
    co_return;
  }
  Log::Info("Updated package Version : " + request->PackageVersion());
  co_await UpdatePackageManifest(request->PackageVersion());
}

// The version is taken by value because this is a coroutine: its own copy stays valid across the
// waits.
Task<void> InitializePackage::UpdatePackageManifest(std::string version) {
  auto update = package->UpdatePackageManifestAsync(version, false, 60.0);
  co_await WaitForOperation(update);
  if (!update->Succeeded()) {
    Log::Error(update->Error());
    co_return;
  }
  Log::Warning("更新资源清单成功" + package->PackageVersion());
  const bool downloaded = co_await Download();
  Log::Warning(std::string("更新情况") + (downloaded ? "True" : "False"));
  // Saved only after every file arrived, so the next start never names missing bundles.
  if (downloaded) update->SavePackageVersion();
}

// False covers two outcomes, a failed download and nothing to download. Only the second reports
// progress 1 to the callback.
Task<bool> InitializePackage::Download() {
  Log::Warning("沙河路径" + package->SandboxRootFolder().string());
  auto downloader = package->CreateResourceDownloader(10, 3, 60.0);
  Log::Warning("需要下载的资源大小" +
               UtilsTool::ConvertBytesToMegabytes(static_cast<std::int64_t>(downloader->TotalDownloadBytes())));
  // Checked before the download begins, so an empty list never starts the downloader.
  if (downloader->TotalDownloadCount() == 0) {
    Log::Warning("没有需要下载的资源");
    // The callback is optional and must be tested before the call; full progress is reported here
    // because no download will follow to complete it.
    if (downLoadProcess) downLoadProcess(1.0f);
    co_return false;
  }
  downloader->BeginDownload();
  co_await WaitForOperation(downloader);
  if (!downloader->Succeeded()) {
    Log::Warning("下载失败");
    Log::Error(downloader->Error());
    co_return false;
  }
  Log::Warning("下载成功");
  if (downLoadProcess) downLoadProcess(1.0f);
  // Old cache files are cleared only after the new ones have arrived, so a failed download removes
  // nothing. The outcome of the clearing operation is not examined and does not change the result.
  co_await WaitForOperation(package->ClearUnusedCacheFilesAsync());
  co_return true;
}
