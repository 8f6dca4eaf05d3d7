#pragma once
// A small painter for UI sprites: shapes given as inside tests on pixel coordinates, laid one
// over the other with their edges smoothed (each pixel is sampled on a 4 x 4 grid), onto a
// transparent RGBA sheet.
#include <cstdint>
#include <functional>

#include "engine/render/Image.h"

namespace uisprites {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class SpriteCanvas {
 public:
  // A transparent sheet of width x height pixels.
  SpriteCanvas(int width, int height);

  // Paints `colour` over whatever lies below wherever `inside(x, y)` holds, x and y in pixels
  // from the sheet's top-left corner (a pixel's centre is at +0.5). Only the pixels of the box
  // (left, top, width, height) are looked at.
  void Fill(int left, int top, int width, int height, const std::function<bool(float x, float y)>& inside, Rgba colour);

  const engine::render::Image& image() const { return image_; }

 private:
  engine::render::Image image_;
};

}  // namespace uisprites
