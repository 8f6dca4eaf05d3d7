#pragma once
// A frame-rate label for test scenes: it asks the window for 200 frames a second, averages the
// per-frame rates over each interval of game time, and draws the figure in the immediate-mode
// pass at the bottom of the screen, from its middle: green at 30 frames a second or more, red
// below. The rate shows as "59.87FPS".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::ui {
class ImmediateGui;
}

class FPSTestMove : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 200;  // frames a second asked of the window
  static constexpr float kGreenFrom = 30.0f;    // frames a second

  float _updateInterval = 1.0f;  // s of game time between refreshes
  float _accum = 0.0f;           // sum of the per-frame rates since the last refresh
  int _frames = 0;
  float _timeLeft = 0.0f;        // s left in the interval
  std::string fpsFormat;         // the shown text
  float fps = 0.0f;              // frames a second, the last refresh's mean
  engine::Vec2 _screenSize{0.0f};  // pixels, the screen at the last drawing

  const char* TypeName() const override { return "FPSTestMove"; }
  static void Reflect(engine::TypeBuilder<FPSTestMove>& t) { t.Field("_updateInterval", &FPSTestMove::_updateInterval); }

  // One frame of `deltaTime` seconds at `timeScale`. A frame of no duration (a paused game)
  // counts nothing: its rate would be infinite.
  void Tick(float deltaTime, float timeScale);
  // The label, as the immediate-mode pass draws it.
  void DrawLabel(engine::ui::ImmediateGui& gui);
  // "59.87FPS" for 59.8712 frames a second.
  static std::string Format(float rate);

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int passId_ = 0;
};
