#pragma once
// The game's architecture container, created on the first request made of it.
#include "engine/arch/Architecture.h"

class GameArchitecture : public engine::arch::Architecture {
 public:
  // The one container of the process (created and registered on first use).
  static GameArchitecture& Interface();
  static bool Exists();
  // Tests start over with a fresh container.
  static void ResetForTests();

  // Registers the game's models and systems, in order.
  void Init();
};

// Components and systems reach the container through this accessor.
inline GameArchitecture& GetArchitecture() { return GameArchitecture::Interface(); }
