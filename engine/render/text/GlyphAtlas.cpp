/*
 * Rasterises glyphs on first use, packs them into a square texture and remembers where each one
 * lies. Get writes only to the copy in pixels_ and widens dirty_; Upload then sends the changed
 * rows, so it has to run after the Get calls and before the quads are drawn. When no room is left,
 * the atlas starts over empty and generation_ goes up, which tells holders of earlier rectangles
 * that those no longer apply.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

constexpr int kMaxAtlasSize = 4096;  // pixels a side
constexpr int kPadding = 1;          // empty pixels around each glyph, so linear filtering stays inside

}  // namespace

// The renderer and the font are kept by reference and must outlive the atlas; the destructor still
// calls the renderer.
GlyphAtlas::GlyphAtlas(Renderer& renderer, const Font& font, int initialSize)
    : renderer_(renderer), font_(font), size_(std::clamp(initialSize, 64, kMaxAtlasSize)) {
  Restart(size_);
}

GlyphAtlas::~GlyphAtlas() {
  if (texture_) renderer_.DestroyTexture(texture_);
}

void GlyphAtlas::Restart(int size) {
  if (texture_) renderer_.DestroyTexture(texture_);
  size_ = size;
  pixels_.assign(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_) * 4u, 0);
  // Colour is white everywhere and coverage goes into alpha alone, so blending at a glyph's edge
  // does not pull in a dark fringe.
  for (std::size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
  texture_ = renderer_.CreateTexture(size_, size_, pixels_, TextureFilter::Linear);
  // The cached rectangles belong to the old texture, so they go with it. The new texture was
  // created from pixels_, which leaves nothing dirty.
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  dirty_ = PixelRect{};
  ++generation_;
}

// Fills shelves from left to right and opens a new one below when a row is full. In a 64 pixel
// atlas, 20 x 20 glyphs take 21 pixels each and start at x 0, 21 and 42; the fourth would end at
// 84, so it goes to x 0, y 21. `out` is written only on success and leaves out the padding.
bool GlyphAtlas::Place(int width, int height, PixelRect& out) {
  const int w = width + kPadding, h = height + kPadding;
  if (w > size_ || h > size_) return false;
  if (shelfX_ + w > size_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > size_) return false;
  out = PixelRect{shelfX_, shelfY_, width, height};
  shelfX_ += w;
  // A shelf is as tall as its tallest glyph, so the next one starts clear of them all.
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

const Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  // Size in the upper half, character in the lower, so no two pairs collide: 'A' (0x41) at 16
  // pixels gives 0x1000000041.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  Glyph glyph;
  glyph.glyphIndex = font_.GlyphIndex(codepoint);
  const float px = static_cast<float>(pixelSize);
  glyph.advance = font_.Advance(glyph.glyphIndex, px);
  GlyphBitmap bitmap = font_.Rasterize(glyph.glyphIndex, px);
  // Blank glyphs take no room but are still cached below for their advance.
  if (bitmap.width > 0) {
    PixelRect rect;
    if (!Place(bitmap.width, bitmap.height, rect)) {
      // A 512 atlas restarts at 1024. One already at the limit restarts at the same size, just
      // emptied.
      const int grown = std::min(size_ * 2, kMaxAtlasSize);
      Log::Info("glyph atlas: full at " + std::to_string(size_) + " pixels, starting over at " + std::to_string(grown));
      Restart(grown);
      if (!Place(bitmap.width, bitmap.height, rect)) {
        throw RenderError("glyph atlas: a glyph of " + std::to_string(pixelSize) + " pixels does not fit");
      }
    }
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const std::size_t at = (static_cast<std::size_t>(rect.y + y) * static_cast<std::size_t>(size_) +
                                static_cast<std::size_t>(rect.x + x)) * 4u;
        pixels_[at + 3] = bitmap.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                                          static_cast<std::size_t>(x)];
      }
    }
    glyph.rect = rect;
    glyph.offset = Vec2(static_cast<float>(bitmap.left), static_cast<float>(bitmap.top));
    if (dirty_.Empty()) {
      dirty_ = rect;
    } else {
      // Grows dirty_ to the box around both: 20 x 20 at (0, 0) joined with 10 x 30 at (21, 0)
      // becomes 31 x 30 at (0, 0).
      const int x0 = std::min(dirty_.x, rect.x), y0 = std::min(dirty_.y, rect.y);
      const int x1 = std::max(dirty_.x + dirty_.width, rect.x + rect.width);
      const int y1 = std::max(dirty_.y + dirty_.height, rect.y + rect.height);
      dirty_ = PixelRect{x0, y0, x1 - x0, y1 - y0};
    }
  }
  // The reference points into the cache, so a later Get that restarts the atlas ends its life.
  // Copy what must last longer.
  return glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::Upload() {
  if (dirty_.Empty()) return;
  // Whole rows of the dirty band: one contiguous copy, and rarely much wider than needed.
  const PixelRect band{0, dirty_.y, size_, dirty_.height};
  const std::size_t row = static_cast<std::size_t>(size_) * 4u;
  // In a 512 atlas a row is 2048 bytes, so a band at y 21 starts at byte 43008.
  const auto first = pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(band.y) * row);
  renderer_.UpdateTexture(texture_, band,
                          std::span<const std::uint8_t>(&*first, row * static_cast<std::size_t>(band.height)));
  dirty_ = PixelRect{};
}

}  // namespace engine::render
