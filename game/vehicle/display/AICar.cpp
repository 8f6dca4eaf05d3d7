/*
 * Rolls a car's four wheels by a fixed angle on every physics step. The turn itself is in
 * RollWheel, a free function that AnimationCarMove also uses.
 */
#include "game/vehicle/display/AICar.h"
#include "engine/serial/ComponentRegistry.h"

void RollWheel(engine::Object& wheel, float degrees) {
  engine::Transform& t = wheel.transform();
  // Multiplying on the right turns the wheel in its own frame, so a tilted wheel still rolls about
  // its own axle.
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), engine::kRight));
}

void AICar::Reflect(engine::TypeBuilder<AICar>& t) {
  t.Field("wheel_1", &AICar::wheel_1)
      .Field("wheel_2", &AICar::wheel_2)
      .Field("wheel_3", &AICar::wheel_3)
      .Field("wheel_4", &AICar::wheel_4)
      .Field("rotateSpeed", &AICar::rotateSpeed);
}

void AICar::wheelRotate(engine::Object& wheel) const { RollWheel(wheel, rotateSpeed); }

void AICar::FixedUpdate() {
  for (const auto* wheel : {&wheel_1, &wheel_2, &wheel_3, &wheel_4})
    if (engine::Object* w = wheel->Get()) wheelRotate(*w);
}
