#pragma once
// The shape of a primitive mesh as a mesh renderer authors it. The renderer holds one mesh of
// unit size per type (and segment count), and an instance stretches it to its shape's size, so
// every box of a town is one vertex buffer and one instanced draw.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace engine {

enum class PrimitiveType { Box, Cylinder, Sphere, Plane, Ramp };

struct PrimitiveShape {
  PrimitiveType type = PrimitiveType::Box;
  Vec3 size{1.0f};      // m: edge lengths of a box or ramp; a plane uses x (width) and z (depth)
  float radius = 0.5f;  // m: sphere and cylinder
  float height = 2.0f;  // m: cylinder, along its y axis
  int segments = 16;    // around a sphere or cylinder; a sphere has half as many rings

  // Every dimension the type uses is finite and above zero, and round shapes have 3 segments or more.
  bool Valid() const;
  // A key holding only the dimensions the type uses, so shapes that draw alike compare equal.
  using Key = std::array<float, 6>;
  Key MakeKey() const;
  render::MeshData Build() const;

  // The same type at unit size (edges 1 m, radius 1 m, height 1 m), segments kept; and the scale
  // that stretches that unit shape to this one. Every shape is linear in its dimensions, so the
  // unit mesh under that scale draws exactly this shape.
  PrimitiveShape Unit() const;
  Vec3 UnitScale() const;
  // The segment counts of the coarser versions a round shape draws when it shows small (finest
  // first; 0 where there is none). Boxes, ramps and planes have none.
  std::array<int, 2> CoarserSegments() const;
};

// "box", "cylinder", "sphere", "plane", "ramp" (documents name shapes this way).
const char* PrimitiveTypeName(PrimitiveType type);
// False when the name is none of those.
bool ParsePrimitiveType(const std::string& name, PrimitiveType& type);

}  // namespace engine
