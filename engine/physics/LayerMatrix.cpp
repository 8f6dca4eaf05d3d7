/*
 * Stores layer collisions as one 32-bit row per layer, checking each layer number before it is
 * used as an index or shift.
 */
#include "engine/physics/LayerMatrix.h"

#include <string>

#include "engine/physics/PhysicsError.h"

namespace engine::physics {

LayerMatrix::LayerMatrix() { rows_.fill(kAllLayers); }

bool LayerMatrix::Collides(int a, int b) const {
  CheckLayer(a);
  CheckLayer(b);
  return (rows_[a] & LayerBit(b)) != 0;
}

void LayerMatrix::SetCollides(int a, int b, bool collide) {
  CheckLayer(a);
  CheckLayer(b);
  if (collide) {
    // Both rows change together, which keeps Collides(a, b) equal to Collides(b, a) and lets Mask
    // read a single row.
    rows_[a] |= LayerBit(b);
    rows_[b] |= LayerBit(a);
  } else {
    rows_[a] &= ~LayerBit(b);
    rows_[b] &= ~LayerBit(a);
  }
}

std::uint32_t LayerMatrix::Mask(int layer) const {
  CheckLayer(layer);
  return rows_[layer];
}

void CheckLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    throw PhysicsError("layer " + std::to_string(layer) + " is outside 0.." + std::to_string(kLayerCount - 1));
  }
}

}  // namespace engine::physics
