#pragma once
// The start-up splash. The game stops it at once; windowed runs show nothing while stopped.
#include <atomic>

namespace engine {

class SplashScreen {
 public:
  static void Stop() { stopped_.store(true); }
  static bool IsStopped() { return stopped_.load(); }

 private:
  static inline std::atomic<bool> stopped_{false};
};

}  // namespace engine
