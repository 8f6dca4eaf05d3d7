#pragma once
// An axis-aligned rectangle in a UI object's own units (canvas units), y up: `position` is its
// lower-left corner. Local rectangles of rect transforms are measured from their pivot.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

struct UiRect {
  Vec2 position{0.0f};  // lower-left corner
  Vec2 size{0.0f};      // width and height

  float xMin() const { return position.x; }
  float yMin() const { return position.y; }
  float xMax() const { return position.x + size.x; }
  float yMax() const { return position.y + size.y; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  Vec2 min() const { return position; }
  Vec2 max() const { return position + size; }
  Vec2 center() const { return position + size * 0.5f; }

  // Edges included, so a point on the border of two touching rectangles hits both.
  bool Contains(Vec2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }

  static UiRect MinMax(Vec2 min, Vec2 max) { return UiRect{min, max - min}; }
  bool operator==(const UiRect&) const = default;
};

// Intersection of two rectangles; an empty result has zero size at the overlap's corner.
inline UiRect Intersect(const UiRect& a, const UiRect& b) {
  const Vec2 lo = glm::max(a.min(), b.min());
  const Vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
  return UiRect::MinMax(lo, hi);
}

}  // namespace engine::ui
