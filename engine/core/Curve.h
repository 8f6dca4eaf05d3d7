#pragma once
// An evaluable float curve: keyframes (time, value) joined linearly or smoothly. Before the
// first key and after the last the curve holds the end values, so any input gives an answer.
// Smooth curves use monotone cubic segments: they pass through every key and never overshoot
// between two keys, so a rising throttle curve keeps rising.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

enum class CurveInterpolation { Linear, Smooth };

class Curve {
 public:
  Curve() = default;
  // Keys are sorted by time; two keys at the same time are a step (the later one wins there).
  explicit Curve(std::vector<CurveKey> keys, CurveInterpolation interpolation = CurveInterpolation::Smooth);

  // 0 for a curve without keys; the one key's value for a single key.
  float Evaluate(float time) const;

  const std::vector<CurveKey>& keys() const { return keys_; }
  CurveInterpolation interpolation() const { return interpolation_; }
  void SetKeys(std::vector<CurveKey> keys);
  void SetInterpolation(CurveInterpolation interpolation);

  // Documents write a curve as {"interpolation": "smooth" | "linear", "keys": [[t, v], ...]};
  // a bare list of [t, v] pairs reads as a smooth curve. FromJson throws std::invalid_argument
  // saying what is wrong (a key that is not two finite numbers, an unknown interpolation).
  nlohmann::json ToJson() const;
  static Curve FromJson(const nlohmann::json& j);

  friend bool operator==(const Curve& a, const Curve& b) {
    return a.keys_ == b.keys_ && a.interpolation_ == b.interpolation_;
  }

 private:
  void ComputeTangents();

  std::vector<CurveKey> keys_;
  std::vector<float> tangents_;  // slope (value per time) at each key, for smooth segments
  CurveInterpolation interpolation_ = CurveInterpolation::Smooth;
};

}  // namespace engine
