/*
 * Ties the core component types to the names documents use for them; a changed string here would
 * no longer match documents written with the old one.
 */
#include "game/core/RegisterCoreComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/CheckNetWork.h"
#include "game/core/DataManager.h"
#include "game/core/DontDestroyOnload.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/UtilsTool.h"

void RegisterCoreComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<DontDestroyOnload>("DontDestroyOnload");
  r.Register<DataManager>("DataManager");
  r.Register<LocalizationMgr>("LocalizationMgr");
  r.Register<CheckNetWork>("CheckNetWork");
  r.Register<UtilsTool>("UtilsTool");
}
