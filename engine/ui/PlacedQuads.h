#pragma once
// The quads a graphic drew last and where it drew them: the same drawing through the same
// matrix, rectangle, colour, opacity, clip and texture gives the same quads, so a graphic whose
// drawing did not change copies these instead of making them again.
#include <vector>

#include "engine/ui/SameBits.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

class PlacedQuads {
 public:
  // Whether the kept quads were drawn through that context in that colour from that texture.
  bool DrawnAs(const UiDrawContext& ctx, render::Color color, render::TextureId texture) const {
    return valid_ && SameBits(world_, ctx.world) && SameBits(rect_, ctx.rect) && SameBits(targetHeight_, ctx.targetHeight) &&
           SameBits(color_, color) && SameBits(alpha_, ctx.alpha) && clip_ == ctx.clip && texture_ == texture;
  }
  // Empties the kept quads for a new drawing through that context, in that colour from that
  // texture, and returns where to draw it (it inherits the context's opacity and clip).
  UiDrawContext Redraw(const UiDrawContext& ctx, render::Color color, render::TextureId texture) {
    quads_.clear();
    valid_ = true;
    world_ = ctx.world;
    rect_ = ctx.rect;
    targetHeight_ = ctx.targetHeight;
    color_ = color;
    alpha_ = ctx.alpha;
    clip_ = ctx.clip;
    texture_ = texture;
    return UiDrawContext{ctx.graphics, quads_, ctx.targetHeight, ctx.world, ctx.rect, ctx.alpha, ctx.clip};
  }
  // Hands the kept quads to the frame.
  void CopyTo(UiDrawContext& ctx) const { ctx.quads.insert(ctx.quads.end(), quads_.begin(), quads_.end()); }
  void Forget() { valid_ = false; }

 private:
  bool valid_ = false;
  Mat4 world_{0.0f};
  UiRect rect_;
  float targetHeight_ = 0.0f;
  render::Color color_{0.0f};
  float alpha_ = 0.0f;
  render::PixelRect clip_;
  render::TextureId texture_;
  std::vector<render::Quad2D> quads_;
};

}  // namespace engine::ui
