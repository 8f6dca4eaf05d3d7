/*
 * Turns inside tests into smooth-edged pixels. Fill blends straight into the one image that the
 * constructor cleared, so the order of calls is the stacking order. The share of a pixel's samples
 * that pass the test scales the colour's alpha, which softens the edges.
 */
#include "tools/uisprites/SpriteCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace uisprites {

namespace {
constexpr int kGrid = 4;  // samples per pixel along each axis
}

SpriteCanvas::SpriteCanvas(int width, int height) {
  image_.width = width;
  image_.height = height;
  image_.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

void SpriteCanvas::Fill(int left, int top, int width, int height, const std::function<bool(float, float)>& inside,
                        Rgba colour) {
  // Clipping to the sheet keeps the pixel index below in range; a box wholly outside leaves the
  // loops empty.
  const int x0 = std::max(0, left), y0 = std::max(0, top);
  const int x1 = std::min(image_.width, left + width), y1 = std::min(image_.height, top + height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kGrid; ++sy)
        for (int sx = 0; sx < kGrid; ++sx)
          if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kGrid,
                     static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kGrid))
            ++hits;
      if (hits == 0) continue;
      // Straight (not premultiplied) alpha, "over" the pixel below.
      const float src = static_cast<float>(colour.a) / 255.0f * static_cast<float>(hits) / (kGrid * kGrid);
      std::uint8_t* p = &image_.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                                      static_cast<std::size_t>(x)) * 4];
      const float dst = static_cast<float>(p[3]) / 255.0f;
      // With 8 of 16 samples inside and an opaque colour, src is 0.5; out is then 1 over an opaque
      // pixel and 0.5 over a clear one.
      const float out = src + dst * (1.0f - src);
      const std::uint8_t channels[3] = {colour.r, colour.g, colour.b};
      for (int c = 0; c < 3; ++c) {
        // Dividing by out undoes the alpha weighting, so over a clear pixel the colour keeps its
        // full strength and only alpha carries the coverage.
        const float mixed = (static_cast<float>(channels[c]) * src + static_cast<float>(p[c]) * dst * (1.0f - src)) / out;
        p[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
      }
      p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out * 255.0f, 0.0f, 255.0f)));
    }
}

}  // namespace uisprites
