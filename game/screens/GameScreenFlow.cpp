#include "game/screens/GameScreenFlow.h"

#include "engine/core/Log.h"

namespace GameScreenFlow {

void EndGame() {
  // The end command joins here once the scene flow is built.
  engine::Log::Warning("the drive cannot end yet: there is no end command");
}

}  // namespace GameScreenFlow
