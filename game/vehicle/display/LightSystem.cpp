/*
 * Lights the sun according to the current mode and, while it is lit, counts frames down to its
 * next small turn.
 */
#include "game/vehicle/display/LightSystem.h"

#include "engine/core/App.h"
#include "game/core/CarSubject.h"

namespace {
constexpr int kFramesPerTurn = 10;
constexpr float kDegreesPerSecondOfFrame = 10.0f;
}  // namespace

void LightSystem::Update() {
  engine::LightComponent* sun = light.Get();
  if (!sun) return;
  if (CarSubject::Current() == Enums::CarCurrentSubject::None) {
    sun->SetEnabled(false);
    return;
  }
  sun->SetEnabled(true);
  if (--indexFrame <= 0) {
    indexFrame = kFramesPerTurn;
    RotateDay();
  }
}

void LightSystem::RotateDay() {
  engine::LightComponent* sun = light.Get();
  if (!sun) return;
  // Only this frame's time counts, standing for all ten: at a steady 0.02 s a turn is 0.2 degrees,
  // and five turns a second make 1 degree.
  const float degrees = engine::App::Current().time().deltaTime * kDegreesPerSecondOfFrame;
  engine::Transform& t = sun->transform();
  t.SetRotation(t.rotation() * glm::angleAxis(glm::radians(degrees), engine::kRight));
}
