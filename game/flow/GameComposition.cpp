/*
 * Fills an architecture container with its models and systems, then subscribes handlers that turn
 * each screen request into a scene command. Screens thus raise events without knowing the
 * commands.
 */
#include "game/flow/GameComposition.h"

#include <memory>

#include "game/ads/AdSdkModel.h"
#include "game/assets/ConfigModel.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/flow/AsyncLoadScen.h"
#include "game/flow/EndGameComond.h"
#include "game/flow/StartGameComond.h"
#include "game/taxi/CarTaskSystem.h"
#include "game/vehicle/InitGameSystem.h"

void ComposeGameArchitecture(GameArchitecture& architecture) {
  architecture.RegisterModel(std::make_shared<ConfigModel>());
  architecture.RegisterModel<ADModel>(std::make_shared<AdSdkModel>());
  architecture.RegisterSystem(std::make_shared<InitGameSystem>());
  architecture.RegisterSystem(std::make_shared<CarTaskSystem>());

  // The handlers keep this raw pointer, so they must not run after the container is gone.
  GameArchitecture* self = &architecture;
  architecture.RegisterEvent<Events::StartGameRequested>(
      [self](const Events::StartGameRequested& e) { self->SendCommand(StartGameComond(e.mode)); });
  architecture.RegisterEvent<Events::StartGameAgainRequested>([self](const Events::StartGameAgainRequested&) {
    // The mode is read when the request arrives, so it is that of the latest `LoadScene`, which
    // after a way home is `Animation`.
    self->SendCommand(StartGameComond(AsyncLoadScen::CarCurrentSubject));
  });
  architecture.RegisterEvent<Events::EndGameRequested>(
      [self](const Events::EndGameRequested&) { self->SendCommand(EndGameComond()); });
}

void UseGameComposition() { GameArchitecture::SetComposition(&ComposeGameArchitecture); }
