/*
 * Builds a sprite sheet with named rectangles and answers lookups on it. Decode unpacks the asset,
 * parses the rectangle list, decodes the PNG and hands the results to FromPixels, so packed and
 * in-memory atlases pass the same final checks. The finished atlas is owned by a shared_ptr, which
 * GetSprite relies on to let a sprite share that ownership. Failures detected here throw
 * AssetError with a message that starts with the atlas name.
 */
#include "engine/assets/SpriteAtlas.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/AtlasAsset.h"

#include "engine/render/Image.h"
#include "engine/serial/JsonText.h"

namespace engine::assets {
namespace {

std::string Where(const std::string& name) { return "atlas '" + name + "'"; }

// Checks only the shape of the list and the range of its numbers. Empty names, repeated names and
// zero-sized rectangles pass here and are refused by FromPixels, which knows the sheet size.
std::vector<std::pair<std::string, SpriteRect>> ParseRects(const std::string& name, const std::string& text) {
  nlohmann::json doc;
  try {
    doc = ParseJsonText(text);
  } catch (const JsonTextError& e) {
    throw AssetError(Where(name) + ": rectangle list is not JSON: " + e.what());
  }
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    throw AssetError(Where(name) + ": rectangle list needs a \"sprites\" array");
  }
  std::vector<std::pair<std::string, SpriteRect>> rects;
  const auto& sprites = doc["sprites"];
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const auto& s = sprites[i];
    const std::string at = Where(name) + ": sprites[" + std::to_string(i) + "]";
    // Keys are looked for before they are read, because operator[] on a const json object has
    // undefined behaviour when the key is missing.
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) throw AssetError(at + ": needs a \"name\"");
    SpriteRect r;
    for (auto [key, field] : {std::pair{"x", &r.x}, std::pair{"y", &r.y}, std::pair{"w", &r.width}, std::pair{"h", &r.height}}) {
      if (!s.contains(key) || !s[key].is_number_integer()) throw AssetError(at + ": needs an integer \"" + key + "\"");
      const auto v = s[key].get<long long>();
      // The value is still a long long here, so 5000000000 is refused instead of being narrowed to
      // some other int. The limit also keeps x + width at 16384 or less, so the sums in FromPixels
      // cannot overflow for a parsed list.
      if (v < 0 || v > SpriteAtlas::kMaxSide) throw AssetError(at + ": \"" + key + "\" is out of range");
      *field = static_cast<int>(v);
    }
    rects.emplace_back(s["name"].get<std::string>(), r);
  }
  return rects;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromPixels(const std::string& name, int width, int height,
                                                     std::vector<std::uint8_t> rgba,
                                                     const std::vector<std::pair<std::string, SpriteRect>>& rects) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    throw AssetError(Where(name) + ": sheet size " + std::to_string(width) + " x " + std::to_string(height) +
                     " is out of range");
  }
  // The sides are known to be positive by now, so the casts cannot wrap. A 16 x 8 sheet needs
  // exactly 16 * 8 * 4 = 512 bytes.
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    throw AssetError(Where(name) + ": pixel data does not match the sheet size");
  }
  // The constructor is private, so make_shared cannot reach it and the object is created with new.
  std::shared_ptr<SpriteAtlas> atlas(new SpriteAtlas());
  atlas->name_ = name;
  atlas->width_ = width;
  atlas->height_ = height;
  atlas->rgba_ = std::move(rgba);
  for (const auto& [spriteName, r] : rects) {
    if (spriteName.empty()) throw AssetError(Where(name) + ": a sprite has an empty name");
    // A rectangle may touch the right and bottom edges: on a sheet 64 wide, x = 60 with width 4
    // ends at 64 and passes, while x = 61 ends at 65 and throws.
    if (r.width <= 0 || r.height <= 0 || r.x + r.width > width || r.y + r.height > height) {
      throw AssetError(Where(name) + ": sprite '" + spriteName + "' (" + std::to_string(r.x) + "," + std::to_string(r.y) +
                       " " + std::to_string(r.width) + " x " + std::to_string(r.height) + ") does not lie inside the " +
                       std::to_string(width) + " x " + std::to_string(height) + " sheet");
    }
    // emplace leaves the first entry in place and reports false for a repeated name.
    if (!atlas->rects_.emplace(spriteName, r).second) {
      throw AssetError(Where(name) + ": sprite '" + spriteName + "' is listed twice");
    }
  }
  return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(const std::string& name, std::span<const std::uint8_t> packed) {
  const AtlasAsset asset = AtlasAsset::Unpack(packed, name);
  // The list is parsed before the PNG is decoded, so a malformed list fails without the cost of
  // decoding the image.
  const auto rects = ParseRects(name, asset.rectsJson);
  std::string why;
  auto image = render::DecodePng(asset.png, kMaxSide, why);
  if (!image) throw AssetError(Where(name) + ": the sheet: " + why);
  const int w = image->width, h = image->height;
  std::vector<std::uint8_t> rgba = std::move(image->rgba);
  return FromPixels(name, w, h, std::move(rgba), rects);
}

std::optional<SpriteRect> SpriteAtlas::Find(const std::string& spriteName) const {
  auto it = rects_.find(spriteName);
  if (it == rects_.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  auto rect = Find(spriteName);
  if (!rect) return nullptr;
  // Each call makes a new Sprite, so two requests for one name give different pointers to equal
  // data.
  return std::make_shared<const Sprite>(Sprite{shared_from_this(), spriteName, *rect});
}

std::uint32_t SpriteAtlas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw AssetError(Where(name_) + ": pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the sheet");
  }
  // Four bytes per pixel, row by row: with width 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
  // Red lands in the highest byte and alpha in the lowest, whatever the machine's byte order;
  // opaque red is 0xFF0000FF.
  return static_cast<std::uint32_t>(rgba_[at]) << 24 | static_cast<std::uint32_t>(rgba_[at + 1]) << 16 |
         static_cast<std::uint32_t>(rgba_[at + 2]) << 8 | static_cast<std::uint32_t>(rgba_[at + 3]);
}

}  // namespace engine::assets
