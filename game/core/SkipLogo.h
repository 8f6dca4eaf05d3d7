#pragma once
// Stops the start-up splash as soon as it is about to show, from a worker thread.
struct SkipLogo {
  static void BeforeSplashScreen();
};
