/*
 * Builds the marker pool from a loaded template and lends its markers out for points of an order.
 * InitSelf has to finish first: until the pool exists SetTaskTip can only warn and give null, and
 * recycling does nothing. A lent marker moves under the navigation parent, and the pool's out-list
 * remembers it until RecycleOutPoolNavigationTipItem takes all of them back at once.
 */
#include "game/taxi/NavigationTipManager.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/assets/AssetRuntime.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/OperationAwait.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "game/vehicle/GameScreen.h"
#include "game/vehicle/CarControler.h"

using engine::tasks::Task;

// A bound function decides alone, even when it gives null; the game screen is asked only when none
// is bound. No open screen gives null.
engine::Object* NavigationTipManager::NavigationUIParent() {
  if (navigationUIParent) return navigationUIParent();
  GameScreen* game = GameScreen::Current();
  engine::ui::RectTransform* parent = game ? game->NavigationArea() : nullptr;
  return parent ? &parent->object() : nullptr;
}

Task<void> NavigationTipManager::InitSelf() { co_await InitPool(); }

Task<void> NavigationTipManager::InitPool() {
  if (NavigationTipItemPool) co_return;
  auto* runtime = engine::assets::AssetRuntime::Find();
  engine::assets::AssetPackage* package = runtime ? runtime->StartedDefaultPackage() : nullptr;
  if (!package) throw std::runtime_error("NavigationTipItem: the asset package has not been started");
  engine::assets::AssetHandle handle = package->LoadAssetAsync("NavigationTipItem", "document");
  co_await engine::assets::WaitForHandle(handle);
  auto tmpl = handle.Get<engine::assets::ObjectTemplate>();
  if (!tmpl) throw std::runtime_error("NavigationTipItem: the marker template could not be loaded (" + handle.Error() + ")");
  if (NavigationTipItemPool) co_return;  // a second start built it meanwhile
  templateHandle_ = handle;
  engine::Object& source = tmpl->Instantiate(&transform());
  NavigationTipItem* item = source.GetComponent<NavigationTipItem>();
  if (!item) {
    // The stray copy goes before the throw, and the pool is still null, so a later InitPool starts
    // again from the load.
    engine::App::Current().Destroy(source);
    throw std::runtime_error("NavigationTipItem: the template's root has no NavigationTipItem");
  }
  NavigationTipItemPool = std::make_unique<GObjPool_WithPopList<NavigationTipItem>>(object(), *item, 1);
  // The pool made its own prototype; the loaded copy is not needed.
  engine::App::Current().Destroy(source);
}

NavigationTipItem* NavigationTipManager::SetTaskTip(const engine::Vec3& targetPos) {
  engine::Object* parent = NavigationUIParent();
  if (!NavigationTipItemPool || !parent) {
    engine::Log::Warning("导航标记无处可放：标记池或导航父节点不存在");
    return nullptr;
  }
  NavigationTipItem* item = NavigationTipItemPool->GetObj();
  if (!item) return nullptr;
  item->transform().SetLocalScale(engine::Vec3(1.0f));
  item->transform().SetParent(&parent->transform(), false);
  // Point, rectangle and flag are written before SetActive, so this call switches the marker on
  // with the new order's data already in place.
  item->targetPos = targetPos;
  item->parentRect.Reset(parent->GetComponent<engine::ui::RectTransform>());
  item->isInit = true;
  item->object().SetActive(true);
  return item;
}

void NavigationTipManager::RecycleOutPoolNavigationTipItem() {
  if (!NavigationTipItemPool) return;
  // The flags are cleared while the out-list still names the lent markers; after RecycleOutlist
  // they could no longer be reached from here.
  for (auto& h : NavigationTipItemPool->GetOutlist())
    if (NavigationTipItem* item = h.Get()) item->isInit = false;
  // Markers that died with a closed game screen are skipped and dropped from the list.
  NavigationTipItemPool->RecycleOutlist();
}

// Straight-line distance, height included: a car at (10, 0, 0) and a point at (13, 0, 4) differ by
// (3, 0, 4), which gives 5. Without a car it gives 0, the same as standing on the point.
float NavigationTipManager::GetTaskTipDistnce(const engine::Vec3& targetPos) const {
  CarControler* car = CarControler::InstanceNotAutoCreate();
  if (!car) return 0.0f;
  return glm::length(targetPos - car->transform().position());
}
