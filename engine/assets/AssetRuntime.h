#pragma once
// The asset layer inside the running App: one AssetSystem and one WebRequester over the
// game's data folders, made on first use with the standard decoders registered, and their
// main-thread work done at the start of every frame (the Input stage).
//
// Headless runs settle their I/O: each frame waits until the reads and requests started
// before it have landed, so a run takes the same number of frames every time, whatever the
// disk or the machine. Windowed runs never wait; results arrive in a later frame.
#include <memory>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/WebRequester.h"
#include "engine/core/App.h"
#include "engine/serial/SerialContext.h"

namespace engine::assets {

class AssetRuntime : public AppService {
 public:
  AssetRuntime();
  ~AssetRuntime() override;
  AssetRuntime(const AssetRuntime&) = delete;
  AssetRuntime& operator=(const AssetRuntime&) = delete;

  // The runtime of the running App (made, with its frame hook, on first use).
  static AssetRuntime& Get();
  // The runtime when an App runs and has one; null otherwise. Never creates it.
  static AssetRuntime* Find();

  // Made on first use over DataFolder::ReadOnly() and DataFolder::Persistent().
  AssetSystem& System();
  bool HasSystem() const { return system_ != nullptr; }
  WebRequester& Web();

  // The system's default package when there is one and it has been initialised.
  AssetPackage* StartedDefaultPackage() const;
  // Nested templates from the default package at the time of each lookup; `from` is the
  // template being built (see MakePackageTemplateResolver).
  static TemplateResolver DefaultResolver(const std::string& from = {});

  // Headless runs settle by default (see above).
  void SetSettleIo(bool settle) { settleIo_ = settle; }
  bool SettleIo() const { return settleIo_; }
  // Longest a headless frame waits for I/O before it goes on anyway, in seconds.
  static constexpr double kSettleLimitSeconds = 10.0;

  // One frame's main-thread work (the frame hook calls it; blocking waits may call it too).
  void Update();

 private:
  int PendingWork() const;

  std::unique_ptr<AssetSystem> system_;
  std::unique_ptr<WebRequester> web_;
  int hookId_ = 0;
  bool settleIo_ = true;
};

}  // namespace engine::assets
