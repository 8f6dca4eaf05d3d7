#pragma once
// Work handed to the main thread by other threads (the ad network's reports): posted from any
// thread, run on the main thread once per frame, in the order posted. The queue is drained by a
// small persistent object of the runtime, made when the main thread first attaches it.
#include <functional>

namespace engine::sdk {

class MainThreadQueue {
 public:
  // Any thread. The work runs at the next frame's update on the main thread.
  static void Post(std::function<void()> work);
  // Main thread: makes sure the current runtime drains the queue each frame (a worker thread
  // cannot make objects, so whoever starts the worker calls this first).
  static void AttachToCurrentApp();
  // Main thread: runs everything posted so far (work posted meanwhile waits for the next drain).
  static void Drain();
  static std::size_t Pending();
  // Drops everything pending (tests).
  static void Clear();
};

}  // namespace engine::sdk
