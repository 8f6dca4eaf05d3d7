/*
 * Turns the object by a sine-wave yaw about its local y axis, computed afresh each frame from the
 * rotation saved at start, so rounding errors don't build up.
 */
#include "engine/graphics/YawSway.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Object.h"

namespace engine {

void YawSway::Start() { rest_ = transform().localRotation(); }

void YawSway::Update() {
  // Also avoids dividing by zero below.
  if (period <= 0.0f) return;
  elapsed_ += App::Current().time().deltaTime;
  const double phase = 2.0 * 3.14159265358979323846 * elapsed_ / period;
  const float yaw = amplitude * static_cast<float>(std::sin(phase));
  transform().SetLocalRotation(rest_ * glm::angleAxis(glm::radians(yaw), Vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace engine
