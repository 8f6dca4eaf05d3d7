#pragma once
// Lays out UTF-8 text into 2D quads: pixel size, wrapping width, horizontal and vertical
// alignment in a box. Lines break at spaces and between Chinese characters (not before closing
// punctuation such as "，" or "。"), a word longer than the width breaks where it overflows,
// and "\n" always breaks.
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/text/GlyphAtlas.h"

namespace engine::render {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float pixelSize = 24.0f;   // em size, pixels (rounded to whole pixels for the glyphs)
  Color color{1.0f};
  float wrapWidth = 0.0f;    // pixels; 0: no wrapping
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  float lineSpacing = 1.0f;  // multiple of the font's line height
  PixelRect clip;            // passed to every quad (empty: none)
};

struct TextLine {
  int firstChar = 0;       // index of the line's first character (code point) in the text
  int charCount = 0;       // characters on the line, trailing spaces included, "\n" not
  int firstQuad = 0;
  int quadCount = 0;
  float width = 0.0f;      // pixels, without trailing spaces
  float baseline = 0.0f;   // pixels, y of the baseline in the same frame as the quads
};

struct TextLayout {
  std::vector<Quad2D> quads;     // one per visible glyph, in reading order
  std::vector<TextLine> lines;
  Vec2 size{0.0f};               // width of the widest line, height of all lines, pixels
  std::uint32_t atlasGeneration = 0;  // lay out again when the atlas's generation differs
};

// Lays out `text` in a box at `boxTopLeft` (pixels, y down). The lines align inside the box's
// width (or the wrapping width when the box has none, or else the widest line) and, when the
// box has a height, vertically inside it. Uploads new glyphs to the atlas texture.
TextLayout LayoutText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style,
                      Vec2 boxTopLeft = Vec2(0.0f), Vec2 boxSize = Vec2(0.0f));

// Only the size the text would take (no quads, no atlas upload).
Vec2 MeasureText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style);

}  // namespace engine::render
