/*
 * Builds the process's one container on the first request and fills it through the installed
 * composition function, which must therefore be set before that request.
 */
#include "game/core/GameArchitecture.h"

#include <memory>

#include "engine/core/StaticResets.h"

namespace {
std::unique_ptr<GameArchitecture> gInstance;
GameArchitecture::Composition gComposition = nullptr;
}  // namespace

GameArchitecture& GameArchitecture::Interface() {
  if (!gInstance) {
    gInstance = std::make_unique<GameArchitecture>();
    // The slot is already filled here, so a composition that itself calls Interface() gets this
    // container instead of starting another.
    gInstance->Init();
    gInstance->InitAll();
  }
  return *gInstance;
}

bool GameArchitecture::Exists() { return gInstance != nullptr; }
void GameArchitecture::ResetForTests() { gInstance.reset(); }
ENGINE_RESET_FOR_TESTS(GameArchitecture, engine::ResetOrder::State, [] { GameArchitecture::ResetForTests(); });
void GameArchitecture::SetComposition(Composition compose) { gComposition = compose; }

void GameArchitecture::Init() {
  if (gComposition) gComposition(*this);
}
