#pragma once
// Starts the asset package "DefaultPackage" (start-up task 4) and makes it the default
// package every later load by address goes through. The boot starts it offline; the host
// mode (a newer version from the asset server) is complete but only chosen by hand.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/PackageServices.h"
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tasks/Task.h"
#include "game/assets/AssetPlayMode.h"
#include "game/core/Action.h"

class InitializePackage : public engine::Component {
 public:
  static constexpr const char* kPackageName = "DefaultPackage";
  // The setting holding the asset server's base address (host mode).
  static constexpr const char* kServerSetting = "assets.serverBaseUrl";
  // The setting holding the folder of an unscrambled package build (editor simulation).
  static constexpr const char* kSimulationSetting = "assets.simulationRoot";
  static constexpr const char* kVersionFolder = "v1.0";

  const char* TypeName() const override { return "InitializePackage"; }
  static void Reflect(engine::TypeBuilder<InitializePackage>& t) { t.Field("playMode", &InitializePackage::playMode); }

  AssetPlayMode playMode = AssetPlayMode::Offline;
  Action<> OnComplete;
  std::function<void(float)> downLoadProcess;  // download progress, 0 to 1
  // The package once InitPackage has run; owned by the asset system.
  engine::assets::AssetPackage* package = nullptr;

  // Start-up task 4: starts the package offline. Fails (throws) when the package cannot be
  // started, with the asset system's error, which names the package file at fault.
  engine::tasks::Task<void> Init();
  // Starts the package in `playMode`; in host mode then runs the update chain, whose
  // failures are logged and end the chain without failing the start.
  engine::tasks::Task<void> InitPackage();
  engine::tasks::Task<void> UpdatePackageVersion();
  engine::tasks::Task<void> UpdatePackageManifest(std::string version);
  engine::tasks::Task<bool> Download();

  // The asset server's folder for this platform and version:
  // <assets.serverBaseUrl>/CDN/<platform>/v1.0.
  static std::string GetHostServerURL();
  static std::string PlatformFolder();

  void OnInitSuccess(const std::string& /*version*/) {}
  void OnCompleteUpdate() { OnComplete.Invoke(); }

  // Main and fallback address of a file on the asset server.
  class RemoteServices : public engine::assets::RemoteAddressServices {
   public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : defaultHostServer(std::move(defaultHostServer)), fallbackHostServer(std::move(fallbackHostServer)) {}
    std::string GetRemoteMainURL(const std::string& fileName) override { return defaultHostServer + "/" + fileName; }
    std::string GetRemoteFallbackURL(const std::string& fileName) override { return fallbackHostServer + "/" + fileName; }

    std::string defaultHostServer;
    std::string fallbackHostServer;
  };

  // Bundles read through BundleStream (the scheme in use).
  class FileStreamDecryption : public engine::assets::DecryptionServices {
   public:
    static constexpr std::size_t GetManagedReadBufferSize() { return 1024; }
    std::unique_ptr<engine::assets::BundleReadStream> OpenBundle(const engine::assets::BundleFileInfo& info) override;
    std::size_t ReadBufferSize() const override { return GetManagedReadBufferSize(); }
  };

  // Bundles stored behind 32 zero bytes (the second scheme; nothing selects it).
  class FileOffsetDecryption : public engine::assets::DecryptionServices {
   public:
    static constexpr std::size_t GetFileOffset() { return 32; }
    std::unique_ptr<engine::assets::BundleReadStream> OpenBundle(const engine::assets::BundleFileInfo& info) override;
  };
};
