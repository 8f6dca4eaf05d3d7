/*
 * Loads a font file whole, picks one face of it and answers measurements and glyph bitmaps from
 * stb_truetype. The constructor either leaves a usable face or throws, so the other methods do no
 * checks of their own. They all turn font units into pixels with the same em scale, which keeps
 * advances, kerning and bitmaps in step. stb_truetype parses in place and keeps a pointer into
 * data_, so those bytes must not move or change while the font lives.
 */
#include "engine/render/text/Font.h"

#include <fstream>
#include <iterator>

// Kept private to this file so another module may build stb_truetype for itself.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine::render {

// Holds the stb type here, so the header can do without stb_truetype.h.
struct Font::Impl {
  stbtt_fontinfo info{};
};

Font::Font(const FontFile& file) : file_(file), impl_(std::make_unique<Impl>()) {
  std::ifstream in(file.path, std::ios::binary);
  if (!in) throw FontError(file.path.string() + ": cannot open the font file");
  // Read in one piece: a Chinese face is megabytes, and reading it a character at a time
  // took a noticeable part of a short run.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // A stream that cannot seek reports -1, and some files report 0. Both take the other branch,
  // which clears the error flags and reads until the end.
  if (size > 0 && in) {
    data_.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(data_.data()), size);
    // Trimmed to what really arrived, in case the read came up short.
    data_.resize(static_cast<std::size_t>(in.gcount()));
  } else {
    in.clear();
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (data_.empty()) throw FontError(file.path.string() + ": the font file is empty");
  const int faces = stbtt_GetNumberOfFonts(data_.data());
  if (faces <= 0) throw FontError(file.path.string() + ": not a TrueType or OpenType font");
  if (file.faceIndex < 0 || file.faceIndex >= faces) {
    throw FontError(file.path.string() + ": face " + std::to_string(file.faceIndex) + " asked for, the file has " +
                    std::to_string(faces));
  }
  const int offset = stbtt_GetFontOffsetForIndex(data_.data(), file.faceIndex);
  if (offset < 0 || stbtt_InitFont(&impl_->info, data_.data(), offset) == 0) {
    throw FontError(file.path.string() + ": the font's tables cannot be read");
  }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

Font::LineMetrics Font::Metrics(float pixelSize) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
  const float s = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
  // stb gives descent as negative below the baseline, hence the sign change: -512 units in an em
  // of 2048 at 16 pixels becomes 4.
  return LineMetrics{static_cast<float>(ascent) * s, -static_cast<float>(descent) * s, static_cast<float>(gap) * s};
}

int Font::GlyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
}

float Font::Advance(int glyph, float pixelSize) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
  return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

float Font::Kerning(int left, int right, float pixelSize) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, left, right)) *
         stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

GlyphBitmap Font::Rasterize(int glyph, float pixelSize) const {
  GlyphBitmap bitmap;
  const float s = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&impl_->info, glyph, s, s, &x0, &y0, &x1, &y1);
  // Blank glyphs have an empty box. The zero width returned here is what GlyphAtlas::Get tests
  // before it looks for room.
  if (x1 <= x0 || y1 <= y0) return bitmap;
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  // The box is relative to the pen on the baseline, y down: corners (1, -12) and (9, 0) give an 8
  // x 12 bitmap with left 1 and top -12.
  bitmap.left = x0;
  bitmap.top = y0;
  bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);
  stbtt_MakeGlyphBitmap(&impl_->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, s, s, glyph);
  return bitmap;
}

}  // namespace engine::render
