#pragma once
// Draws a primitive mesh at its object: the object's world matrix (scale included), its layer
// (matched against each camera's culling mask) and a flat-lit colour with an optional glow.
//
//   { "type": "MeshRenderer", "mesh": "box", "size": [2, 1, 4], "color": [1, 0, 0, 1] }
//
// A lamp's glass is a mesh renderer with `emission` 1: it glows in whatever colour the game
// gives it, and goes dark with its object.
#include "engine/core/Component.h"
#include "engine/graphics/PrimitiveShape.h"
#include "engine/render/Material.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

class RenderService;

class MeshRenderer : public PassiveComponent {
 public:
  // Authored settings.
  PrimitiveType mesh = PrimitiveType::Box;  // "box", "cylinder", "sphere", "plane" or "ramp"
  Vec3 size{1.0f};      // m: box and ramp edges; a plane's width (x) and depth (z)
  float radius = 0.5f;  // m: sphere and cylinder
  float height = 2.0f;  // m: cylinder
  int segments = 16;    // around round shapes
  render::Color color{1.0f};  // linear RGBA; alpha below 1 draws blended
  Vec3 emissive{0.0f};        // linear RGB that glows regardless of light
  float emission = 0.0f;      // the colour glows by this share as well (lamps: 1)

  MeshRenderer() = default;
  ~MeshRenderer() override;
  const char* TypeName() const override { return "MeshRenderer"; }
  static void Reflect(TypeBuilder<MeshRenderer>& t);

  PrimitiveShape shape() const { return {mesh, size, radius, height, segments}; }
  // The colour and glow as the renderer takes them.
  render::Material material() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderService;
  // The shared unit mesh for the current shape (none when the shape is not valid), and its
  // coarser versions for when it shows small.
  render::MeshId MeshFor(RenderService& service);
  const std::array<render::MeshId, 2>& CoarserMeshes() const { return cachedCoarser_; }

  bool registered_ = false;
  PrimitiveShape::Key cachedKey_{};
  int cachedGeneration_ = -1;
  render::MeshId cachedMesh_;
  std::array<render::MeshId, 2> cachedCoarser_{};
  bool warnedInvalid_ = false;
};

}  // namespace engine
