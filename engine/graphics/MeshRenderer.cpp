/*
 * Prepares a mesh renderer's draw entry and redoes the parts whose inputs changed. UpdateDrawn
 * compares the authored fields, sprite names, world pose serial, layer and renderer generation
 * with those it last saw, and calls FindPicture, MeshFor and material as needed. It returns false
 * when there is no mesh to draw. Enabling and disabling put the component on the render service's
 * list and take it off.
 */
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/graphics/GraphicsCodecs.h"
#include "engine/graphics/RenderService.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.Field("mesh", &MeshRenderer::mesh)
      .Field("size", &MeshRenderer::size)
      .Field("radius", &MeshRenderer::radius)
      .Field("height", &MeshRenderer::height)
      .Field("segments", &MeshRenderer::segments)
      .Field("color", &MeshRenderer::color)
      .Field("emissive", &MeshRenderer::emissive)
      .Field("emission", &MeshRenderer::emission)
      .Field("atlas", &MeshRenderer::atlas)
      .Field("sprite", &MeshRenderer::sprite);
}

render::Material MeshRenderer::material() const {
  render::Material m;
  m.color = color;
  // The tinted glow is added to the plain one: with emissive 0.1, color 0.5 and emission 2, a
  // channel becomes 0.1 + 0.5 * 2 = 1.1. The colour's alpha plays no part.
  m.emissive = emissive + Vec3(color) * emission;
  m.texture = pictureTexture_;
  m.uvRect = pictureUvRect_;
  return m;
}

void MeshRenderer::FindPicture(RenderService& service) {
  // The names are recorded even when the lookup then fails, so UpdateDrawn does not search again
  // until they or the renderer change.
  drawnAtlas_ = atlas;
  drawnSprite_ = sprite;
  pictureTexture_ = {};
  pictureUvRect_ = Vec4(0.0f, 0.0f, 1.0f, 1.0f);
  if (atlas.empty() && sprite.empty()) return;
  if (const auto found = service.SpriteTexture(atlas, sprite)) {
    pictureTexture_ = found->texture;
    pictureUvRect_ = found->uvRect;
    warnedPicture_ = false;
  } else if (!warnedPicture_) {
    warnedPicture_ = true;
    Log::Warning("mesh renderer on '" + object().name() + "': no sprite '" + sprite + "' in atlas '" + atlas +
                 "'; it shows its colour alone");
  }
}

render::MeshId MeshRenderer::MeshFor(RenderService& service) {
  const PrimitiveShape s = shape();
  const PrimitiveShape::Key key = s.MakeKey();
  // An invalid shape leaves cachedMesh_ empty and so gets past this test on each call;
  // warnedInvalid_ keeps that from filling the log.
  if (cachedGeneration_ == service.generation() && key == cachedKey_ && cachedMesh_) return cachedMesh_;
  cachedKey_ = key;
  cachedGeneration_ = service.generation();
  cachedMesh_ = s.Valid() ? service.PrimitiveMesh(s.Unit()) : render::MeshId{};
  cachedCoarser_ = {};
  if (cachedMesh_) {
    const std::array<int, 2> segments = s.CoarserSegments();
    for (std::size_t level = 0; level < segments.size(); ++level) {
      // Zero means no coarser mesh at this level; the entry keeps the empty id set above.
      if (segments[level] == 0) continue;
      PrimitiveShape coarse = s.Unit();
      coarse.segments = segments[level];
      cachedCoarser_[level] = service.PrimitiveMesh(coarse);
    }
  }
  if (!cachedMesh_ && !warnedInvalid_) {
    warnedInvalid_ = true;
    Log::Warning("mesh renderer on '" + object().name() + "': the " + PrimitiveTypeName(s.type) +
                 " has a size that is not above zero; it is not drawn");
  }
  return cachedMesh_;
}

bool MeshRenderer::UpdateDrawn(RenderService& service) {
  const unsigned char* now = AuthoredBytes();
  const bool known = drawnGeneration_ == service.generation();
  // An invalid shape has no mesh and is looked at again each frame, as MeshFor would.
  if (!known || !drawnHasMesh_ || !AuthoredEquals(drawnAuthored_) || !SameSpriteNames()) {
    const bool pictureChanged = !known || !SameSpriteNames();
    if (pictureChanged) FindPicture(service);
    // The first kShapeBytes of the authored bytes decide the mesh and the rest decide the
    // material, so a change of colour alone skips the mesh lookup. A field moved across that
    // boundary would refresh the wrong part.
    if (!known || !drawnHasMesh_ || std::memcmp(now, drawnAuthored_.data(), kShapeBytes) != 0) {
      drawn_.mesh = MeshFor(service);
      drawn_.coarser = cachedCoarser_;
      drawnHasMesh_ = static_cast<bool>(drawn_.mesh);
      drawnPoseSerial_ = 0;  // the matrix carries the shape's scale
    }
    // A new renderer leaves the colours as they were, but they are made again all the same.
    if (pictureChanged ||
        std::memcmp(now + kShapeBytes, drawnAuthored_.data() + kShapeBytes, kAuthoredBytes - kShapeBytes) != 0)
      drawn_.material = material();
    // Stored only now because both comparisons above need the old bytes.
    std::memcpy(drawnAuthored_.data(), now, kAuthoredBytes);
    drawnGeneration_ = service.generation();
    // Each block here that alters drawn_ for a new shape, pose or layer also sets this to -1; an
    // added one has to do the same.
    listedSlot_ = -1;
    if (!drawnHasMesh_) return false;
  }
  const Transform& t = transform();
  if (const std::uint64_t serial = t.worldPoseSerial(); serial != drawnPoseSerial_) {
    // The shared unit mesh, stretched to the renderer's shape.
    drawn_.world = glm::scale(t.localToWorldMatrix(), shape().UnitScale());
    drawnPoseSerial_ = serial;
    listedSlot_ = -1;
  }
  if (const int layer = object().layer(); layer != drawnLayer_) {
    drawn_.layer = drawnLayer_ = layer;
    listedSlot_ = -1;
  }
  return true;
}

void MeshRenderer::OnEnable() {
  RenderService::Get().meshRenderers_.push_back(this);
  registered_ = true;
}

void MeshRenderer::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  if (RenderService* service = RenderService::Find()) std::erase(service->meshRenderers_, this);
}

// A renderer destroyed while enabled still has to leave the service's list, which holds raw
// pointers.
MeshRenderer::~MeshRenderer() { OnDisable(); }

}  // namespace engine
