#pragma once
// A text in its rectangle: UTF-8, a font size in canvas units, colour, alignment and wrapping
// at the rectangle's width, with Chinese line breaking (see render/text/TextLayout.h). Glyphs
// are rasterised at the size the text has on screen, so scaled canvases stay sharp.
#include <string>
#include <vector>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PlacedQuads.h"
#include "engine/ui/UiEnumCodec.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
inline std::span<const std::string_view> UiEnumNames(HorizontalAlign) {
  static constexpr std::string_view names[] = {"Left", "Center", "Right"};
  return names;
}
inline std::span<const std::string_view> UiEnumNames(VerticalAlign) {
  static constexpr std::string_view names[] = {"Top", "Middle", "Bottom"};
  return names;
}

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC(engine::ui::HorizontalAlign)
UI_NAMED_ENUM_CODEC(engine::ui::VerticalAlign)

namespace engine::ui {

class Text : public Graphic {
 public:
  std::string text;                                  // UTF-8
  float fontSize = 24.0f;                            // canvas units
  HorizontalAlign alignment = HorizontalAlign::Left;
  VerticalAlign verticalAlignment = VerticalAlign::Top;
  bool wrap = true;                                  // break lines at the rectangle's width
  float lineSpacing = 1.0f;                          // multiple of the font's line height

  const char* TypeName() const override { return "Text"; }
  static void Reflect(TypeBuilder<Text>& t);

  void Populate(UiDrawContext& ctx) override;

  // The layout of the last drawing, in target pixels measured from the rectangle's top-left
  // corner (lines, characters per line, size); empty before the first drawing.
  const render::TextLayout& lastLayout() const { return layout_; }
  // The size of the last layout in canvas units.
  Vec2 preferredSize() const { return layout_.size / (pixelsPerUnit_ > 0.0f ? pixelsPerUnit_ : 1.0f); }

 protected:
  template <class T>
  static void ReflectText(TypeBuilder<T>& t) {
    ReflectGraphic(t);
    t.Field("text", static_cast<std::string T::*>(&Text::text))
        .Field("fontSize", static_cast<float T::*>(&Text::fontSize))
        .Field("alignment", static_cast<HorizontalAlign T::*>(&Text::alignment))
        .Field("verticalAlignment", static_cast<VerticalAlign T::*>(&Text::verticalAlignment))
        .Field("wrap", static_cast<bool T::*>(&Text::wrap))
        .Field("lineSpacing", static_cast<float T::*>(&Text::lineSpacing));
  }

 private:
  // What the cached layout was made for.
  struct Key {
    std::string text;
    float pixelSize = 0.0f;
    Vec2 box{0.0f};
    bool wrap = false;
    HorizontalAlign align{};
    VerticalAlign valign{};
    float lineSpacing = 0.0f;
    std::uint32_t atlasGeneration = 0;
    const void* atlas = nullptr;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  render::TextLayout layout_;
  float pixelsPerUnit_ = 1.0f;
  // The quads last drawn, kept while the layout stands and they are drawn the same way.
  PlacedQuads placed_;
};

}  // namespace engine::ui
