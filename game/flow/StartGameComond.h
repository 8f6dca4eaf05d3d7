#pragma once
// Takes the player from the home screen (or a failed test) into a mode's scene: every panel
// closes, the loading panel shows, the car is put away, the scene loads, the game screen opens,
// the car is launched on its mark, the loading panel closes, and only then the exam's spoken
// start plays or, in "SaiDao", the taxi orders are switched on.
//
// A mode without a scene is refused before anything changes; a command sent while a scene
// command runs is ignored; a scene that fails to load, or that cannot be driven once loaded,
// takes the player home with a tip.
#include "engine/arch/Architecture.h"
#include "engine/tasks/Task.h"
#include "game/core/Enums.h"

class StartGameComond : public engine::arch::ICommand {
 public:
  using Mode = Enums::CarCurrentSubject;
  explicit StartGameComond(Mode mode) : carCurrentSubject(mode) {}

  Mode carCurrentSubject;

  // Starts the chain (not awaited) and returns at its first wait.
  void Execute(engine::arch::Architecture& architecture) override;

  static engine::tasks::Task<void> Execute(Mode mode);
  static engine::tasks::Task<void> InitBeforeEnterScene(Mode mode);
  static engine::tasks::Task<void> LoadScene(Mode mode);
  static engine::tasks::Task<void> InitAfterEnterScene(Mode mode);
};
