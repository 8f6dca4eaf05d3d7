/*
 * Ends the drive by sending EndGameComond through the game architecture.
 */
#include "game/screens/GameScreenFlow.h"

#include "game/core/EndGameComond.h"
#include "game/core/GameArchitecture.h"

namespace GameScreenFlow {

void EndGame() { GetArchitecture().SendCommand(EndGameComond()); }

}  // namespace GameScreenFlow
