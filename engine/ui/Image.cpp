/*
 * Draws an image as textured quads. A texture set directly wins over the sprite, which is looked
 * up by atlas and name. Populate rebuilds its quads only when the drawing state or the fill shape
 * has changed, then copies the kept ones to the context.
 */
#include "engine/ui/Image.h"

#include <span>

#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/UiGraphics.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

SpritePtr Image::sprite() {
  // A null result is kept too, so a failed lookup is not repeated until atlas or spriteName
  // changes.
  if (!resolved_ || resolvedAtlas_ != atlas || resolvedName_ != spriteName) {
    resolved_ = true;
    resolvedAtlas_ = atlas;
    resolvedName_ = spriteName;
    sprite_ = spriteName.empty() ? nullptr : UiService::Get().ResolveSprite(atlas, spriteName);
  }
  return sprite_;
}

void Image::SetSprite(SpritePtr sprite) {
  sprite_ = std::move(sprite);
  atlas = sprite_ ? sprite_->sheet->name() : std::string();
  spriteName = sprite_ ? sprite_->name : std::string();
  // Marks the names just written as resolved, so sprite() returns this very sprite instead of
  // looking it up.
  resolved_ = true;
  resolvedAtlas_ = atlas;
  resolvedName_ = spriteName;
}

void Image::SetTexture(render::TextureId texture, Vec2 uv0, Vec2 uv1) {
  texture_ = texture;
  textureUv0_ = uv0;
  textureUv1_ = uv1;
}

void Image::Populate(UiDrawContext& ctx) {
  const render::Color c = DrawColor();
  if (c.a * ctx.alpha <= 0.0f) return;
  const SpritePtr s = texture_ ? nullptr : sprite();
  render::TextureId texture;
  Vec2 uv0(0.0f), uv1(1.0f);  // the texture's top-left and bottom-right
  if (texture_) {
    texture = texture_;
    uv0 = textureUv0_;
    uv1 = textureUv1_;
  } else if (s) {
    texture = ctx.graphics.TextureFor(*s->sheet);
    const Vec2 sheet(static_cast<float>(s->sheet->width()), static_cast<float>(s->sheet->height()));
    // A sprite at x 64, 32 wide, on a sheet 256 wide spans u 0.25 to 0.375.
    uv0 = Vec2(static_cast<float>(s->rect.x), static_cast<float>(s->rect.y)) / sheet;
    uv1 = Vec2(static_cast<float>(s->rect.x + s->rect.width), static_cast<float>(s->rect.y + s->rect.height)) / sheet;
  }
  // The quads are kept while they and the pieces they cut stay the same.
  const FillShape shape{uv0, uv1, type, fillMethod, fillOrigin, fillAmount, fillClockwise};
  // The shape is compared separately, because a fill amount can change while colour and texture
  // stay the same.
  if (!placed_.DrawnAs(ctx, c, texture) || !(shape_ == shape)) {
    shape_ = shape;
    UiDrawContext into = placed_.Redraw(ctx, c, texture);
    static const FillPiece kWhole{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    std::vector<FillPiece> filled;
    if (type == ImageType::Filled) filled = FillPieces(fillMethod, fillOrigin, fillAmount, fillClockwise);
    const std::span<const FillPiece> pieces = type == ImageType::Filled ? std::span<const FillPiece>(filled)
                                                                        : std::span<const FillPiece>(&kWhole, 1);
    for (const FillPiece& piece : pieces) {
      render::Quad2D q;
      for (int i = 0; i < 4; ++i) {
        const Vec2 pt = piece[i];
        q.corners[i] = into.ToTarget(ctx.rect.position + pt * ctx.rect.size);
        // Piece points have y up and the texture has y down, so v is flipped: point (0, 1), the
        // top left, gets uv0.
        q.uvs[i] = Vec2(uv0.x + pt.x * (uv1.x - uv0.x), uv1.y - pt.y * (uv1.y - uv0.y));
      }
      q.color = c;
      q.texture = texture;
      into.Add(q);
    }
  }
  placed_.CopyTo(ctx);
}

void Image::Reflect(TypeBuilder<Image>& t) { ReflectImage(t); }

}  // namespace engine::ui
