/*
 * Evaluates a tyre's piecewise linear friction curve, with guards that keep degenerate slip values
 * from dividing by zero.
 */
#include "engine/physics/FrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {
constexpr float kMinSlip = 1e-4f;  // keeps a zero extremum slip from dividing by zero
}

float FrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  const float exSlip = std::max(extremumSlip, kMinSlip);
  if (s <= exSlip) return extremumValue * (s / exSlip);
  // Equal slips would make the divisor below zero. With the defaults, slip 0.6 gives t = 0.5 and
  // force 0.75.
  const float asSlip = std::max(asymptoteSlip, exSlip + kMinSlip);
  if (s >= asSlip) return asymptoteValue;
  const float t = (s - exSlip) / (asSlip - exSlip);
  return extremumValue + (asymptoteValue - extremumValue) * t;
}

float FrictionCurve::InitialSlope() const { return extremumValue / std::max(extremumSlip, kMinSlip); }

}  // namespace engine::physics
