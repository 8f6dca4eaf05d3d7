/*
 * Owns what the UI keeps on a renderer and rebuilds it on demand. Bind must come first: until then
 * TextureFor returns an empty id and Glyphs returns null. The glyph atlas and the sheet textures
 * all go through one Forwarder, whose target can be cut to turn later calls into no-ops. Replacing
 * the renderer drops the atlas and texture ids but keeps the font, so the next Glyphs call builds
 * a new atlas from it.
 */
#include "engine/ui/UiGraphics.h"

#include <map>
#include <tuple>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {

// Fonts are read once per process: finding and reading a Chinese face takes a while, and a
// face does not depend on the renderer.
std::shared_ptr<const render::Font> LoadFont(const render::FontQuery& query) {
  using Key = std::tuple<std::string, std::string, std::string>;
  static std::map<Key, std::shared_ptr<const render::Font>> cache;
  // The three query fields that tell fonts apart; queries equal in all of them share one Font
  // object.
  const Key key{query.language, query.preferredFamily, query.overridePath.string()};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // If this throws, nothing has been cached yet; Glyphs catches a FontError and remembers the
  // failure.
  auto font = std::make_shared<const render::Font>(render::FindFont(query));
  cache.emplace(key, font);
  return font;
}

}  // namespace

// Hands the glyph atlas's calls on to the bound renderer; once unbound (the renderer may be
// gone) they do nothing, so dropping the atlas never touches a dead renderer.
class UiGraphics::Forwarder : public render::Renderer {
 public:
  explicit Forwarder(render::Renderer* target) : target_(target) {}
  render::Renderer* target_;

  std::string_view BackendName() const override { return target_ ? target_->BackendName() : "none"; }
  render::MeshId CreateMesh(const render::MeshData& mesh) override { return target_ ? target_->CreateMesh(mesh) : render::MeshId{}; }
  void DestroyMesh(render::MeshId mesh) override {
    if (target_) target_->DestroyMesh(mesh);
  }
  bool HasMesh(render::MeshId mesh) const override { return target_ && target_->HasMesh(mesh); }
  const render::MeshBounds* Bounds(render::MeshId mesh) const override { return target_ ? target_->Bounds(mesh) : nullptr; }
  render::TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                  render::TextureFilter filter) override {
    return target_ ? target_->CreateTexture(width, height, rgba, filter) : render::TextureId{};
  }
  void UpdateTexture(render::TextureId texture, render::PixelRect region, std::span<const std::uint8_t> rgba) override {
    if (target_) target_->UpdateTexture(texture, region, rgba);
  }
  void DestroyTexture(render::TextureId texture) override {
    if (target_) target_->DestroyTexture(texture);
  }
  render::PixelSize TextureSize(render::TextureId texture) const override {
    return target_ ? target_->TextureSize(texture) : render::PixelSize{};
  }
  render::RenderTargetId CreateRenderTarget(int width, int height) override {
    return target_ ? target_->CreateRenderTarget(width, height) : render::RenderTargetId{};
  }
  void DestroyRenderTarget(render::RenderTargetId target) override {
    if (target_) target_->DestroyRenderTarget(target);
  }
  render::TextureId RenderTargetTexture(render::RenderTargetId target) const override {
    return target_ ? target_->RenderTargetTexture(target) : render::TextureId{};
  }
  render::PixelSize TargetSize(render::RenderTargetId target) const override {
    return target_ ? target_->TargetSize(target) : render::PixelSize{};
  }
  void Render(const render::DrawList& list, render::RenderTargetId target) override {
    if (target_) target_->Render(list, target);
  }
  std::vector<std::uint8_t> ReadPixels(render::RenderTargetId target, render::PixelRect rect) override {
    return target_ ? target_->ReadPixels(target, rect) : std::vector<std::uint8_t>{};
  }
  void Present() override {
    if (target_) target_->Present();
  }
  const render::RenderStats& LastStats() const override {
    // The function returns a reference, so the unbound case needs an object that outlives the
    // call.
    static const render::RenderStats none{};
    return target_ ? target_->LastStats() : none;
  }
};

UiGraphics::UiGraphics() = default;

