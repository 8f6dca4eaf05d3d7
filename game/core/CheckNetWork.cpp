#include "game/core/CheckNetWork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/panels/PanelManager.h"
#include "engine/platform/NetworkReachability.h"

namespace {
bool Reachable() { return engine::NetworkReachability::Current() != engine::Reachability::NotReachable; }
}  // namespace

void CheckNetWork::OnInit() {
  DontDes = true;
  lastTime = static_cast<float>(engine::RealClock::Now());
  OnNetworkOff.Add([] {
    // Before the screens can make panels (no template loader yet) a loss is only logged. The
    // notice belongs to the screens: it is opened by the name it is registered under.
    try {
      engine::panels::PanelManager::Get().Open("UIOffLinePanel", engine::panels::PanelLevel::PopUp);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("无法打开断网提示：") + e.what());
    }
  });
}

void CheckNetWork::InitNetCheck() {
  isStartCheck = true;
  if (!Reachable()) OnDisableNetwork();
}

bool CheckNetWork::CheckNetwork(bool isCallBack) {
  const bool reachable = Reachable();
  if (!reachable && isCallBack) OnDisableNetwork();
  return reachable;
}

void CheckNetWork::OnDisableNetwork() {
  isStartCheck = false;
  engine::Log::Error("网络连接错误!");
  if (OnNetworkOff.HasHandlers()) OnNetworkOff.Invoke();
}

void CheckNetWork::Update() {
  if (!isStartCheck) return;
  const float now = static_cast<float>(engine::RealClock::Now());
  if (now - lastTime > intervalTime) {
    lastTime = now;
    if (!Reachable()) OnDisableNetwork();
  }
}
