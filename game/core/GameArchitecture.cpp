#include "game/core/GameArchitecture.h"

#include <memory>

#include "engine/core/StaticResets.h"
#include "game/ads/AdSdkModel.h"
#include "game/assets/ConfigModel.h"
#include "game/core/InitGameSystem.h"
#include "game/taxi/CarTaskSystem.h"

namespace {
std::unique_ptr<GameArchitecture> gInstance;
}  // namespace

GameArchitecture& GameArchitecture::Interface() {
  if (!gInstance) {
    gInstance = std::make_unique<GameArchitecture>();
    gInstance->Init();
    gInstance->InitAll();
  }
  return *gInstance;
}

bool GameArchitecture::Exists() { return gInstance != nullptr; }
void GameArchitecture::ResetForTests() { gInstance.reset(); }
ENGINE_RESET_FOR_TESTS(GameArchitecture, engine::ResetOrder::State, [] { GameArchitecture::ResetForTests(); });

void GameArchitecture::Init() {
  // The models and systems register here as they are built, in their fixed order.
  RegisterModel(std::make_shared<ConfigModel>());
  RegisterModel<ADModel>(std::make_shared<AdSdkModel>());
  RegisterSystem(std::make_shared<InitGameSystem>());
  RegisterSystem(std::make_shared<CarTaskSystem>());
}
