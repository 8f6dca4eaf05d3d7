/*
 * Turns linear progress into eased progress, running from 0 to 1 on every curve.
 */
#pragma once
// Easing curves over t in [0, 1].
namespace engine {

enum class Ease { Linear, OutQuad, OutBack, InCubic };

inline float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // At t = 0.5 this gives about 1.088: the value passes its end, then returns.
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1.0f;
      const float u = t - 1.0f;
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InCubic: return t * t * t;
  }
  return t;
}

}  // namespace engine
