/*
 * Keeps the ad-free flag and its start time in the saved record and derives the time left from
 * them. The check either refreshes that time or ends the period, and ending it notifies the
 * subscribers.
 */
#include "game/ads/RemoveAdManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/ads/ADModel.h"
#include "game/core/DataManager.h"
#include "game/core/GameArchitecture.h"

namespace {
Data* Record() {
  DataManager* manager = DataManager::InstanceNotAutoCreate();
  return manager ? manager->data.get() : nullptr;
}
}  // namespace

void RemoveAdManager::CheckAdRemovalExpiry() {
  Data* data = Record();
  if (!data || !data->isRemoveAD) return;
  const double elapsed = Now().SecondsSince(data->StartRemevADTime);
  // After 1800 s, 5400 s are left, shown as 01:30:00; at exactly 7200 s the period ends.
  if (elapsed >= adRemovalDurationSeconds) {
    CancelRemoveAD();
    engine::Log::Info("去广告功能已过期。");
  } else {
    remainTimeSeconds = adRemovalDurationSeconds - elapsed;
  }
}

void RemoveAdManager::PurchaseAdRemove() {
  Data* data = Record();
  if (!data) return;
  data->isRemoveAD = true;
  data->StartRemevADTime = Now();
  remainTimeSeconds = adRemovalDurationSeconds;
  DataManager::Instance().SaveData();
  // Comes after the flag is set, so a ShowBanner call from here on is refused.
  GetArchitecture().GetModel<ADModel>().HideBanner();
}

void RemoveAdManager::CancelRemoveAD() {
  if (Data* data = Record()) {
    data->isRemoveAD = false;
    // The next period has to be earned from zero again.
    data->RemoveAdShowCount = 0;
  }
  OnRemoveAdCancel.Invoke();
}

std::string RemoveAdManager::GetRemainTimeTxt() const {
  // Whole seconds, hours within the day (a clock set back may leave more than a day).
  const long long total = static_cast<long long>(std::floor(remainTimeSeconds > 0.0 ? remainTimeSeconds : 0.0));
  const long long hours = (total / 3600) % 24, minutes = (total / 60) % 60, seconds = total % 60;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  return text;
}
