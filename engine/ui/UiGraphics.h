#pragma once
// The UI's resources on the renderer: the font with its glyph atlas, and one texture per
// sprite sheet drawn. Everything is made on first use and made again after the renderer is
// replaced (the old renderer's ids are dropped, never passed to the new one).
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/ui/SpriteSheet.h"

namespace engine::ui {

class UiGraphics {
 public:
  UiGraphics();
  ~UiGraphics();
  UiGraphics(const UiGraphics&) = delete;
  UiGraphics& operator=(const UiGraphics&) = delete;

  // The renderer to draw with. A different renderer or generation drops what was made before.
  void Bind(render::Renderer& renderer, int generation);
  bool bound() const;
  const render::Renderer* boundRenderer() const;
  int generation() const { return generation_; }
  // Frees everything; the textures are destroyed on the bound renderer only when it is still
  // alive (the caller knows), otherwise their ids are just dropped.
  void Shutdown(bool rendererAlive);

  // The texture of a sheet, uploaded now if it is new or its pixels changed.
  render::TextureId TextureFor(const SpriteSheet& sheet);
  std::size_t textureCount() const { return textures_.size(); }
  // Frees the textures of sheets nobody holds any more.
  void Sweep();

  // The glyph atlas of the UI font, or null when no font can be found (logged once).
  render::GlyphAtlas* Glyphs();
  void SetFontQuery(render::FontQuery query);

 private:
  class Forwarder;
  void Drop();

  std::unique_ptr<Forwarder> forwarder_;
  int generation_ = -1;
  render::FontQuery fontQuery_;
  std::shared_ptr<const render::Font> font_;
  bool fontFailed_ = false;
  std::unique_ptr<render::GlyphAtlas> glyphs_;
  struct Texture {
    std::weak_ptr<const SpriteSheet> sheet;
    render::TextureId id;
    std::uint64_t version = 0;
  };
  std::unordered_map<const SpriteSheet*, Texture> textures_;
};

}  // namespace engine::ui
