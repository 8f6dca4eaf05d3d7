#pragma once
// The pool of navigation markers, built once per process before the first taxi drive. It
// lends markers out under the game screen's marker parent for the pick-up and the destination
// and takes them all back at boarding and at the end of every order; showing and hiding a
// marker destroys nothing.
#include <functional>
#include <memory>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/GObjPool.h"
#include "game/core/SceneSingleton.h"
#include "game/taxi/NavigationTipItem.h"

class NavigationTipManager : public SceneSingleton<NavigationTipManager> {
 public:
  std::unique_ptr<GObjPool_WithPopList<NavigationTipItem>> NavigationTipItemPool;

  // Where lent markers go: unbound, the open game screen's `NavigationUIParent` (a test may
  // give another parent).
  static inline std::function<engine::Object*()> navigationUIParent;
  static engine::Object* NavigationUIParent();

  const char* TypeName() const override { return "NavigationTipManager"; }
  void OnInit() override {}

  // Builds the pool when there is none. Throws when "NavigationTipItem" cannot be loaded.
  engine::tasks::Task<void> InitSelf();
  engine::tasks::Task<void> InitPool();

  // Lends a marker for the point; null (with a warning) without a pool or a marker parent.
  NavigationTipItem* SetTaskTip(const engine::Vec3& targetPos);
  // Every lent marker back to the pool; markers destroyed while lent are dropped.
  void RecycleOutPoolNavigationTipItem();
  // Metres from the player's car to the point.
  float GetTaskTipDistnce(const engine::Vec3& targetPos) const;

 private:
  engine::assets::AssetHandle templateHandle_;  // kept for the whole process
};
