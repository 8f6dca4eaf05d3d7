#pragma once
// The network watchdog: checks reachability when the boot finishes and then every 15 s of
// real time; on a loss it stops and lets the offline panel take over.
#include "game/core/Action.h"
#include "game/core/SceneSingleton.h"

class CheckNetWork : public SceneSingleton<CheckNetWork> {
 public:
  CheckNetWork() { intervalTime = 15.0f; }
  const char* TypeName() const override { return "CheckNetWork"; }

  float intervalTime;   // s of real time between periodic checks
  Action<> OnNetworkOff;
  float lastTime = 0.0f;  // s, real time of the last periodic check
  bool isStartCheck = false;

  void OnInit() override;
  void InitNetCheck();
  bool CheckNetwork(bool isCallBack);
  void ContinueCheck() { isStartCheck = true; }
  void OnDisableNetwork();

 protected:
  void Update() override;
};
