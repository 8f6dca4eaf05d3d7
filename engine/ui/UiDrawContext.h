#pragma once
// What a graphic gets while the canvas builds its quads: where its rectangle is on the target,
// the opacity and clipping it inherits, and the sink for its quads.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class UiGraphics;

struct UiDrawContext {
  UiGraphics& graphics;
  std::vector<render::Quad2D>& quads;
  float targetHeight = 0.0f;   // pixels; the canvas is y up, the target y down
  Mat4 world{1.0f};            // the graphic's own units to screen pixels (y up)
  UiRect rect;                 // the graphic's rectangle in its own units
  float alpha = 1.0f;          // inherited from canvas groups
  render::PixelRect clip;      // inherited from masks (empty: none)

  // A point of the graphic's own units on the target (pixels, y down).
  Vec2 ToTarget(Vec2 local) const {
    const Vec4 w = world * Vec4(local, 0.0f, 1.0f);
    return Vec2(w.x, targetHeight - w.y);
  }
  // Target pixels per unit of the graphic (the length of its x axis on screen).
  float PixelsPerUnit() const { return glm::length(Vec2(world[0])); }

  // Adds a quad with the inherited opacity and clipping.
  void Add(render::Quad2D quad) {
    quad.color.a *= alpha;
    quad.clip = clip;
    quads.push_back(quad);
  }
};

}  // namespace engine::ui
