/*
 * Creates the package system and the web requester lazily and drives both from one hook on the
 * frame's Input stage. Update steps both on the calling thread; while settling is on, it repeats
 * that until neither runner reports pending work or the time limit passes. Template lookups go
 * through whatever default package is started when the address is asked for.
 */
#include "engine/assets/AssetRuntime.h"

#include <chrono>
#include <thread>

#include "engine/assets/PackageTemplateResolver.h"
#include "engine/assets/StandardDecoders.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

namespace engine::assets {

AssetRuntime::AssetRuntime() {
  App& app = App::Current();
  // Replaces the member's initial true, so in a windowed run Update makes one pass and returns.
  settleIo_ = app.config().headless;
  hookId_ = app.AddStageHook(FrameStage::Input, [this] { Update(); });
}

AssetRuntime::~AssetRuntime() {
  // The hook holds a raw `this`, so it has to go before the members do; the App itself may already
  // be gone.
  if (App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
  // The web requester first: its workers touch nothing of the system, but the system's
  // packages may still be named in callbacks of pending requests.
  web_.reset();
  system_.reset();
}

AssetRuntime& AssetRuntime::Get() { return App::Current().Service<AssetRuntime>(); }

AssetRuntime* AssetRuntime::Find() { return App::HasCurrent() ? App::Current().FindService<AssetRuntime>() : nullptr; }

AssetSystem& AssetRuntime::System() {
  if (!system_) {
    AssetSystemSettings settings;
    settings.readOnlyDataFolder = DataFolder::ReadOnly();
    settings.persistentDataFolder = DataFolder::Persistent();
    system_ = std::make_unique<AssetSystem>(settings);
    // Registered before the first caller receives the system, so no load can start without these
    // decoders.
    RegisterStandardDecoders(system_->Decoders());
  }
  return *system_;
}

WebRequester& AssetRuntime::Web() {
  if (!web_) web_ = std::make_unique<WebRequester>(DataFolder::ReadOnly());
  return *web_;
}

AssetPackage* AssetRuntime::StartedDefaultPackage() const {
  if (!system_) return nullptr;
  AssetPackage* package = system_->DefaultPackage();
  return package && package->IsInitialized() ? package : nullptr;
}

TemplateResolver AssetRuntime::DefaultResolver(const std::string& from) {
  // Captures only a copy of `from`, so the resolver holds no pointer to a runtime or package that
  // may be gone by the time it is called.
  return [from](const std::string& address) -> std::unique_ptr<Object> {
    AssetRuntime* runtime = Find();
    AssetPackage* package = runtime ? runtime->StartedDefaultPackage() : nullptr;
    if (!package) {
      throw DocumentError(address, "", "cannot instance the template: no asset package has been started");
    }
    return MakePackageTemplateResolver(*package, from)(address);
  };
}

int AssetRuntime::PendingWork() const {
  return (system_ ? system_->Runner().PendingWork() : 0) + (web_ ? web_->Runner().PendingWork() : 0);
}

void AssetRuntime::Update() {
  using Clock = std::chrono::steady_clock;
  const auto limit = Clock::now() + std::chrono::duration<double>(kSettleLimitSeconds);
  for (;;) {
    if (system_) system_->Update();
    if (web_) web_->Update();
    // Counted after both updates, so work that a completion callback has just started extends the
    // wait.
    if (!settleIo_ || PendingWork() == 0) return;
    if (Clock::now() > limit) {
      Log::Warning("asset I/O still running after " + std::to_string(static_cast<int>(kSettleLimitSeconds)) +
                   " s; the frame goes on without it");
      return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

}  // namespace engine::assets
