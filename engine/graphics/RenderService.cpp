/*
 * Collects the registered cameras, mesh renderers and lights into a draw list once a frame and
 * hands it to the current renderer. The service's own list keeps its mesh instances between frames
 * and rewrites only the slots that changed, while a list passed in by a caller is filled from
 * scratch. Meshes and sprite sheets are cached per renderer, and a swap of renderer drops them and
 * raises generation_, which makes each mesh renderer's kept instance stale. Within a frame the
 * scene comes first, then overlays, drawing, the after-draw callbacks and presenting.
 */
#include "engine/graphics/RenderService.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/NullRenderer.h"

namespace engine {
namespace {

constexpr render::PixelSize kHeadlessScreen{1280, 720};

bool Drawable(const Component& c) { return c.isActiveAndEnabled() && c.IsUsable(); }

// A number no other kept list has had.
std::uint64_t NextKeptOwner() {
  // Counting starts above 0, so 0 is never handed out as an owner.
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

RenderService::RenderService() : renderer_(std::make_unique<render::NullRenderer>(kHeadlessScreen)) {
  list_.kept.owner = NextKeptOwner();
  // The hook captures `this`, so the destructor has to remove it while the App still exists.
  hookId_ = App::Current().AddStageHook(FrameStage::Render, [this] { RenderFrame(); });
}

RenderService::~RenderService() {
  if (App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
  // The components can outlive the service; their flags are cleared because the lists they were
  // registered in go away with it.
  for (auto* m : meshRenderers_) m->registered_ = false;
  for (auto* l : lights_) l->registered_ = false;
  for (auto* c : cameras_) c->registered_ = false;
}

RenderService& RenderService::Get() { return App::Current().Service<RenderService>(); }

RenderService* RenderService::Find() { return App::HasCurrent() ? App::Current().FindService<RenderService>() : nullptr; }

void RenderService::SetRenderer(std::unique_ptr<render::Renderer> renderer) {
  // Null falls back to the headless renderer, so renderer_ is never empty and callers need no
  // check.
  if (!renderer) renderer = std::make_unique<render::NullRenderer>(kHeadlessScreen);
  // Everything cached belongs to the renderer that is leaving.
  meshes_.clear();
  sheets_.clear();
  renderer_ = std::move(renderer);
  // DrawnIsCurrent compares this number, so every kept instance, with its mesh and texture ids
  // from the old renderer, is brought up to date before it is drawn again.
  ++generation_;
}

int RenderService::AddOverlay(int order, Overlay overlay) {
  // Ids only count up and are not reused after a removal, so an old id cannot remove a newer
  // overlay.
  const int id = nextOverlayId_++;
  // After every overlay of the same order, so equal orders keep the order they were added in.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const OverlayEntry& e) { return o < e.order; });
  overlays_.insert(at, OverlayEntry{id, order, std::move(overlay)});
  return id;
}

void RenderService::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

render::MeshId RenderService::PrimitiveMesh(const PrimitiveShape& shape) {
  if (!shape.Valid()) return {};
  const PrimitiveShape::Key key = shape.MakeKey();
  auto it = meshes_.find(key);
  // An entry counts only while the renderer still has the mesh; otherwise a new one is built and
  // replaces the id under the same key.
  if (it != meshes_.end() && renderer_->HasMesh(it->second)) return it->second;
  const render::MeshId id = renderer_->CreateMesh(shape.Build());
  meshes_[key] = id;
  return id;
}

std::optional<RenderService::PictureTexture> RenderService::SpriteTexture(const std::string& atlas,
                                                                         const std::string& sprite) {
  // This local holds the finder's `owner` until the function returns, which keeps `rgba` readable
  // through CreateTexture.
  SpritePixels found;
  if (!spriteFinder_ || !spriteFinder_(atlas, sprite, found)) return std::nullopt;
  const render::PixelRect& r = found.rect;
  // The sheet sizes must be above zero as well because the texture coordinates below are divided
  // by them.
  const bool inside = found.sheetWidth > 0 && found.sheetHeight > 0 && r.x >= 0 && r.y >= 0 && r.width > 0 &&
                      r.height > 0 && r.x + r.width <= found.sheetWidth && r.y + r.height <= found.sheetHeight;
  if (!inside) return std::nullopt;
  render::TextureId& texture = sheets_[atlas];
  const render::PixelSize size{found.sheetWidth, found.sheetHeight};
  // A sheet already uploaded at this size is used as it is, and its pixels are not compared; only
  // a different size replaces the texture.
  if (!texture || renderer_->TextureSize(texture) != size) {
    if (texture) renderer_->DestroyTexture(texture);
    try {
      texture = renderer_->CreateTexture(size.width, size.height, found.rgba, render::TextureFilter::Mipmapped);
    } catch (const render::RenderError& e) {
      // The lookup above already put an entry in the map, and any older texture has been
      // destroyed, so the entry goes too and a later call starts anew.
      sheets_.erase(atlas);
      Log::Warning("atlas '" + atlas + "' cannot be a texture: " + e.what());
      return std::nullopt;
    }
  }
  const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  // Pixels become shares of the sheet: in a 256 by 128 sheet, a sprite at (128, 32) of 64 by 64
  // gives (0.5, 0.25, 0.25, 0.5).
  return PictureTexture{texture, Vec4(static_cast<float>(r.x) / w, static_cast<float>(r.y) / h,
                                      static_cast<float>(r.width) / w, static_cast<float>(r.height) / h)};
}

void RenderService::BuildSceneContent(render::DrawList& list) {
  list.ambient = ambient_;
  // Told apart by address: only the service's own list has slots to keep. Any other list is
  // appended to, so its caller decides whether it starts empty.
  if (&list == &list_) {
    KeepMeshes();
  } else {
    for (MeshRenderer* m : meshRenderers_)
      if (Drawable(*m) && m->UpdateDrawn(*this)) list.meshes.push_back(m->drawn_);
  }
  // Reset on each build, so a sun that has been switched off does not linger in the kept list.
  list.sun = render::SunLight{};
  list.sun.enabled = false;
  bool haveSun = false;
  for (LightComponent* l : lights_) {
    if (!l->Shining()) continue;
    const Transform& t = l->transform();
    const Vec3 color(l->color);
    switch (l->lightType) {
      case LightType::Directional:
        // This leaves the switch, not the loop, so later point and spot lights are still added.
        // lights_ is in enabling order, so the sun enabled earliest wins.
        if (haveSun) break;  // one sun a frame: the first one wins
        haveSun = true;
        list.sun.direction = t.forward();
        list.sun.color = color;
        list.sun.intensity = l->intensity;
        list.sun.enabled = true;
        break;
      case LightType::Point: {
        render::PointLight p;
        p.position = t.position();
        p.color = color;
        p.intensity = l->intensity;
        p.range = l->range;
        list.pointLights.push_back(p);
        break;
      }
      case LightType::Spot: {
        render::SpotLight s;
        s.position = t.position();
        s.direction = t.forward();
        s.color = color;
        s.intensity = l->intensity;
        s.range = l->range;
        s.spotAngle = l->spotAngle;
        list.spotLights.push_back(s);
        break;
      }
    }
  }
}

void RenderService::KeepMeshes() {
  // The same instances as a list built afresh, in the same order; a slot is written only when
  // it holds something else.
  std::vector<render::MeshInstance>& meshes = list_.meshes;
  std::vector<std::uint32_t>& written = list_.kept.written;
  // Holds only the slots changed since the previous call; slots dropped from the end are not
  // listed.
  written.clear();
  ++list_.kept.edition;
  // The next slot to fill. Renderers that draw nothing do not advance it, so later ones move down:
  // with A, B, C in slots 0 to 2 and B switched off, C is written to slot 1, `written` is {1} and
  // the list shrinks to 2.
  std::size_t n = 0;
  for (MeshRenderer* m : meshRenderers_) {
    if (!Drawable(*m)) continue;
    if (!m->DrawnIsCurrent(generation_) && !m->UpdateDrawn(*this)) continue;
    if (n == meshes.size()) {
      meshes.push_back(m->drawn_);
      listedBy_.push_back(m);
      written.push_back(static_cast<std::uint32_t>(n));
    } else if (m->listedSlot_ != static_cast<int>(n) || listedBy_[n] != m) {
      // Both checks are needed. listedSlot_ shows whether the slot has this renderer's latest
      // drawn_, which a build into another list may have renewed. A renderer skipped by this loop
      // keeps its old slot number, so listedBy_ must confirm that no other renderer has taken the
      // slot since.
      meshes[n] = m->drawn_;
      listedBy_[n] = m;
      written.push_back(static_cast<std::uint32_t>(n));
    }
    m->listedSlot_ = static_cast<int>(n);
    ++n;
  }
  // Drops the slots left over when fewer instances are drawn than last time; listedBy_ must keep
  // the same length.
  meshes.resize(n);
  listedBy_.resize(n);
}

std::vector<CameraComponent*> RenderService::Cameras() const {
  std::vector<CameraComponent*> out;
  for (CameraComponent* c : cameras_)
    if (Drawable(*c)) out.push_back(c);
  return out;
}

void RenderService::AddCameras(render::DrawList& list) {
  std::vector<CameraComponent*> usable;
  for (CameraComponent* c : cameras_)
    if (Drawable(*c)) usable.push_back(c);
  // A camera listed in a usable camera's stack is an overlay, not a base camera.
  std::unordered_set<const CameraComponent*> listed;
  // Only usable cameras' stacks count, so an overlay whose base is switched off is drawn as a base
  // itself. A camera that lists itself stays a base.
  for (CameraComponent* c : usable)
    for (const auto& h : c->stack)
      if (CameraComponent* o = h.Get(); o && o != c) listed.insert(o);
  std::vector<CameraComponent*> bases;
  for (CameraComponent* c : usable)
    if (!listed.contains(c)) bases.push_back(c);
  // Lower depth is drawn first; equal depths follow the order given by enableSerial_.
  std::stable_sort(bases.begin(), bases.end(), [](const CameraComponent* a, const CameraComponent* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->enableSerial_ < b->enableSerial_;
  });

  auto sane = [](CameraComponent& c) {
    if (c.ProjectionValid()) return true;
    if (!c.warnedInvalid_)
      Log::Warning("camera on '" + c.object().name() +
                   "': its field of view, clip planes or viewport cannot make a picture; it is not drawn");
    // Keeps the warning from repeating every frame.
    c.warnedInvalid_ = true;
    return false;
  };
  std::unordered_set<const CameraComponent*> drawn;
  for (CameraComponent* base : bases) {
    // Skipping a base skips its stack too, as its overlays are reached only through it.
    if (!sane(*base)) continue;
    const render::RenderTargetId target = base->TargetTexture();
    list.cameras.push_back(base->RenderCamera());
    drawn.insert(base);
    for (const auto& h : base->stack) {
      CameraComponent* overlay = h.Get();
      // An overlay listed by several bases is drawn once, with the first base in depth order.
      // `sane` is asked last, so it warns only about a camera that would otherwise be drawn.
      if (!overlay || overlay == base || !Drawable(*overlay) || drawn.contains(overlay) || !sane(*overlay)) continue;
      drawn.insert(overlay);
      render::Camera c = overlay->RenderCamera();
      c.target = target;  // an overlay draws into its base camera's picture
      // Clearing colour would wipe out what the base has just drawn; clearing depth alone lets the
      // overlay draw on top of it.
      if (c.clear == render::ClearMode::ColorAndDepth) c.clear = render::ClearMode::DepthOnly;
      list.cameras.push_back(c);
    }
  }
}

void RenderService::BuildDrawList(render::DrawList& list) {
  if (&list == &list_) {
    // Its meshes are kept from frame to frame (see KeepMeshes).
    list.cameras.clear();
    list.pointLights.clear();
    list.spotLights.clear();
    // Overlays add their quads anew each frame, so the last frame's would otherwise pile up.
    list.quads.clear();
  } else {
    list.Clear();
  }
  BuildSceneContent(list);
  AddCameras(list);
}

void RenderService::RenderFrame() {
  BuildDrawList(list_);
  const render::PixelSize target = renderer_->TargetSize({});
  // An overlay may add or remove overlays: walk the ids as they were when the frame began.
  std::vector<int> ids;
  ids.reserve(overlays_.size());
  for (const auto& e : overlays_) ids.push_back(e.id);
  for (int id : ids) {
    auto it = std::find_if(overlays_.begin(), overlays_.end(), [id](const OverlayEntry& e) { return e.id == id; });
    // An overlay removed by an earlier one in this frame is no longer found and is skipped; one
    // added during the walk first runs in the next frame.
    if (it == overlays_.end() || !it->fn) continue;
    Overlay fn = it->fn;  // the entry may move while it runs
    fn(list_, target);
  }
  // Overlays draw 2D quads; one that added meshes anyway leaves slots no renderer filled.
  if (listedBy_.size() != list_.meshes.size()) {
    // Null entries match no renderer, so the next KeepMeshes rewrites every slot it uses.
    listedBy_.assign(list_.meshes.size(), nullptr);
    list_.kept.owner = NextKeptOwner();  // renderers copy it whole
  }
  renderer_->Render(list_);
  if (!afterDraw_.empty()) {
    std::vector<DrawnCallback> callbacks;
    // Emptied before any callback runs, so a callback that calls AfterNextDraw queues for the next
    // frame and does not alter the vector being walked.
    callbacks.swap(afterDraw_);
    for (auto& callback : callbacks) callback(*renderer_);
  }
  renderer_->Present();
}

}  // namespace engine
