#pragma once
// The frame counter of the game screen: once per interval of game time its text shows the mean
// of the per-frame rates over that interval (not frames divided by elapsed time), as " 59.87FPS".
#include <string>

#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Text.h"

class FPS : public engine::Component {
 public:
  float _updateInterval = 1.0f;  // s of game time between refreshes
  float _accum = 0.0f;           // sum of the per-frame rates since the last refresh
  int _frames = 0;
  float _timeLeft = 0.0f;        // s left in the interval
  std::string fpsFormat;         // the last value, "59.87FPS"
  engine::Handle<engine::ui::Text> fpsText;  // the text of its own object

  const char* TypeName() const override { return "FPS"; }
  static void Reflect(engine::TypeBuilder<FPS>& t) { t.Field("_updateInterval", &FPS::_updateInterval); }

  // One frame of `deltaTime` seconds (scaled) at `timeScale`; true when the text was refreshed.
  // A frame of no duration (a paused game) counts nothing: its rate would be infinite.
  bool Tick(float deltaTime, float timeScale);

  // "59.87FPS" for a rate of 59.8712.
  static std::string Format(float rate);

 protected:
  void Start() override;
  void Update() override;
};
