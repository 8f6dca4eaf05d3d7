#pragma once
// Three floats X, Y, Z as stored in a table; records hold it as an engine vector.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace cfg {

class ConfigByteBuffer;
class ConfigByteWriter;

struct vec3 {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;

  vec3() = default;
  vec3(float x, float y, float z) : X(x), Y(y), Z(z) {}
  explicit vec3(const engine::Vec3& v) : X(v.x), Y(v.y), Z(v.z) {}
  // `owner` is the path of the field holding the vector, for errors ("WheelItem.Center").
  vec3(ConfigByteBuffer& buf, std::string_view owner);

  static vec3 Deserializevec3(ConfigByteBuffer& buf, std::string_view owner) { return vec3(buf, owner); }
  void Write(ConfigByteWriter& out) const;
  std::string ToString() const;
};

}  // namespace cfg
