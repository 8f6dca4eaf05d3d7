#pragma once
// The way out of a drive from the in-drive settings: the end command takes the player home.
namespace GameScreenFlow {
void EndGame();
}
