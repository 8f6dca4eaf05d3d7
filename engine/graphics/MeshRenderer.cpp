#include "engine/graphics/MeshRenderer.h"

#include <algorithm>
#include <bit>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/graphics/GraphicsCodecs.h"
#include "engine/graphics/RenderService.h"

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.Field("mesh", &MeshRenderer::mesh)
      .Field("size", &MeshRenderer::size)
      .Field("radius", &MeshRenderer::radius)
      .Field("height", &MeshRenderer::height)
      .Field("segments", &MeshRenderer::segments)
      .Field("color", &MeshRenderer::color)
      .Field("emissive", &MeshRenderer::emissive)
      .Field("emission", &MeshRenderer::emission);
}

render::Material MeshRenderer::material() const {
  render::Material m;
  m.color = color;
  m.emissive = emissive + Vec3(color) * emission;
  return m;
}

render::MeshId MeshRenderer::MeshFor(RenderService& service) {
  const PrimitiveShape s = shape();
  const PrimitiveShape::Key key = s.MakeKey();
  if (cachedGeneration_ == service.generation() && key == cachedKey_ && cachedMesh_) return cachedMesh_;
  cachedKey_ = key;
  cachedGeneration_ = service.generation();
  cachedMesh_ = s.Valid() ? service.PrimitiveMesh(s.Unit()) : render::MeshId{};
  cachedCoarser_ = {};
  if (cachedMesh_) {
    const std::array<int, 2> segments = s.CoarserSegments();
    for (std::size_t level = 0; level < segments.size(); ++level) {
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

MeshRenderer::AuthoredBits MeshRenderer::CurrentBits() const {
  auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  return {{static_cast<std::uint32_t>(mesh), bits(size.x), bits(size.y), bits(size.z), bits(radius), bits(height),
           static_cast<std::uint32_t>(segments)},
          {bits(color.r), bits(color.g), bits(color.b), bits(color.a), bits(emissive.x), bits(emissive.y),
           bits(emissive.z), bits(emission)}};
}

bool MeshRenderer::UpdateDrawn(RenderService& service) {
  const AuthoredBits now = CurrentBits();
  const bool authoredSame = drawnKnown_ && now == drawnBits_;
  // An invalid shape has no mesh and is looked at again each frame, as MeshFor would.
  if (!authoredSame || !drawn_.mesh || drawnGeneration_ != service.generation()) {
    if (!drawnKnown_ || now.shape != drawnBits_.shape || !drawn_.mesh || drawnGeneration_ != service.generation()) {
      drawn_.mesh = MeshFor(service);
      drawn_.coarser = cachedCoarser_;
      drawnPoseSerial_ = 0;  // the matrix carries the shape's scale
    }
    if (!drawnKnown_ || now.material != drawnBits_.material) drawn_.material = material();
    drawnBits_ = now;
    drawnGeneration_ = service.generation();
    drawnKnown_ = true;
    listedSlot_ = -1;
    if (!drawn_.mesh) return false;
  }
  const Transform& t = transform();
  if (const std::uint64_t serial = t.worldPoseSerial(); serial != drawnPoseSerial_) {
    // The shared unit mesh, stretched to the renderer's shape.
    drawn_.world = glm::scale(t.localToWorldMatrix(), shape().UnitScale());
    drawnPoseSerial_ = serial;
    listedSlot_ = -1;
  }
  if (const int layer = object().layer(); layer != drawn_.layer) {
    drawn_.layer = layer;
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

MeshRenderer::~MeshRenderer() { OnDisable(); }

}  // namespace engine
