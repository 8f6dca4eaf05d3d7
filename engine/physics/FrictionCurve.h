#pragma once
// A tyre friction curve: force per newton of wheel load as a function of slip. It rises linearly
// from zero to the extremum, falls linearly to the asymptote and stays there.
namespace engine::physics {

struct FrictionCurve {
  float extremumSlip = 0.4f;    // slip at the peak (forward: slip ratio; sideways: slip angle, radians)
  float extremumValue = 1.0f;   // force at the peak, per newton of load
  float asymptoteSlip = 0.8f;   // slip from which the force stays at the asymptote
  float asymptoteValue = 0.5f;  // force of a sliding tyre, per newton of load
  float stiffness = 1.0f;       // scales the whole curve (grip of the surface/tyre pair)

  // Force per newton of load at |slip|, before `stiffness`.
  float Evaluate(float slip) const;
  // Slope of the rising part (per unit slip), before `stiffness`.
  float InitialSlope() const;

  bool operator==(const FrictionCurve&) const = default;
};

}  // namespace engine::physics
