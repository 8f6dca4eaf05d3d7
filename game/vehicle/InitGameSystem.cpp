/*
 * Runs the launch steps strictly in order, each finishing before the next.
 */
#include "game/vehicle/InitGameSystem.h"

#include "engine/core/Log.h"
#include "engine/tasks/Awaiters.h"
#include "game/core/DataManager.h"
#include "game/core/TipBanner.h"
#include "game/vehicle/CarControler.h"

engine::tasks::Task<void> InitGameSystem::InitGame() {
  InitData();
  co_await CarControler::Instance().InitGameCar_Lancher();
  // Comes after the car launch, so tips raised during it are dropped too.
  TipBanner::StopAll();
  co_await engine::tasks::NextFrame();
}

void InitGameSystem::InitData() {
  if (!DataManager::InstanceNotAutoCreate()) engine::Log::Error("dataManager空");
}
