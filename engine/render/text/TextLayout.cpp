#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/text/Utf8.h"

namespace engine::render {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces: a line may break between any two of their characters.
bool IsBreakAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, kana, ideographs, CJK punctuation
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographs
}

// Punctuation that must not begin a line, and that must not end one.
bool NoLineStart(char32_t c) {
  constexpr std::u32string_view closing = U"，。、；：？！）》」』】〕〉”’…·%,.;:?!)]}";
  return closing.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
  constexpr std::u32string_view opening = U"（《「『【〔〈“‘([{";
  return opening.find(c) != std::u32string_view::npos;
}

bool CanBreakBefore(const std::vector<char32_t>& cps, std::size_t i) {
  const char32_t prev = cps[i - 1], cur = cps[i];
  if (NoLineStart(cur) || NoLineEnd(prev)) return false;
  if (IsSpace(prev) && !IsSpace(cur)) return true;
  return IsBreakAnywhere(cur) || IsBreakAnywhere(prev);
}

struct Measured {
  std::vector<char32_t> cps;
  std::vector<Glyph> glyphs;     // copies: the atlas may start over while we go
  std::vector<float> advances;   // with kerning to the next character
  std::vector<std::pair<std::size_t, std::size_t>> lines;  // [begin, end) per line
  std::vector<float> widths;
  float ascent = 0.0f, lineHeight = 0.0f;
};

Measured Measure(GlyphAtlas& atlas, std::string_view text, const TextStyle& style) {
  Measured m;
  m.cps = DecodeUtf8(text);
  const int px = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
  const Font::LineMetrics metrics = atlas.GetFont().Metrics(static_cast<float>(px));
  m.ascent = metrics.ascent;
  m.lineHeight = (metrics.ascent + metrics.descent + metrics.lineGap) * style.lineSpacing;
  const std::size_t n = m.cps.size();
  m.glyphs.resize(n);
  m.advances.assign(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = m.cps[i];
    if (c == U'\n' || (c < 0x20 && c != U'\t')) continue;  // controls take no room
    m.glyphs[i] = atlas.Get(c == U'\t' ? U' ' : c, px);
    m.advances[i] = m.glyphs[i].advance;
    if (i > 0 && m.glyphs[i - 1].glyphIndex != 0 && m.glyphs[i].glyphIndex != 0) {
      m.advances[i - 1] += atlas.GetFont().Kerning(m.glyphs[i - 1].glyphIndex, m.glyphs[i].glyphIndex, static_cast<float>(px));
    }
  }

  // Greedy line filling; every line takes at least one character, so this always ends.
  const float wrap = style.wrapWidth;
  std::size_t start = 0;
  while (true) {
    float width = 0.0f;
    std::size_t lastBreak = 0, end = n, next = n;
    for (std::size_t i = start; i < n; ++i) {
      if (m.cps[i] == U'\n') {
        end = i;
        next = i + 1;
        break;
      }
      if (i > start && CanBreakBefore(m.cps, i)) lastBreak = i;
      if (wrap > 0.0f && i > start && !IsSpace(m.cps[i]) && width + m.advances[i] > wrap + 0.01f) {
        end = lastBreak > start ? lastBreak : i;
        next = end;
        while (next < n && IsSpace(m.cps[next])) ++next;  // a wrapped line starts at its word
        break;
      }
      width += m.advances[i];
    }
    std::size_t visibleEnd = end;
    while (visibleEnd > start && IsSpace(m.cps[visibleEnd - 1])) --visibleEnd;
    float visible = 0.0f;
    for (std::size_t i = start; i < visibleEnd; ++i) visible += m.advances[i];
    m.lines.emplace_back(start, end);
    m.widths.push_back(visible);
    if (next >= n) {
      // A final "\n" opens one more, empty line.
      if (next == n && end < n && m.cps[end] == U'\n') {
        m.lines.emplace_back(n, n);
        m.widths.push_back(0.0f);
      }
      break;
    }
    start = next;
  }
  return m;
}

Vec2 SizeOf(const Measured& m) {
  float widest = 0.0f;
  for (float w : m.widths) widest = std::max(widest, w);
  return Vec2(widest, m.lineHeight * static_cast<float>(m.lines.size()));
}

}  // namespace

Vec2 MeasureText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style) {
  return SizeOf(Measure(atlas, text, style));
}

TextLayout LayoutText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style, Vec2 boxTopLeft, Vec2 boxSize) {
  const std::uint32_t before = atlas.Generation();
  Measured m = Measure(atlas, text, style);
  if (atlas.Generation() != before) {
    // The atlas started over part way, dropping the places of the first glyphs: once more,
    // now that it has room.
    const std::uint32_t restarted = atlas.Generation();
    m = Measure(atlas, text, style);
    if (atlas.Generation() != restarted) Log::Warning("text layout: the text needs more glyphs than the atlas holds");
  }
  TextLayout layout;
  layout.size = SizeOf(m);
  layout.atlasGeneration = atlas.Generation();
  const float alignWidth = boxSize.x > 0.0f ? boxSize.x : style.wrapWidth > 0.0f ? style.wrapWidth : layout.size.x;
  float top = boxTopLeft.y;
  if (boxSize.y > 0.0f && style.verticalAlign == TextVerticalAlign::Middle) top += (boxSize.y - layout.size.y) * 0.5f;
  if (boxSize.y > 0.0f && style.verticalAlign == TextVerticalAlign::Bottom) top += boxSize.y - layout.size.y;
  const float inverseSize = 1.0f / static_cast<float>(atlas.Size());

  for (std::size_t l = 0; l < m.lines.size(); ++l) {
    const auto [begin, end] = m.lines[l];
    float x = boxTopLeft.x;
    if (style.align == TextAlign::Center) x += (alignWidth - m.widths[l]) * 0.5f;
    if (style.align == TextAlign::Right) x += alignWidth - m.widths[l];
    TextLine line;
    line.firstChar = static_cast<int>(begin);
    line.charCount = static_cast<int>(end - begin);
    line.firstQuad = static_cast<int>(layout.quads.size());
    line.width = m.widths[l];
    line.baseline = std::round(top + m.ascent + m.lineHeight * static_cast<float>(l));
    for (std::size_t i = begin; i < end; ++i) {
      const Glyph& g = m.glyphs[i];
      if (!g.rect.Empty()) {
        // Whole pixels, so glyphs land on the atlas texels one to one and stay sharp.
        const Vec2 at(std::round(x + g.offset.x), line.baseline + g.offset.y);
        const Vec2 uv0 = Vec2(static_cast<float>(g.rect.x), static_cast<float>(g.rect.y)) * inverseSize;
        const Vec2 uv1 = Vec2(static_cast<float>(g.rect.x + g.rect.width), static_cast<float>(g.rect.y + g.rect.height)) * inverseSize;
        Quad2D quad = Quad2D::Rect(at, Vec2(static_cast<float>(g.rect.width), static_cast<float>(g.rect.height)),
                                   style.color, atlas.Texture(), uv0, uv1);
        quad.clip = style.clip;
        layout.quads.push_back(quad);
      }
      x += m.advances[i];
    }
    line.quadCount = static_cast<int>(layout.quads.size()) - line.firstQuad;
    layout.lines.push_back(line);
  }
  atlas.Upload();
  return layout;
}

}  // namespace engine::render
