#pragma once
// The frames a second a windowed run aims at where the display does not pace it (no vsync);
// 0 or less: the runner's own default. Headless runs keep their fixed frame time.
namespace engine {

class TargetFrameRate {
 public:
  static int Get() { return value_; }
  static void Set(int framesPerSecond) { value_ = framesPerSecond; }

 private:
  static inline int value_ = -1;
};

}  // namespace engine
