/*
 * Turns an authored shape into mesh data and into the values a cache needs to share it. Valid
 * comes first, since Build and MakeKey take the dimensions as they are. Unit and UnitScale split a
 * shape into a mesh of unit size and the stretch that restores it, so shapes that differ only in
 * size can use one mesh. The fields a type does not use have no effect on its validity, key or
 * scale.
 */
#include "engine/graphics/PrimitiveShape.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Primitives.h"

namespace engine {
namespace {
// The isfinite test turns away infinity, which would pass the comparison with 0; NaN fails both.
bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }
}  // namespace

bool PrimitiveShape::Valid() const {
  switch (type) {
    case PrimitiveType::Box:
    case PrimitiveType::Ramp: return Positive(size.x) && Positive(size.y) && Positive(size.z);
    case PrimitiveType::Plane: return Positive(size.x) && Positive(size.z);
    case PrimitiveType::Sphere: return Positive(radius) && segments >= 3;
    case PrimitiveType::Cylinder: return Positive(radius) && Positive(height) && segments >= 3;
  }
  // Reached only when `type` holds a value outside the enumerators.
  return false;
}

PrimitiveShape::Key PrimitiveShape::MakeKey() const {
  // The type takes slot 0, so a box and a ramp of equal size get different keys. Fields the type
  // ignores stay 0: two planes that differ only in size.y share one key.
  Key key{static_cast<float>(type), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  switch (type) {
    case PrimitiveType::Box:
    case PrimitiveType::Ramp: key[1] = size.x; key[2] = size.y; key[3] = size.z; break;
    case PrimitiveType::Plane: key[1] = size.x; key[3] = size.z; break;
    case PrimitiveType::Sphere: key[4] = radius; key[5] = static_cast<float>(segments); break;
    case PrimitiveType::Cylinder: key[2] = height; key[4] = radius; key[5] = static_cast<float>(segments); break;
  }
  return key;
}

render::MeshData PrimitiveShape::Build() const {
  switch (type) {
    case PrimitiveType::Box: return render::MakeBox(size);
    case PrimitiveType::Ramp: return render::MakeRamp(size);
    case PrimitiveType::Plane: return render::MakePlane(size.x, size.z);
    // The rings are half the segments but at least 2: 16 segments give 8 rings, and 3 give 2
    // rather than 1.
    case PrimitiveType::Sphere: return render::MakeSphere(radius, std::max(2, segments / 2), segments);
    case PrimitiveType::Cylinder: return render::MakeCylinder(radius, height, segments);
  }
  return render::MakeBox(size);
}

// Only `segments` can make the result invalid, so a bad size or radius has to be caught by calling
// Valid on the original shape.
PrimitiveShape PrimitiveShape::Unit() const {
  PrimitiveShape unit;
  unit.type = type;
  unit.size = Vec3(1.0f);
  unit.radius = 1.0f;
  unit.height = 1.0f;
  unit.segments = segments;
  return unit;
}

Vec3 PrimitiveShape::UnitScale() const {
  switch (type) {
    case PrimitiveType::Box:
    case PrimitiveType::Ramp: return size;
    // A plane has no thickness to stretch; y stays 1 because a scale of 0 could not be inverted.
    case PrimitiveType::Plane: return Vec3(size.x, 1.0f, size.z);
    case PrimitiveType::Sphere: return Vec3(radius);
    case PrimitiveType::Cylinder: return Vec3(radius, height, radius);
  }
  return Vec3(1.0f);
}

std::array<int, 2> PrimitiveShape::CoarserSegments() const {
  if (type != PrimitiveType::Sphere && type != PrimitiveType::Cylinder) return {0, 0};
  // The floors of 8 and 6 keep small shapes round. With 16 segments the result is {8, 6}; with 8,
  // half is no saving and the result is {0, 6}; with 6 it is {0, 0}. The first entry can therefore
  // be 0 while the second is not.
  const int half = std::max(segments / 2, 8), quarter = std::max(segments / 4, 6);
  const int first = half < segments ? half : 0;
  const int second = quarter < (first ? first : segments) ? quarter : 0;
  return {first, second};
}

const char* PrimitiveTypeName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box: return "box";
    case PrimitiveType::Cylinder: return "cylinder";
    case PrimitiveType::Sphere: return "sphere";
    case PrimitiveType::Plane: return "plane";
    case PrimitiveType::Ramp: return "ramp";
  }
  return "box";
}

// Compares against PrimitiveTypeName, so reading and writing names cannot drift apart; a new type
// must join the list in this loop. The match is case-sensitive, and `type` is left as it was on
// failure.
bool ParsePrimitiveType(const std::string& name, PrimitiveType& type) {
  for (PrimitiveType t : {PrimitiveType::Box, PrimitiveType::Cylinder, PrimitiveType::Sphere, PrimitiveType::Plane,
                          PrimitiveType::Ramp})
    if (name == PrimitiveTypeName(t)) {
      type = t;
      return true;
    }
  return false;
}

}  // namespace engine
