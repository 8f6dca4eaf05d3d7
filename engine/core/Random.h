#pragma once
// A seedable random source, so headless runs repeat.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 12345) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
  }
  float Value() { return Range(0.0f, 1.0f); }

  // The process-wide source the game draws from.
  static Random& Shared() {
    static Random shared;
    return shared;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
