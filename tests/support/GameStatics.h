#pragma once
// Puts the game's process-wide state back to a fresh start between tests: every static that
// the program links has registered its reset where it is defined (engine/core/StaticResets.h).
#include "engine/core/StaticResets.h"

namespace testsupport {

inline void ResetGameStatics() { engine::StaticResets::RunAll(); }

}  // namespace testsupport
