#pragma once
// Where the scene flow meets the taxi orders, which are built beside it. Each seam is bound by
// the module that owns the other side; an unbound seam does nothing.
#include <functional>

#include "engine/tasks/Task.h"

struct FlowHooks {
  // The navigation-marker pool is built (when there is none yet) before "SaiDao" loads.
  static inline std::function<engine::tasks::Task<void>()> initNavigationMarkers;
  // Taxi orders may be taken from now on / are switched off and the running order stopped.
  static inline std::function<void()> enterTaxiGame;
  static inline std::function<void()> stopAllTask;

  static engine::tasks::Task<void> InitNavigationMarkers() {
    if (initNavigationMarkers) co_await initNavigationMarkers();
  }
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }

  static void ResetForTests() {
    initNavigationMarkers = nullptr;
    enterTaxiGame = nullptr;
    stopAllTask = nullptr;
  }
};
