/*
 * Converts the graphics enums to and from JSON names. The light type and the clear flags share
 * NamedEnum, a table pairing names with values, while the mesh type goes through PrimitiveTypeName
 * and ParsePrimitiveType. The FieldCodec specialisations at the end choose the table for each
 * type, and a value that cannot be read is reported through the load context's Fail.
 */
#pragma once
// How the graphics components' choices are written in documents: by name, not by number.
//   "mesh": "box" | "cylinder" | "sphere" | "plane" | "ramp"
//   "lightType": "Directional" | "Point" | "Spot"
//   "clearFlags": "Skybox" | "DepthOnly" | "Nothing"
#include <string>

#include "engine/graphics/CameraComponent.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/PrimitiveShape.h"
#include "engine/serial/FieldCodec.h"

namespace engine {

namespace graphics_codec {
// names[i] and values[i] belong together, so a new entry goes into both arrays at the same
// position.
template <class E, std::size_t N>
struct NamedEnum {
  const char* names[N];
  E values[N];
  const char* expected;

  Json Write(E v) const {
    for (std::size_t i = 0; i < N; ++i)
      if (values[i] == v) return names[i];
    // A value outside the table is written as the first name: a LightType cast from 7 comes out as
    // "Directional".
    return names[0];
  }
  void Read(E& v, const Json& j, LoadContext& ctx) const {
    if (j.is_string())
      for (std::size_t i = 0; i < N; ++i)
        if (j.get<std::string>() == names[i]) {
          v = values[i];
          return;
        }
    // Reached for a non-string as well as for an unknown name, with v left untouched. Matching is
    // exact, so "spot" is not "Spot".
    ctx.Fail(std::string("expected ") + expected);
  }
};

inline constexpr NamedEnum<LightType, 3> kLightTypes{
    {"Directional", "Point", "Spot"},
    {LightType::Directional, LightType::Point, LightType::Spot},
    "a light type: \"Directional\", \"Point\" or \"Spot\""};
inline constexpr NamedEnum<CameraClearFlags, 3> kClearFlags{
    {"Skybox", "DepthOnly", "Nothing"},
    {CameraClearFlags::Skybox, CameraClearFlags::DepthOnly, CameraClearFlags::Nothing},
    "a clear mode: \"Skybox\", \"DepthOnly\" or \"Nothing\""};
}  // namespace graphics_codec

template <>
struct FieldCodec<PrimitiveType> {
  static Json Write(const PrimitiveType& v, SaveContext&) { return PrimitiveTypeName(v); }
  static void Read(PrimitiveType& v, const Json& j, LoadContext& ctx) {
    if (!j.is_string() || !ParsePrimitiveType(j.get<std::string>(), v))
      ctx.Fail("expected a mesh: \"box\", \"cylinder\", \"sphere\", \"plane\" or \"ramp\"");
  }
};

template <>
struct FieldCodec<LightType> {
  static Json Write(const LightType& v, SaveContext&) { return graphics_codec::kLightTypes.Write(v); }
  static void Read(LightType& v, const Json& j, LoadContext& ctx) { graphics_codec::kLightTypes.Read(v, j, ctx); }
};

template <>
struct FieldCodec<CameraClearFlags> {
  static Json Write(const CameraClearFlags& v, SaveContext&) { return graphics_codec::kClearFlags.Write(v); }
  static void Read(CameraClearFlags& v, const Json& j, LoadContext& ctx) { graphics_codec::kClearFlags.Read(v, j, ctx); }
};

}  // namespace engine
