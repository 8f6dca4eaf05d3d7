#pragma once
// The system's sound library (ALSA's libasound, which SDL loads at run time) prints its own
// errors straight to standard error: on a machine without a sound card that is eight lines at
// every start, before the game has said anything. Routing its error printer into our log keeps
// them for a debug run and off the player's terminal. Nothing is linked: the library is looked
// up at run time, and where it is missing there is nothing to route.
namespace engine {

class AudioLibraryErrors {
 public:
  // Points the library's error printer at the log (once; later calls do nothing). Answers
  // whether the library is there to route.
  static bool RouteToLog();
};

}  // namespace engine
