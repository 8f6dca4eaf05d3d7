#include "game/core/SkipLogo.h"

#include <thread>

#include "engine/platform/SplashScreen.h"

void SkipLogo::BeforeSplashScreen() {
  // Nobody waits for the worker: the stop is immediate, not a fade-out.
  std::thread([] { engine::SplashScreen::Stop(); }).detach();
}
