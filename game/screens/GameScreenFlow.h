#pragma once
// The way out of a drive from the game screen's settings: the end command takes the player home.
namespace GameScreenFlow {
void EndGame();
}