// Passes false because the renderer may already be gone. An owner that wants the textures
// destroyed on a live renderer has to call Shutdown(true) first.
UiGraphics::~UiGraphics() { Shutdown(false); }

void UiGraphics::Shutdown(bool rendererAlive) {
  // Must come before the steps below: with the target cut, dropping the atlas and the
  // DestroyTexture calls no longer reach the renderer.
  if (forwarder_ && !rendererAlive) forwarder_->target_ = nullptr;
  // The atlas was built on a reference to the forwarder, so it goes while the forwarder still
  // exists.
  glyphs_.reset();
  if (forwarder_)
    for (auto& [key, t] : textures_) forwarder_->DestroyTexture(t.id);
  textures_.clear();
  forwarder_.reset();
}

const render::Renderer* UiGraphics::boundRenderer() const { return forwarder_ ? forwarder_->target_ : nullptr; }

void UiGraphics::Drop() {
  // The old ids mean nothing to the next renderer, so they are forgotten without destroy calls.
  if (forwarder_) forwarder_->target_ = nullptr;
  glyphs_.reset();
  textures_.clear();
  forwarder_.reset();
}

void UiGraphics::Bind(render::Renderer& renderer, int generation) {
  // The address alone is not enough, since a new renderer may be created where the old one was;
  // the generation tells them apart.
  if (forwarder_ && forwarder_->target_ == &renderer && generation_ == generation) return;
  Drop();
  forwarder_ = std::make_unique<Forwarder>(&renderer);
  generation_ = generation;
}

bool UiGraphics::bound() const { return forwarder_ && forwarder_->target_; }

render::TextureId UiGraphics::TextureFor(const SpriteSheet& sheet) {
  if (!bound()) return {};
  auto it = textures_.find(&sheet);
  if (it != textures_.end() && it->second.sheet.expired()) {
    // Another sheet now lives at a freed one's address.
    forwarder_->DestroyTexture(it->second.id);
    textures_.erase(it);
    it = textures_.end();
  }
  if (it == textures_.end()) {
    Texture t;
    // A weak pointer, so the cache does not keep a sheet alive. A sheet not owned by a shared_ptr
    // would give an empty one here, which counts as expired at the next look-up.
    t.sheet = sheet.weak_from_this();
    t.id = forwarder_->CreateTexture(sheet.width(), sheet.height(), sheet.pixels(), render::TextureFilter::Linear);
    t.version = sheet.version();
    return textures_.emplace(&sheet, t).first->second.id;
  }
  // A sheet starts at version 1. After two SetPixels calls it is at 3, and the next call here
  // uploads once, with the latest pixels.
  if (it->second.version != sheet.version()) {
    forwarder_->UpdateTexture(it->second.id, render::PixelRect{0, 0, sheet.width(), sheet.height()}, sheet.pixels());
    it->second.version = sheet.version();
  }
  return it->second.id;
}

void UiGraphics::Sweep() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.sheet.expired()) {
      if (bound()) forwarder_->DestroyTexture(it->second.id);
      // erase returns the next entry, so the iterator is advanced only in the other branch.
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void UiGraphics::SetFontQuery(render::FontQuery query) {
  fontQuery_ = std::move(query);
  // Pointers returned earlier by Glyphs end here. Clearing the failure flag below lets the new
  // query be tried even if the last one found no font.
  glyphs_.reset();
  font_.reset();
  fontFailed_ = false;
}

render::GlyphAtlas* UiGraphics::Glyphs() {
  if (!bound()) return nullptr;
  if (glyphs_) return glyphs_.get();
  // A failed search is not repeated at each call; only SetFontQuery allows another try, and
  // binding a new renderer does not.
  if (!font_ && !fontFailed_) {
    try {
      font_ = LoadFont(fontQuery_);
    } catch (const render::FontError& e) {
      fontFailed_ = true;
      Log::Error(std::string("ui: no font for text: ") + e.what());
    }
  }
  if (!font_) return nullptr;
  glyphs_ = std::make_unique<render::GlyphAtlas>(*forwarder_, *font_);
  return glyphs_.get();
}

}  // namespace engine::ui

