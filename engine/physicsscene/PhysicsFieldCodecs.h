/*
 * Turns wheel springs, friction curves and mesh boxes into JSON objects and back. For the two
 * structs made of floats, one table of keys and member pointers drives both WriteFloats and
 * ReadFloats, so a float added to the table is saved and loaded alike. MeshBox goes through the
 * codecs of Vec3 and Quat instead. Readers touch just the members whose keys are present, and
 * extend ctx.path as they go so that an error points at the exact key.
 */
#pragma once
// How the physics components' nested settings appear in documents: a JSON object keyed by the
// member names, e.g. "suspensionSpring": {"spring": 35000, "damper": 4500, "targetPosition": 0.5}.
// Keys left out keep their defaults; an unknown key is an error naming the field.
#include <iterator>
#include <string>

#include "engine/physics/FrictionCurve.h"
#include "engine/physics/WheelSettings.h"
#include "engine/physicsscene/MeshBox.h"
#include "engine/serial/FieldCodec.h"

namespace engine {

namespace physicscodec {

// One table row: the JSON key and the member it stands for, reached on a given object as
// s.*member.
template <class S>
struct FloatMember {
  const char* key;
  float S::*member;
};

template <class S, std::size_t N>
Json WriteFloats(const S& s, const FloatMember<S> (&members)[N]) {
  Json j = Json::object();
  for (const auto& m : members) j[m.key] = s.*(m.member);
  return j;
}

// Writes into s as it stands, so a member whose key is missing keeps the value it had before the
// call.
template <class S, std::size_t N>
void ReadFloats(S& s, const Json& j, LoadContext& ctx, const FloatMember<S> (&members)[N]) {
  if (!j.is_object()) ctx.Fail("expected an object of numbers");
  // Each key's path is built from this base, so names do not pile up: base "a" gives "a.spring",
  // then "a.damper".
  const std::string base = ctx.path;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FloatMember<S>* found = nullptr;
    for (const auto& m : members)
      if (it.key() == m.key) found = &m;
    ctx.path = base + "." + it.key();
    // Fail must not return here, because found is dereferenced below.
    if (!found) ctx.Fail("unknown key '" + it.key() + "'");
    if (!it.value().is_number()) ctx.Fail("expected a number");
    s.*(found->member) = it.value().get<float>();
  }
  // The caller goes on to its next field with the path it came with.
  ctx.path = base;
}

// The keys are part of the document format: after a rename, ReadFloats rejects documents written
// with the old key.
inline constexpr FloatMember<physics::SuspensionSpring> kSpringMembers[] = {
    {"spring", &physics::SuspensionSpring::spring},
    {"damper", &physics::SuspensionSpring::damper},
    {"targetPosition", &physics::SuspensionSpring::targetPosition},
};

inline constexpr FloatMember<physics::FrictionCurve> kCurveMembers[] = {
    {"extremumSlip", &physics::FrictionCurve::extremumSlip},
    {"extremumValue", &physics::FrictionCurve::extremumValue},
    {"asymptoteSlip", &physics::FrictionCurve::asymptoteSlip},
    {"asymptoteValue", &physics::FrictionCurve::asymptoteValue},
    {"stiffness", &physics::FrictionCurve::stiffness},
};

}  // namespace physicscodec

template <>
struct FieldCodec<physics::SuspensionSpring> {
  static Json Write(const physics::SuspensionSpring& v, SaveContext&) {
    return physicscodec::WriteFloats(v, physicscodec::kSpringMembers);
  }
  static void Read(physics::SuspensionSpring& v, const Json& j, LoadContext& ctx) {
    physicscodec::ReadFloats(v, j, ctx, physicscodec::kSpringMembers);
  }
};

template <>
struct FieldCodec<physics::FrictionCurve> {
  static Json Write(const physics::FrictionCurve& v, SaveContext&) {
    return physicscodec::WriteFloats(v, physicscodec::kCurveMembers);
  }
  static void Read(physics::FrictionCurve& v, const Json& j, LoadContext& ctx) {
    physicscodec::ReadFloats(v, j, ctx, physicscodec::kCurveMembers);
  }
};

// {"center": [x, y, z], "size": [x, y, z], "rotation": [x, y, z]}; all keys optional.
template <>
struct FieldCodec<MeshBox> {
  static Json Write(const MeshBox& b, SaveContext& ctx) {
    return Json{{"center", FieldCodec<Vec3>::Write(b.center, ctx)},
                {"size", FieldCodec<Vec3>::Write(b.size, ctx)},
                {"rotation", FieldCodec<Quat>::Write(b.rotation, ctx)}};
  }
  // Same path handling as ReadFloats, but the values are vectors, so each key is passed on to the
  // codec of its type.
  static void Read(MeshBox& b, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a box {\"center\", \"size\", \"rotation\"}");
    const std::string base = ctx.path;
    for (auto it = j.begin(); it != j.end(); ++it) {
      ctx.path = base + "." + it.key();
      if (it.key() == "center") FieldCodec<Vec3>::Read(b.center, it.value(), ctx);
      else if (it.key() == "size") FieldCodec<Vec3>::Read(b.size, it.value(), ctx);
      else if (it.key() == "rotation") FieldCodec<Quat>::Read(b.rotation, it.value(), ctx);
      else ctx.Fail("unknown key '" + it.key() + "'");
    }
    ctx.path = base;
  }
};

}  // namespace engine
