/*
 * Enters three advertising classes in the component registry, each under its own class name, so
 * they can be found by name.
 */
#include "game/ads/RegisterAdComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/ads/RemoveAdManager.h"
#include "game/ads/UIRemoveAdPanel.h"
#include "game/ads/UIRewardADPanel.h"

void RegisterAdComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<RemoveAdManager>("RemoveAdManager");
  r.Register<UIRemoveAdPanel>("UIRemoveAdPanel");
  r.Register<UIRewardADPanel>("UIRewardADPanel");
}
