#pragma once
// The ad-free period: two hours without banners and interstitials, started by five completed
// rewarded videos and measured on the device's local clock. The manager checks every frame
// whether it has run out, keeps the time left and announces its end.
#include <functional>
#include <string>

#include "game/core/Action.h"
#include "game/core/DateTime.h"
#include "game/core/SceneSingleton.h"

class RemoveAdManager : public SceneSingleton<RemoveAdManager> {
 public:
  const char* TypeName() const override { return "RemoveAdManager"; }

  static constexpr double adRemovalDurationSeconds = 2.0 * 3600.0;  // s
  static constexpr int videosForPeriod = 5;
  // The local clock; tests set their own.
  static inline std::function<DateTime()> clock;
  static DateTime Now() { return clock ? clock() : DateTime::Now(); }

  double remainTimeSeconds = 0.0;  // s left, refreshed by every check while the period runs
  Action<> OnRemoveAdCancel;

  void CheckAdRemovalExpiry();
  void PurchaseAdRemove();
  void CancelRemoveAD();
  // The time left as hh:mm:ss, the hours within the day.
  std::string GetRemainTimeTxt() const;
  void InitSelf() { CheckAdRemovalExpiry(); }
  void OnInit() override {}

 protected:
  void Update() override { CheckAdRemovalExpiry(); }
};
