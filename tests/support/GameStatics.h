#pragma once
// Puts the game's process-wide state back to a fresh start between tests: every static that
// the program links has registered its reset where it is defined (engine/core/StaticResets.h).
// Then every new architecture container is the game's again.
#include "engine/core/StaticResets.h"
#include "game/flow/GameComposition.h"

namespace testsupport {

inline void ResetGameStatics() {
  engine::StaticResets::RunAll();
  UseGameComposition();
}

}  // namespace testsupport
