#pragma once
// The game's composition: what every new architecture container holds. The models and systems
// register in their fixed order; then the flow takes up the requests that the screens raise
// (start a drive, start it again, go home) and runs the scene commands for them, at once.
class GameArchitecture;

void ComposeGameArchitecture(GameArchitecture& architecture);
// Makes every container from now on the game's (the program and the tests call it before
// the first container is made).
void UseGameComposition();
