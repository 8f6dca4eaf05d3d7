#pragma once
// A texture holding many images (sprites), each a named rectangle of it; quads take their
// texture coordinates from the rectangles.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"

namespace engine::render {

struct TextureAtlas {
  TextureId texture;
  PixelSize size;                                    // of the whole texture
  std::unordered_map<std::string, PixelRect> regions;

  std::optional<PixelRect> Find(const std::string& name) const {
    auto it = regions.find(name);
    if (it == regions.end()) return std::nullopt;
    return it->second;
  }

  // Texture coordinates of a region: top-left and bottom-right.
  std::pair<Vec2, Vec2> Uv(PixelRect r) const {
    const Vec2 scale(1.0f / static_cast<float>(size.width), 1.0f / static_cast<float>(size.height));
    return {Vec2(static_cast<float>(r.x), static_cast<float>(r.y)) * scale,
            Vec2(static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height)) * scale};
  }

  // A screen rectangle showing the named region, or none when the atlas has no such name.
  std::optional<Quad2D> Quad(const std::string& name, Vec2 topLeft, Vec2 pixels, Color color = Color(1.0f)) const {
    const auto region = Find(name);
    if (!region) return std::nullopt;
    const auto [uv0, uv1] = Uv(*region);
    return Quad2D::Rect(topLeft, pixels, color, texture, uv0, uv1);
  }
};

}  // namespace engine::render
