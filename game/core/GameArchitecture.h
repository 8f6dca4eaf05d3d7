#pragma once
// The game's architecture container, created on the first request made of it. It lives at the
// bottom, where every module reaches it; what fills it (the models and systems of the modules
// above, the handlers of their requests) is the game's composition, which the top installs.
#include "engine/arch/Architecture.h"

class GameArchitecture : public engine::arch::Architecture {
 public:
  using Composition = void (*)(GameArchitecture&);

  // The one container of the process (created and composed on first use).
  static GameArchitecture& Interface();
  static bool Exists();
  // Tests start over with a fresh container.
  static void ResetForTests();
  // What a new container is filled with; without one a container starts empty.
  static void SetComposition(Composition compose);

  // Fills the container through the installed composition (the game's models and systems, in
  // their order, and the handlers of the screens' requests).
  void Init();
};

// Components and systems reach the container through this accessor.
inline GameArchitecture& GetArchitecture() { return GameArchitecture::Interface(); }
