#pragma once
// A TrueType/OpenType face read into memory and rasterised with stb_truetype. Sizes are the
// em size in pixels, as UI font sizes usually are.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/text/FontLocator.h"

namespace engine::render {

struct GlyphBitmap {
  int width = 0;                      // pixels; 0 for blank glyphs (space)
  int height = 0;
  int left = 0;                       // from the pen to the bitmap's left edge, pixels
  int top = 0;                        // from the baseline to the bitmap's top edge, pixels (negative: above)
  std::vector<std::uint8_t> coverage; // width * height, rows top-down, 0 to 255
};

class Font {
 public:
  // Throws FontError naming the file when it cannot be read or holds no usable face.
  explicit Font(const FontFile& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontFile& File() const { return file_; }

  struct LineMetrics {
    float ascent;   // pixels above the baseline
    float descent;  // pixels below the baseline (positive)
    float lineGap;  // extra pixels between lines
  };
  LineMetrics Metrics(float pixelSize) const;

  // The face's glyph for a character; 0 (the "missing" box) when it has none.
  int GlyphIndex(char32_t codepoint) const;
  float Advance(int glyph, float pixelSize) const;
  float Kerning(int left, int right, float pixelSize) const;
  GlyphBitmap Rasterize(int glyph, float pixelSize) const;

 private:
  struct Impl;
  FontFile file_;
  std::vector<unsigned char> data_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
