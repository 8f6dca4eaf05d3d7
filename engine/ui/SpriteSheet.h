#pragma once
// A sprite atlas: one RGBA image (rows top-down) holding named rectangles. The UI uploads it
// to the renderer once, the first time one of its sprites is drawn, and again only when its
// pixels are replaced. Pictures drawn at run time (a colour wheel) are sheets too.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/RenderTypes.h"

namespace engine::ui {

class SpriteSheet;

// One named image of a sheet; keeps its sheet alive.
struct Sprite {
  std::shared_ptr<const SpriteSheet> sheet;
  std::string name;
  render::PixelRect rect;  // in sheet pixels from the top-left corner
};
using SpritePtr = std::shared_ptr<const Sprite>;

class SpriteSheet : public std::enable_shared_from_this<SpriteSheet> {
 public:
  static constexpr int kMaxSide = 8192;  // pixels
  using Rects = std::vector<std::pair<std::string, render::PixelRect>>;

  // From pixels in memory (width * height * 4 bytes, rows top-down). Throws UiError naming
  // the sheet for a bad size, a repeated name or a rectangle outside the sheet.
  static std::shared_ptr<SpriteSheet> FromPixels(std::string name, int width, int height,
                                                 std::vector<std::uint8_t> rgba, const Rects& rects = {});
  // From a PNG and its rectangle list {"sprites": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4}]}.
  static std::shared_ptr<SpriteSheet> FromPng(std::string name, std::span<const std::uint8_t> png,
                                              const nlohmann::json& rectList);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::span<const std::uint8_t> pixels() const { return rgba_; }
  // Counts pixel replacements, so the uploaded texture can follow.
  std::uint64_t version() const { return version_; }

  // Replaces the pixels (same size). Throws UiError on a size mismatch.
  void SetPixels(std::vector<std::uint8_t> rgba);

  std::size_t spriteCount() const { return rects_.size(); }
  std::optional<render::PixelRect> Find(const std::string& spriteName) const;
  // The named sprite, or null when the sheet has none of that name.
  SpritePtr GetSprite(const std::string& spriteName) const;
  // The whole sheet as one sprite.
  SpritePtr WholeSprite() const;

 private:
  SpriteSheet() = default;

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
  std::unordered_map<std::string, render::PixelRect> rects_;
  std::uint64_t version_ = 1;
};

}  // namespace engine::ui
