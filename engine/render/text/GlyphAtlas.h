#pragma once
// Rasterised glyphs of one font, cached by character and pixel size in one RGBA texture
// (white, with the glyph's coverage as alpha) so text tints with the quad colour.
// When the atlas fills up it starts over, larger up to 4096 pixels a side; Generation() then
// changes, and text laid out before must be laid out again.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/text/Font.h"

namespace engine::render {

struct Glyph {
  PixelRect rect;          // in the atlas; empty for blank glyphs
  Vec2 offset{0.0f};       // from the pen on the baseline to the bitmap's top-left, pixels
  float advance = 0.0f;    // pixels
  int glyphIndex = 0;      // the font's glyph (for kerning)
};

class GlyphAtlas {
 public:
  // The atlas keeps references to both; they must outlive it.
  GlyphAtlas(Renderer& renderer, const Font& font, int initialSize = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph of a character at a whole pixel size, rasterised on first use.
  const Glyph& Get(char32_t codepoint, int pixelSize);
  // Sends glyphs rasterised since the last call to the texture.
  void Upload();

  const Font& GetFont() const { return font_; }
  TextureId Texture() const { return texture_; }
  int Size() const { return size_; }
  std::uint32_t Generation() const { return generation_; }
  std::size_t GlyphCount() const { return glyphs_.size(); }

 private:
  bool Place(int width, int height, PixelRect& out);
  void Restart(int size);

  Renderer& renderer_;
  const Font& font_;
  int size_;
  TextureId texture_;
  std::uint32_t generation_ = 0;
  std::vector<std::uint8_t> pixels_;  // RGBA, size_ x size_
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  // Shelf packing: rows of glyphs, each as tall as its tallest glyph.
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  PixelRect dirty_;
};

}  // namespace engine::render
