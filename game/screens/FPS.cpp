/*
 * Averages per-frame rates and refreshes the text when the interval has run out; Update only
 * supplies the engine's times to Tick.
 */
#include "game/screens/FPS.h"

#include <charconv>

#include "engine/core/App.h"

void FPS::Start() {
  _timeLeft = _updateInterval;
  fpsText.Reset(object().GetComponent<engine::ui::Text>());
}

void FPS::Update() {
  const engine::Time& time = engine::App::Current().time();
  Tick(time.deltaTime, time.timeScale);
}

bool FPS::Tick(float deltaTime, float timeScale) {
  if (deltaTime <= 0.0f) return false;
  _timeLeft -= deltaTime;
  // Dividing the scale by the scaled time gives the real rate: 0.04 s at scale 2 is 50 frames per
  // second.
  _accum += timeScale / deltaTime;
  ++_frames;
  if (_timeLeft > 0.0f) return false;
  fpsFormat = Format(_accum / static_cast<float>(_frames));
  if (engine::ui::Text* text = fpsText.Get()) text->text = " " + fpsFormat;
  _timeLeft = _updateInterval;
  _accum = 0.0f;
  _frames = 0;
  return true;
}

std::string FPS::Format(float rate) {
  // Fixed two decimals whatever the C library's locale says about the decimal point.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed, 2);
  // to_chars writes no terminating zero, so the string ends at result.ptr.
  return std::string(buffer, result.ptr) + "FPS";
}
