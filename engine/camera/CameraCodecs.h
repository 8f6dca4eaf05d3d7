/*
 * Converts the rig's setting types to and from Json through FieldCodec specialisations, and lists
 * the fields that virtual camera types share. The readers of objects and arrays start from a copy
 * of the current value, let the keys present overwrite it, check the merged result and assign it
 * at the end. ctx.path is extended while a nested value is read, so that it names the place being
 * read. The specialisations must be seen before FieldCodec is first used with these types, so a
 * file that reflects them has to include this header.
 */
#pragma once
// How the camera rig's settings are written in documents:
//   "lens": {"fieldOfView": 60, "nearPlane": 0.3, "farPlane": 1000}
//   "m_XAxis": {"Value": 0, "minValue": -180, "maxValue": 180, "wrap": true}  (or just a number: the value)
//   "orbits": [{"height": 4.5, "radius": 1.75}, {...middle}, {...bottom}]
//   "bindingMode": "WorldSpace" | "LockToTargetWithWorldUp"
//   "defaultBlend": {"time": 0.5, "ease": "OutQuad"}   (Linear, OutQuad, OutBack, InCubic)
// Keys left out of an object keep their defaults.
#include "engine/camera/BindingMode.h"
#include "engine/camera/CameraAxis.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/OrbitRig.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldCodec.h"

