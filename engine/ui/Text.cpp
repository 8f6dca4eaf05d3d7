/*
 * Draws a string as glyph quads through two caches. Populate first reuses or rebuilds the layout,
 * which is in target pixels and keyed by text, size, box, alignment, spacing and atlas. It then
 * reuses or rebuilds the placed quads, which also depend on transform, colour, opacity and clip.
 * Colour enters only in that second stage, so a colour change needs no new layout.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/NamedEnumCodec.h"
#include "engine/ui/UiGraphics.h"

namespace engine::ui {

void Text::Populate(UiDrawContext& ctx) {
  const render::Color c = DrawColor();
  // Leaving here keeps the old layout, so lastLayout and preferredSize go on describing the last
  // text laid out.
  if (text.empty() || c.a * ctx.alpha <= 0.0f) return;
  render::GlyphAtlas* atlas = ctx.graphics.Glyphs();
  if (!atlas) return;
  const float ppu = ctx.PixelsPerUnit();
  // Written as a negated comparison so that NaN is refused along with zero; the division by ppu
  // below relies on this.
  if (!(ppu > 0.0f) || !std::isfinite(ppu)) return;
  pixelsPerUnit_ = ppu;

  // Compared in place: making a key copies the text.
  const float pixelSize = fontSize * ppu;
  const Vec2 box = ctx.rect.size * ppu;
  const bool same = key_.text == text && key_.pixelSize == pixelSize && key_.box == box && key_.wrap == wrap &&
                    key_.align == alignment && key_.valign == verticalAlignment && key_.lineSpacing == lineSpacing &&
                    key_.atlasGeneration == atlas->Generation() && key_.atlas == atlas;
  // The layout carries its own generation: if the atlas moved on while it was being made, the key
  // matches but the layout does not, and the text is laid out again.
  if (!same || layout_.atlasGeneration != atlas->Generation()) {
    Key key{text, pixelSize, box, wrap, alignment, verticalAlignment, lineSpacing, atlas->Generation(), atlas};
    render::TextStyle style;
    style.pixelSize = key.pixelSize;
    style.color = render::Color(1.0f);
    style.wrapWidth = wrap ? key.box.x : 0.0f;
    style.align = alignment == HorizontalAlign::Left     ? render::TextAlign::Left
                  : alignment == HorizontalAlign::Center ? render::TextAlign::Center
                                                         : render::TextAlign::Right;
    style.verticalAlign = verticalAlignment == VerticalAlign::Top      ? render::TextVerticalAlign::Top
                          : verticalAlignment == VerticalAlign::Middle ? render::TextVerticalAlign::Middle
                                                                       : render::TextVerticalAlign::Bottom;
    style.lineSpacing = lineSpacing;
    layout_ = render::LayoutText(*atlas, text, style, Vec2(0.0f), key.box);
    key.atlasGeneration = atlas->Generation();
    key_ = std::move(key);
    // DrawnAs is not given the text or the layout, so without this the quads of the old string
    // could be copied again.
    placed_.Forget();
  }
  // The same layout drawn through the same matrix, rectangle, colour, opacity and clip gives
  // the same quads: they are kept and copied. The layout is in pixels from the rectangle's
  // top-left corner, y down; it is placed through the object's transform.
  const render::TextureId texture = atlas->Texture();
  if (!placed_.DrawnAs(ctx, c, texture)) {
    UiDrawContext into = placed_.Redraw(ctx, c, texture);
    const Vec2 topLeft(ctx.rect.xMin(), ctx.rect.yMax());
    for (render::Quad2D q : layout_.quads) {
      // Flips y and turns pixels back into the graphic's units: at ppu 2, corner (10, 6) lands at
      // topLeft + (5, -3) before the transform.
      for (Vec2& corner : q.corners) corner = into.ToTarget(topLeft + Vec2(corner.x, -corner.y) / ppu);
      q.color = c;
      q.texture = texture;
      into.Add(q);
    }
  }
  placed_.CopyTo(ctx);
}

void Text::Reflect(TypeBuilder<Text>& t) { ReflectText(t); }

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC_DEFINITION(engine::ui::HorizontalAlign)
UI_NAMED_ENUM_CODEC_DEFINITION(engine::ui::VerticalAlign)
