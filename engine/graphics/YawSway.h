#pragma once
// Scene dressing: turns its object to and fro about its own vertical axis, `amplitude` degrees
// either side of the pose it was authored in, one full swing every `period` seconds of game
// time (a display stand that shows a car from changing sides, say).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

class YawSway : public Component {
 public:
  float amplitude = 20.0f;  // degrees either side
  float period = 16.0f;     // s per full swing

  const char* TypeName() const override { return "YawSway"; }
  static void Reflect(TypeBuilder<YawSway>& t) { t.Field("amplitude", &YawSway::amplitude).Field("period", &YawSway::period); }

 protected:
  void Start() override;
  void Update() override;

 private:
  Quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
  double elapsed_ = 0.0;
};

}  // namespace engine