namespace engine {

namespace camera_codec {
// Reads `key` of the object `j` into `value` when present.
template <class T>
void ReadKey(const Json& j, const char* key, T& value, LoadContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return;
  // The path is put back after the read so that the next key starts from the same base: with a
  // base of "lens", fieldOfView is read under "lens.fieldOfView".
  const std::string base = ctx.path;
  ctx.path = base + "." + key;
  FieldCodec<T>::Read(value, *it, ctx);
  ctx.path = base;
}
inline void ExpectObject(const Json& j, LoadContext& ctx, const char* what) {
  if (!j.is_object()) ctx.Fail(std::string("expected ") + what);
}
}  // namespace camera_codec

template <>
struct FieldCodec<LensSettings> {
  static Json Write(const LensSettings& v, SaveContext&) {
    return Json{{"fieldOfView", v.fieldOfView}, {"nearPlane", v.nearPlane}, {"farPlane", v.farPlane}};
  }
  static void Read(LensSettings& v, const Json& j, LoadContext& ctx) {
    camera_codec::ExpectObject(j, ctx, "a lens {fieldOfView, nearPlane, farPlane}");
    LensSettings read = v;
    camera_codec::ReadKey(j, "fieldOfView", read.fieldOfView, ctx);
    camera_codec::ReadKey(j, "nearPlane", read.nearPlane, ctx);
    camera_codec::ReadKey(j, "farPlane", read.farPlane, ctx);
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too; 0 and
    // 180 themselves are out of range.
    if (!(read.fieldOfView > 0.0f && read.fieldOfView < 180.0f)) ctx.Fail("the field of view must lie between 0 and 180 degrees");
    // The planes are checked after merging: {"farPlane": 0.2} fails on a lens whose nearPlane is
    // still 0.3.
    if (!(read.nearPlane > 0.0f && read.farPlane > read.nearPlane)) ctx.Fail("the near plane must be above 0 and below the far plane");
    v = read;
  }
};

template <>
struct FieldCodec<CameraAxis> {
  static Json Write(const CameraAxis& v, SaveContext&) {
    return Json{{"Value", v.Value}, {"minValue", v.minValue}, {"maxValue", v.maxValue}, {"wrap", v.wrap}};
  }
  static void Read(CameraAxis& v, const Json& j, LoadContext& ctx) {
    CameraAxis read = v;
    // The short form sets only Value; the range and wrap stay as they were.
    if (j.is_number()) {
      read.Value = j.get<float>();
    } else {
      camera_codec::ExpectObject(j, ctx, "an axis {Value, minValue, maxValue, wrap} or a number");
      camera_codec::ReadKey(j, "Value", read.Value, ctx);
      camera_codec::ReadKey(j, "minValue", read.minValue, ctx);
      camera_codec::ReadKey(j, "maxValue", read.maxValue, ctx);
      camera_codec::ReadKey(j, "wrap", read.wrap, ctx);
    }
    // Equal ends are allowed and pin the axis to one value. Value is not brought into the range
    // here; that is left to Normalize().
    if (!(read.maxValue >= read.minValue)) ctx.Fail("the axis's maxValue is below its minValue");
    v = read;
  }
};

template <>
struct FieldCodec<OrbitRigs> {
  static Json Write(const OrbitRigs& v, SaveContext&) {
    Json a = Json::array();
    for (const OrbitRig& r : v) a.push_back(Json{{"height", r.height}, {"radius", r.radius}});
    return a;
  }
  static void Read(OrbitRigs& v, const Json& j, LoadContext& ctx) {
    // The count must be exact, since a shorter list is not merged by position, though keys inside
    // an orbit may be left out.
    if (!j.is_array() || j.size() != 3) ctx.Fail("expected three orbits (top, middle, bottom), each {height, radius}");
    OrbitRigs read = v;
    const std::string base = ctx.path;
    for (std::size_t i = 0; i < 3; ++i) {
      // Built from base each time, so indexes do not pile up: with a base of "orbits", the middle
      // radius is read under "orbits[1].radius".
      ctx.path = base + "[" + std::to_string(i) + "]";
      camera_codec::ExpectObject(j[i], ctx, "an orbit {height, radius}");
      camera_codec::ReadKey(j[i], "height", read[i].height, ctx);
      camera_codec::ReadKey(j[i], "radius", read[i].radius, ctx);
      if (!(read[i].radius >= 0.0f)) ctx.Fail("an orbit's radius cannot be negative");
    }
    ctx.path = base;
    v = read;
  }
};

template <>
struct FieldCodec<BindingMode> {
  static Json Write(const BindingMode& v, SaveContext&) {
    // A mode added to the enum needs its own name here and in Read, or it is written as
    // LockToTargetWithWorldUp.
    return v == BindingMode::WorldSpace ? "WorldSpace" : "LockToTargetWithWorldUp";
  }
  static void Read(BindingMode& v, const Json& j, LoadContext& ctx) {
    if (j == "WorldSpace") v = BindingMode::WorldSpace;
    else if (j == "LockToTargetWithWorldUp") v = BindingMode::LockToTargetWithWorldUp;
    else ctx.Fail("expected a binding mode: \"WorldSpace\" or \"LockToTargetWithWorldUp\"");
  }
};

template <>
struct FieldCodec<CameraBlendDefinition> {
  static Json Write(const CameraBlendDefinition& v, SaveContext&) { return Json{{"time", v.time}, {"ease", EaseName(v.ease)}}; }
  static void Read(CameraBlendDefinition& v, const Json& j, LoadContext& ctx) {
    camera_codec::ExpectObject(j, ctx, "a blend {time, ease}");
    CameraBlendDefinition read = v;
    camera_codec::ReadKey(j, "time", read.time, ctx);
    // Zero passes and makes the brain cut; NaN fails along with negative times.
    if (!(read.time >= 0.0f)) ctx.Fail("a blend time cannot be negative");
    if (auto it = j.find("ease"); it != j.end()) {
      // An ease can be read only if it is listed here, so this list and the switch in EaseName
      // must grow together.
      const Ease all[] = {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InCubic};
      bool found = false;
      for (Ease e : all)
        if (*it == EaseName(e)) {
          read.ease = e;
          found = true;
        }
      if (!found) ctx.Fail("unknown ease: expected Linear, OutQuad, OutBack or InCubic");
    }
    v = read;
  }
  static const char* EaseName(Ease e) {
    switch (e) {
      case Ease::Linear: return "Linear";
      case Ease::OutQuad: return "OutQuad";
      case Ease::OutBack: return "OutBack";
      case Ease::InCubic: return "InCubic";
    }
    return "OutQuad";
  }
};

// The fields every virtual camera type writes.
template <class T>
void ReflectVirtualCameraBase(TypeBuilder<T>& t) {
  // &VirtualCameraBase::priority is a pointer to a member of the base; the casts turn such
  // pointers into pointers to members of T, the type being described, which must derive from
  // VirtualCameraBase.
  t.Field("priority", static_cast<int T::*>(&VirtualCameraBase::priority))
      .Field("lens", static_cast<LensSettings T::*>(&VirtualCameraBase::lens))
      .Field("follow", static_cast<Handle<Object> T::*>(&VirtualCameraBase::follow))
      .Field("lookAt", static_cast<Handle<Object> T::*>(&VirtualCameraBase::lookAt))
      .Field("inheritPosition", static_cast<bool T::*>(&VirtualCameraBase::inheritPosition));
}

}  // namespace engine
