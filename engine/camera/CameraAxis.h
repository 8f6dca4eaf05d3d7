#pragma once
// One input axis of a camera: a value with its range, either wrapping round (a heading)
// or held within its ends (a height across the orbits).
namespace engine {

struct CameraAxis {
  float Value = 0.0f;
  float minValue = -180.0f;
  float maxValue = 180.0f;
  bool wrap = true;  // true: the value wraps round into (minValue, maxValue]; false: clamped

  // The value brought into the range.
  float Normalized(float value) const;
  // Brings `Value` into the range.
  void Normalize() { Value = Normalized(Value); }
};

}  // namespace engine
