#pragma once
// Prepares the car for a drive: the car is reset, placed on the current exam mark, given its
// camera and shown, and the tip banner's queue is dropped so no message of an earlier attempt
// shows. The start command awaits it; the failed panel's retry of the current item starts it.
#include "engine/arch/Architecture.h"
#include "engine/tasks/Task.h"

class InitGameSystem : public engine::arch::ISystem {
 public:
  engine::tasks::Task<void> InitGame();
  // Checks that the saved-data manager exists (an error line when it does not).
  void InitData();
};
