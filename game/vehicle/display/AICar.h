#pragma once
// A decorative car whose four wheels spin each physics step; the car itself stands still
// (its placement and any movement are scene data).
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"

class AICar : public engine::Component {
 public:
  engine::Handle<engine::Object> wheel_1, wheel_2, wheel_3, wheel_4;
  float rotateSpeed = 8.0f;  // degrees a wheel turns per physics step

  const char* TypeName() const override { return "AICar"; }
  static void Reflect(engine::TypeBuilder<AICar>& t);

  // Turns one wheel by rotateSpeed degrees about its own x axis.
  void wheelRotate(engine::Object& wheel) const;

 protected:
  void FixedUpdate() override;
};

// Turns a wheel object about its own x axis (positive: rolling forward).
void RollWheel(engine::Object& wheel, float degrees);
