/*
 * Builds sprite sheets from raw pixels or a PNG and hands out sprites cut from them. FromPng
 * parses and decodes, then goes through FromPixels, so both routes meet the same checks on size,
 * byte count and rectangles. Size and rectangles stay fixed afterwards; SetPixels swaps the pixels
 * and raises the version that UiGraphics::TextureFor compares with its upload. Sprites carry a
 * shared pointer back to their sheet, so a sheet must be owned by a shared_ptr.
 */
#include "engine/ui/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include "engine/ui/UiError.h"

#include "engine/render/Image.h"

namespace engine::ui {

std::shared_ptr<SpriteSheet> SpriteSheet::FromPixels(std::string name, int width, int height,
                                                     std::vector<std::uint8_t> rgba, const Rects& rects) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    throw UiError("sprite sheet '" + name + "': size " + std::to_string(width) + " x " + std::to_string(height) +
                  " is not between 1 and " + std::to_string(kMaxSide) + " pixels a side");
  // The range check above bounds this product at 8192 * 8192 * 4 = 268435456 bytes; a 4 x 4 sheet
  // needs exactly 64.
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
    throw UiError("sprite sheet '" + name + "': " + std::to_string(rgba.size()) + " bytes of pixels for " +
                  std::to_string(width) + " x " + std::to_string(height));
  // The constructor is private, so std::make_shared cannot be used; handing the raw pointer to a
  // shared_ptr also sets up shared_from_this.
  std::shared_ptr<SpriteSheet> sheet(new SpriteSheet());
  sheet->name_ = std::move(name);
  sheet->width_ = width;
  sheet->height_ = height;
  sheet->rgba_ = std::move(rgba);
  for (const auto& [spriteName, r] : rects) {
    // Subtracting on the sheet's side avoids the overflow that r.x + r.width could reach with
    // large listed values. On a sheet 64 wide, a sprite 16 wide fits up to x = 48 and is refused
    // at 49.
    if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x > width - r.width || r.y > height - r.height)
      throw UiError("sprite sheet '" + sheet->name_ + "': sprite '" + spriteName + "' lies outside the sheet");
    if (!sheet->rects_.emplace(spriteName, r).second)
      throw UiError("sprite sheet '" + sheet->name_ + "': sprite '" + spriteName + "' is listed twice");
  }
  return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromPng(std::string name, std::span<const std::uint8_t> png,
                                                  const nlohmann::json& rectList) {
  Rects rects;
  if (!rectList.is_object() || !rectList.contains("sprites") || !rectList["sprites"].is_array())
    throw UiError("sprite sheet '" + name + "': the rectangle list needs a \"sprites\" array");
  for (const auto& e : rectList["sprites"]) {
    const auto num = [&](const char* key) {
      if (!e.is_object() || !e.contains(key) || !e[key].is_number_integer())
        throw UiError("sprite sheet '" + name + "': a sprite entry needs an integer \"" + key + "\"");
      return e[key].get<int>();
    };
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
      throw UiError("sprite sheet '" + name + "': a sprite entry needs a \"name\"");
    // Repeated names pass through here, since Rects is a plain vector; FromPixels refuses them
    // when its emplace fails.
    rects.emplace_back(e["name"].get<std::string>(), render::PixelRect{num("x"), num("y"), num("w"), num("h")});
  }
  std::string why;
  auto image = render::DecodePng(png, kMaxSide, why);
  if (!image) throw UiError("sprite sheet '" + name + "': " + why);
  const int w = image->width, h = image->height;
  std::vector<std::uint8_t> rgba = std::move(image->rgba);
  return FromPixels(std::move(name), w, h, std::move(rgba), rects);
}

void SpriteSheet::SetPixels(std::vector<std::uint8_t> rgba) {
  // Tested before anything is changed, so a refused replacement leaves the old pixels and version
  // in place.
  if (rgba.size() != rgba_.size())
    throw UiError("sprite sheet '" + name_ + "': new pixels of " + std::to_string(rgba.size()) + " bytes for " +
                  std::to_string(width_) + " x " + std::to_string(height_));
  rgba_ = std::move(rgba);
  ++version_;
}

std::optional<render::PixelRect> SpriteSheet::Find(const std::string& spriteName) const {
  auto it = rects_.find(spriteName);
  if (it == rects_.end()) return std::nullopt;
  return it->second;
}

SpritePtr SpriteSheet::GetSprite(const std::string& spriteName) const {
  const auto r = Find(spriteName);
  if (!r) return nullptr;
  return std::make_shared<const Sprite>(Sprite{shared_from_this(), spriteName, *r});
}

SpritePtr SpriteSheet::WholeSprite() const {
  return std::make_shared<const Sprite>(Sprite{shared_from_this(), name_, render::PixelRect{0, 0, width_, height_}});
}

}  // namespace engine::ui
