#pragma once
// The frame loop's clocks. Game time can be scaled; real time cannot.
#include <cstdint>
#include <functional>

namespace engine {

struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;  // s, one physics step

  float deltaTime = 0.0f;          // s, scaled; the fixed step inside fixed updates
  float unscaledDeltaTime = 0.0f;  // s
  double time = 0.0;               // s of scaled game time since start
  double unscaledTime = 0.0;       // s of unscaled frame time since start
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

// Real time since start-up, from a clock that tests can replace.
class RealClock {
 public:
  using Source = std::function<double()>;  // seconds
  static double Now();
  static void SetSource(Source source);  // nullptr: the steady clock
};

}  // namespace engine
