#pragma once
// Draws a primitive mesh at its object: the object's world matrix (scale included), its layer
// (matched against each camera's culling mask) and a flat-lit colour with an optional glow.
//
//   { "type": "MeshRenderer", "mesh": "box", "size": [2, 1, 4], "color": [1, 0, 0, 1] }
//
// A lamp's glass is a mesh renderer with `emission` 1: it glows in whatever colour the game
// gives it, and goes dark with its object.
//
// A renderer may show a picture, a sprite named by "atlas" and "sprite" that the render
// service's sprite finder looks up; it is laid over the mesh's texture coordinates (the plane
// has them), multiplies the colour and the glow, and is cut out where it is clear:
//
//   { "type": "MeshRenderer", "mesh": "plane", "size": [1, 1, 1], "atlas": "RoadSigns", "sprite": "School" }
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Component.h"
#include "engine/graphics/PrimitiveShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/serial/ReflectFwd.h"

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
  std::string atlas;          // the picture's sheet; empty with `sprite` for none
  std::string sprite;         // the picture in that sheet

  MeshRenderer() = default;
  ~MeshRenderer() override;
  const char* TypeName() const override { return "MeshRenderer"; }
  static void Reflect(TypeBuilder<MeshRenderer>& t);

  PrimitiveShape shape() const { return {mesh, size, radius, height, segments}; }
  // The colour, glow and picture as the renderer takes them; the picture as the names were last
  // looked up (when the renderer was last brought up to date).
  render::Material material() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderService;
  // Brings the kept instance (drawn_) up to date; false when the renderer draws nothing (its
  // shape is not valid). Its mesh is worked out again only when a shape field or the
  // service's renderer changed, its matrix only when the world pose or the shape changed, its
  // material only when a colour field changed, each by the same formula as the first time, so
  // a kept instance equals a fresh one bit for bit.
  bool UpdateDrawn(RenderService& service);
  // True when drawn_ is what UpdateDrawn would leave, known without changing anything (but
  // the transform's world pose, worked out when not known, as drawing needs it anyway): the
  // quick look the service takes at every renderer each frame.
  bool DrawnIsCurrent(int generation) const {
    return drawnGeneration_ == generation && drawnHasMesh_ && AuthoredEquals(drawnAuthored_) &&
           transform().worldPoseSerial() == drawnPoseSerial_ && object().layer() == drawnLayer_ && SameSpriteNames();
  }
  // The picture's names are those drawn_ was made with (for a renderer without a picture, two
  // empty strings against two empty strings: their sizes alone).
  bool SameSpriteNames() const { return sprite == drawnSprite_ && atlas == drawnAtlas_; }
  // Looks the picture up again (none when the names are empty or not found, with one warning).
  void FindPicture(RenderService& service);
  // The shared unit mesh for the current shape (none when the shape is not valid); its coarser
  // versions for when it shows small are left in cachedCoarser_.
  render::MeshId MeshFor(RenderService& service);

  // The authored fields as bytes, from `mesh` to `emission`: 4-byte fields one after another,
  // so there is no padding between them (a field added among them must be counted here; the
  // draw-list tests change each one). Compared bit for bit, so a float that compares equal but
  // differs in its bits (-0 and 0) counts as a change. The shape's fields come first (mesh to
  // segments), then the material's (color to emission).
  static constexpr std::size_t kShapeBytes = sizeof(PrimitiveType) + sizeof(Vec3) + 2 * sizeof(float) + sizeof(int);
  static constexpr std::size_t kAuthoredBytes = kShapeBytes + sizeof(render::Color) + sizeof(Vec3) + sizeof(float);
  static_assert(kShapeBytes == 28 && kAuthoredBytes == 60);
  static_assert(alignof(PrimitiveType) == 4 && alignof(Vec3) == 4 && alignof(render::Color) == 4);
  using AuthoredCopy = std::array<unsigned char, kAuthoredBytes>;
  const unsigned char* AuthoredBytes() const { return reinterpret_cast<const unsigned char*>(&mesh); }
  // The authored fields equal `copy`: four 16-byte compares (the last one overlapping).
  bool AuthoredEquals(const AuthoredCopy& copy) const {
    using Block = std::uint64_t __attribute__((vector_size(16)));
    const unsigned char* now = AuthoredBytes();
    auto differ = [&](std::size_t at) {
      Block a, b;
      std::memcpy(&a, now + at, sizeof a);
      std::memcpy(&b, copy.data() + at, sizeof b);
      return a ^ b;
    };
    const Block all = differ(0) | differ(16) | differ(32) | differ(kAuthoredBytes - 16);
    return (all[0] | all[1]) == 0;
  }

  // What drawn_ was made from, read every frame: kept together beside the authored fields.
  AuthoredCopy drawnAuthored_{};
  int drawnGeneration_ = -1;           // -1: drawnAuthored_ is not set yet
  int drawnLayer_ = 0;                 // drawn_.layer
  std::uint64_t drawnPoseSerial_ = 0;  // 0: the matrix is not made yet (poses count from 1)
  // The slot of the service's own draw list that holds a copy of drawn_ as it is now; -1 when
  // none does.
  int listedSlot_ = -1;
  bool drawnHasMesh_ = false;  // drawn_.mesh is set
  render::MeshInstance drawn_;
  std::string drawnAtlas_, drawnSprite_;  // the picture's names drawn_ was made with
  render::TextureId pictureTexture_;      // the picture as last looked up
  Vec4 pictureUvRect_{0.0f, 0.0f, 1.0f, 1.0f};
  bool warnedPicture_ = false;

  bool registered_ = false;
  PrimitiveShape::Key cachedKey_{};
  int cachedGeneration_ = -1;
  render::MeshId cachedMesh_;
  std::array<render::MeshId, 2> cachedCoarser_{};
  bool warnedInvalid_ = false;
};

}  // namespace engine
