#pragma once
// Takes the player back home: the loading panel shows, the taxi orders stop (in "SaiDao"), all
// panels close, the car is put away, the camera returns to the home view, the mode becomes
// `Animation`, the home scene loads and the home screen opens.
#include <string>

#include "engine/arch/Architecture.h"
#include "engine/tasks/Task.h"

class EndGameComond : public engine::arch::ICommand {
 public:
  // Starts the chain (not awaited) and returns at its first wait.
  void Execute(engine::arch::Architecture& architecture) override;

  static engine::tasks::Task<void> EndGame();
  static engine::tasks::Task<void> InitBeforeExitScene();

  // The way home after a scene that could not be entered: the end command's steps, then the
  // tip that says why. Holds the gate of the command it ends.
  static engine::tasks::Task<void> ReturnHome(std::string tip);
};
