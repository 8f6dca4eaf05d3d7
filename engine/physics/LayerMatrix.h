#pragma once
// Which of the 32 layers collide with which. The matrix is symmetric; every pair collides by default.
#include <array>
#include <cstdint>

namespace engine::physics {

inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

constexpr std::uint32_t LayerBit(int layer) { return std::uint32_t{1} << layer; }

class LayerMatrix {
 public:
  LayerMatrix();

  bool Collides(int a, int b) const;
  void SetCollides(int a, int b, bool collide);
  // The layers that `layer` collides with, one bit per layer.
  std::uint32_t Mask(int layer) const;

 private:
  std::array<std::uint32_t, kLayerCount> rows_{};
};

// Throws PhysicsError unless 0 <= layer < kLayerCount.
void CheckLayer(int layer);

}  // namespace engine::physics
