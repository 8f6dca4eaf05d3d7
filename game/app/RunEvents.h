#pragma once
// The run's own events: the car's `pose` once per game second while it is out on a drive, and
// the `quit` with its reason when the run ends (unless whoever quit has reported it already,
// as the home screen does when it finds no network).
#include <string>

class RunEvents {
 public:
  RunEvents();
  ~RunEvents();
  RunEvents(const RunEvents&) = delete;
  RunEvents& operator=(const RunEvents&) = delete;

  // Reports the quit once: "seconds", "frames", "script", "window", "error"...
  void Quit(const std::string& reason);

 private:
  void PoseFrame();
  int hook_ = 0;
  int listener_ = 0;
  bool quitReported_ = false;
  double nextPose_ = -1.0;  // game time of the next pose while the car stays out
};
