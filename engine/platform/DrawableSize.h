#pragma once
// A window's drawable size in pixels, and the rule that keeps it within what the renderer can
// draw into (a driver asked for a larger surface may fail anywhere, even crash).
#include <algorithm>

namespace engine {

struct DrawableSize {
  int width = 0;   // pixels
  int height = 0;  // pixels
  bool operator==(const DrawableSize&) const = default;
};

// `wanted` with each side kept within 1 .. the same side of `most`; a side of `most` that is 0
// or less sets no upper bound.
inline DrawableSize ClampDrawableSize(DrawableSize wanted, DrawableSize most) {
  auto side = [](int want, int limit) { return std::max(1, limit > 0 ? std::min(want, limit) : want); };
  return DrawableSize{side(wanted.width, most.width), side(wanted.height, most.height)};
}

// Whether `size` is larger than `most` allows on either side.
inline bool ExceedsDrawableSize(DrawableSize size, DrawableSize most) {
  return (most.width > 0 && size.width > most.width) || (most.height > 0 && size.height > most.height);
}

}  // namespace engine
