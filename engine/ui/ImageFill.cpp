#include "engine/ui/ImageFill.h"
#include "engine/ui/NamedEnumCodec.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Top-left, top-right, bottom-right, bottom-left of a box inside the unit square (y up).
FillPiece Box(float x0, float y0, float x1, float y1) {
  return {Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0), Vec2(x0, y0)};
}

Vec2 OriginDirection(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Left: return Vec2(-1.0f, 0.0f);
    case FillOrigin::Right: return Vec2(1.0f, 0.0f);
    case FillOrigin::Bottom: return Vec2(0.0f, -1.0f);
    case FillOrigin::Top: return Vec2(0.0f, 1.0f);
  }
  return Vec2(0.0f, 1.0f);
}

// Where a ray from the centre at `degrees` from the origin direction leaves the square.
Vec2 EdgePoint(Vec2 start, float degrees, bool clockwise) {
  const float a = glm::radians(clockwise ? degrees : -degrees);
  const float c = std::cos(a), s = std::sin(a);
  const Vec2 d(start.x * c + start.y * s, -start.x * s + start.y * c);
  const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return Vec2(0.5f) + d * reach;
}

}  // namespace

std::vector<FillPiece> FillPieces(FillMethod method, FillOrigin origin, float amount, bool clockwise) {
  std::vector<FillPiece> out;
  const float f = std::clamp(amount, 0.0f, 1.0f);
  if (f <= 0.0f) return out;
  switch (method) {
    case FillMethod::Horizontal:
      out.push_back(origin == FillOrigin::Right ? Box(1.0f - f, 0.0f, 1.0f, 1.0f) : Box(0.0f, 0.0f, f, 1.0f));
      return out;
    case FillMethod::Vertical:
      out.push_back(origin == FillOrigin::Top ? Box(0.0f, 1.0f - f, 1.0f, 1.0f) : Box(0.0f, 0.0f, 1.0f, f));
      return out;
    case FillMethod::Radial360: {
      if (f >= 1.0f) {
        out.push_back(Box(0.0f, 0.0f, 1.0f, 1.0f));
        return out;
      }
      // Each quarter of the sweep covers one quadrant: from an edge's middle, past a corner,
      // to the next edge's middle.
      const Vec2 start = OriginDirection(origin);
      const float sweep = f * 360.0f;
      for (int q = 0; q < 4; ++q) {
        const float a0 = 90.0f * static_cast<float>(q);
        const float s = std::min(sweep - a0, 90.0f);
        if (s <= 0.0f) break;
        const Vec2 c(0.5f);
        const Vec2 p0 = EdgePoint(start, a0, clockwise);
        const Vec2 p1 = EdgePoint(start, a0 + s, clockwise);
        if (s > 45.0f) out.push_back({c, p0, EdgePoint(start, a0 + 45.0f, clockwise), p1});
        else out.push_back({c, p0, p1, p1});
      }
      return out;
    }
  }
  return out;
}

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC_DEFINITION(engine::ui::ImageType)
UI_NAMED_ENUM_CODEC_DEFINITION(engine::ui::FillMethod)
UI_NAMED_ENUM_CODEC_DEFINITION(engine::ui::FillOrigin)
