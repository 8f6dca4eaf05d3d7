/*
 * Turns keyed values into a function that can be sampled at any time. Setting keys sorts them and
 * works out one slope per key; sampling then finds the segment by binary search and blends its two
 * ends, using the slopes in smooth mode only. Reading from JSON checks the input and builds
 * through the same constructor, so loaded keys are sorted and get slopes too.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys, CurveInterpolation interpolation) : interpolation_(interpolation) {
  SetKeys(std::move(keys));
}

void Curve::SetKeys(std::vector<CurveKey> keys) {
  // Stable, because the given order of equal times sets the direction of a step: with (0,0),
  // (1,2), (1,5), (2,5), sampling at 1 gives 5.
  std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  keys_ = std::move(keys);
  ComputeTangents();
}

// Slopes are kept up to date in linear mode too, so switching needs no recomputation.
void Curve::SetInterpolation(CurveInterpolation interpolation) { interpolation_ = interpolation; }

// Fritsch-Carlson tangents: the secant average, cut back where it would overshoot and zero at
// a local peak or valley, so each segment stays between its two keys.
void Curve::ComputeTangents() {
  const std::size_t n = keys_.size();
  tangents_.assign(n, 0.0f);
  if (n < 2) return;
  std::vector<float> secant(n - 1, 0.0f);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float dt = keys_[i + 1].time - keys_[i].time;
    // Keys at the same time would divide by zero; a zero secant also flattens the slopes on both
    // sides of the step.
    secant[i] = dt > 0.0f ? (keys_[i + 1].value - keys_[i].value) / dt : 0.0f;
  }
  tangents_[0] = secant[0];
  tangents_[n - 1] = secant[n - 2];
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const float a = secant[i - 1];
    const float b = secant[i];
    // Secants 2 and 4 give slope 3; 2 and -1 mark a peak and give 0.
    tangents_[i] = (a * b <= 0.0f) ? 0.0f : 0.5f * (a + b);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float s = secant[i];
    // A flat segment needs level ends or it would bulge, and the divisions below need a non-zero
    // s.
    if (s == 0.0f) {
      tangents_[i] = 0.0f;
      tangents_[i + 1] = 0.0f;
      continue;
    }
    const float alpha = tangents_[i] / s;
    const float beta = tangents_[i + 1] / s;
    const float length = alpha * alpha + beta * beta;
    // Secants 1 and 9 give slopes 1 and 5 on the first segment: length is 26, tau about 0.588, so
    // they shrink to about 0.59 and 2.94.
    if (length > 9.0f) {
      const float tau = 3.0f / std::sqrt(length);
      tangents_[i] = tau * alpha * s;
      tangents_[i + 1] = tau * beta * s;
    }
  }
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN passes both range checks below, and upper_bound would then return the end, making i1 an
  // index past the last key.
  if (std::isnan(time)) return keys_.front().value;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The segment whose end is the first key after `time`.
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const CurveKey& k) { return t < k.time; });
  // The range checks leave only times strictly inside the keys, so i0 and i1 are both valid.
  const std::size_t i1 = static_cast<std::size_t>(after - keys_.begin());
  const std::size_t i0 = i1 - 1;
  const CurveKey& k0 = keys_[i0];
  const CurveKey& k1 = keys_[i1];
  const float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  const float u = (time - k0.time) / dt;
  if (interpolation_ == CurveInterpolation::Linear) return k0.value + (k1.value - k0.value) * u;
  // Cubic Hermite weights. The slopes are per unit of time, so they are scaled by dt to match u,
  // which runs from 0 to 1.
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  const float h10 = u3 - 2.0f * u2 + u;
  const float h01 = -2.0f * u3 + 3.0f * u2;
  const float h11 = u3 - u2;
  return h00 * k0.value + h10 * dt * tangents_[i0] + h01 * k1.value + h11 * dt * tangents_[i1];
}

nlohmann::json Curve::ToJson() const {
  nlohmann::json keys = nlohmann::json::array();
  for (const CurveKey& k : keys_) keys.push_back(nlohmann::json::array({k.time, k.value}));
  return {{"interpolation", interpolation_ == CurveInterpolation::Linear ? "linear" : "smooth"}, {"keys", keys}};
}

Curve Curve::FromJson(const nlohmann::json& j) {
  // Points at the bare list or at the "keys" member, so one loop reads both forms without a copy.
  const nlohmann::json* keys = &j;
  CurveInterpolation interpolation = CurveInterpolation::Smooth;
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() != "interpolation" && it.key() != "keys")
        throw std::invalid_argument("unknown key '" + it.key() + "' (a curve has \"interpolation\" and \"keys\")");
    }
    if (auto mode = j.find("interpolation"); mode != j.end()) {
      if (*mode == "linear") interpolation = CurveInterpolation::Linear;
      else if (*mode == "smooth") interpolation = CurveInterpolation::Smooth;
      else throw std::invalid_argument("interpolation must be \"linear\" or \"smooth\"");
    }
    const auto found = j.find("keys");
    if (found == j.end()) throw std::invalid_argument("a curve needs \"keys\"");
    keys = &*found;
  }
  if (!keys->is_array()) throw std::invalid_argument("expected a list of [time, value] keys");
  std::vector<CurveKey> out;
  out.reserve(keys->size());
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const nlohmann::json& k = (*keys)[i];
    const std::string where = "key " + std::to_string(i) + ": ";
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
      throw std::invalid_argument(where + "expected [time, value]");
    const float t = k[0].get<float>();
    const float v = k[1].get<float>();
    // A value such as 1e300 is a valid JSON number but does not fit a float, and a NaN time would
    // break the sort order.
    if (!std::isfinite(t) || !std::isfinite(v)) throw std::invalid_argument(where + "time and value must be finite");
    out.push_back({t, v});
  }
  return Curve(std::move(out), interpolation);
}

}  // namespace engine
