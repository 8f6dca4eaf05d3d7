#pragma once
// An "atlas" asset decoded: the sprite sheet's pixels (RGBA8, rows top-down) and its named
// rectangles. The rectangle list is {"sprites": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4}]}
// in sheet pixels, origin at the top left. The UI uploads the pixels when it first draws one
// of the sprites; the atlas itself knows nothing of the renderer.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::assets {

struct SpriteRect {
  int x = 0;  // pixels from the sheet's left edge
  int y = 0;  // pixels from the sheet's top edge
  int width = 0;
  int height = 0;
};

class SpriteAtlas;

// One named image of an atlas; keeps its atlas alive.
struct Sprite {
  std::shared_ptr<const SpriteAtlas> atlas;
  std::string name;
  SpriteRect rect;
};

class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
 public:
  // Largest sheet side accepted, in pixels (a bigger header is refused before allocating).
  static constexpr int kMaxSide = 8192;

  // Decodes the packed asset (AtlasAsset layout). Throws AssetError naming `name` when the
  // sheet is not a PNG, the list is malformed, a name repeats or a rectangle leaves the sheet.
  static std::shared_ptr<SpriteAtlas> Decode(const std::string& name, std::span<const std::uint8_t> packed);
  // From pixels and rectangles already in memory (tests, generated atlases); same checks.
  static std::shared_ptr<SpriteAtlas> FromPixels(const std::string& name, int width, int height,
                                                 std::vector<std::uint8_t> rgba,
                                                 const std::vector<std::pair<std::string, SpriteRect>>& rects);

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const std::uint8_t> Pixels() const { return rgba_; }

  std::size_t SpriteCount() const { return rects_.size(); }
  std::optional<SpriteRect> Find(const std::string& spriteName) const;
  // The named sprite, or null when the atlas has none of that name.
  std::shared_ptr<const Sprite> GetSprite(const std::string& spriteName) const;
  // The RGBA pixel at (x, y) of the sheet.
  std::uint32_t PixelAt(int x, int y) const;

 private:
  SpriteAtlas() = default;

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
  std::unordered_map<std::string, SpriteRect> rects_;
};

}  // namespace engine::assets
