/*
 * Chooses at compile time how a field's C++ type becomes JSON and back; a type with no matching
 * specialisation does not compile. Reads of plain values and arrays check the JSON first and call
 * ctx.Fail, which throws with the file and current path, so the lines after a check can rely on
 * it. Vectors pass each element to its own codec, and references hand over a callback that fills
 * the handle.
 */
#pragma once
// How each kind of field is written to and read from a document.
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/serial/SerialContext.h"

namespace engine {


template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static Json Write(const T& v, SaveContext&) { return v; }
  static void Read(T& v, const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    v = j.get<T>();
  }
};

template <>
struct FieldCodec<bool> {
  static Json Write(const bool& v, SaveContext&) { return v; }
  static void Read(bool& v, const Json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    v = j.get<bool>();
  }
};

// Stored as the number, not the name, so renumbering or reordering the enumerators changes what
// existing documents mean.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static Json Write(const T& v, SaveContext&) { return static_cast<long long>(v); }
  static void Read(T& v, const Json& j, LoadContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail("expected an integer enum value");
    v = static_cast<T>(j.get<long long>());
  }
};

template <>
struct FieldCodec<std::string> {
  static Json Write(const std::string& v, SaveContext&) { return v; }
  static void Read(std::string& v, const Json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    v = j.get<std::string>();
  }
};

template <int N>
struct VecCodec {
  template <class V>
  static Json Write(const V& v, SaveContext&) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
  template <class V>
  static void Read(V& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
    // Components are stored as they pass: [1, 2, "x"] read into a Vec3 sets the first two before
    // it fails.
    for (int i = 0; i < N; ++i) {
      if (!j[i].is_number()) ctx.Fail("expected an array of numbers");
      v[i] = j[i].get<float>();
    }
  }
};
template <>
struct FieldCodec<Vec2> : VecCodec<2> {};
template <>
struct FieldCodec<Vec3> : VecCodec<3> {};
template <>
struct FieldCodec<Vec4> : VecCodec<4> {};

// Rotations are authored as Euler degrees [x, y, z]; four numbers are read as x, y, z, w.
template <>
struct FieldCodec<Quat> {
  static Json Write(const Quat& q, SaveContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
  static void Read(Quat& q, const Json& j, LoadContext& ctx) {
    if (j.is_array() && j.size() == 3) {
      Vec3 e;
      VecCodec<3>::Read(e, j, ctx);
      q = EulerToQuat(e);
    } else if (j.is_array() && j.size() == 4) {
      Vec4 v;
      VecCodec<4>::Read(v, j, ctx);
      // The constructor takes w first while the document puts it last: [0, 0, 0, 1] becomes
      // Quat(1, 0, 0, 0), no rotation. Normalising allows for typed numbers that are only roughly
      // of unit length.
      q = glm::normalize(Quat(v.w, v.x, v.y, v.z));
    } else {
      ctx.Fail("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    }
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& v, SaveContext& ctx) {
    // An empty vector must come out as []: a default Json is null, which Read refuses.
    Json a = Json::array();
    for (const T& e : v) a.push_back(FieldCodec<T>::Write(e, ctx));
    return a;
  }
  static void Read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array");
    v.clear();
    // Sized once, before any element is read: a handle element's callback keeps a reference to its
    // slot, which a later resize could leave dangling.
    v.resize(j.size());
    const std::string base = ctx.path;
    for (std::size_t i = 0; i < j.size(); ++i) {
      // Element 2 of "points" is read as "points[2]", and a nested vector adds its own index to
      // that. The base is put back afterwards so the next field's path carries no index.
      ctx.path = base + "[" + std::to_string(i) + "]";
      FieldCodec<T>::Read(v[i], j[i], ctx);
    }
    ctx.path = base;
  }
};

// References: {"ref": "path/from/root"} (null for none). A component reference names the
// object; the component of the field's type is taken from it.
namespace detail {
Json WriteReference(const Object* target, const Lifetime* exact, SaveContext& ctx);
// Calls `bind` with the object (and the external target, when the reference points outside).
void ReadReference(const Json& j, LoadContext& ctx, std::function<void(Object*, Lifetime*)> bind);
}  // namespace detail

template <>
struct FieldCodec<Handle<Object>> {
  static Json Write(const Handle<Object>& h, SaveContext& ctx) { return detail::WriteReference(h.Get(), h.Get(), ctx); }
  static void Read(Handle<Object>& h, const Json& j, LoadContext& ctx) {
    h.Reset();
    detail::ReadReference(j, ctx, [&h](Object* o, Lifetime* ext) {
      if (ext) h.Reset(dynamic_cast<Object*>(ext));
      else h.Reset(o);
    });
  }
};

template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static Json Write(const Handle<T>& h, SaveContext& ctx) {
    T* t = h.Get();
    return detail::WriteReference(t ? &t->object() : nullptr, t, ctx);
  }
  static void Read(Handle<T>& h, const Json& j, LoadContext& ctx) {
    h.Reset();
    // Copied for the callback, which may run when ctx.path has already moved on to another field.
    const std::string where = ctx.path;
    const std::string file = ctx.file;
    detail::ReadReference(j, ctx, [&h, where, file](Object* o, Lifetime* ext) {
      if (ext) {
        // An outside target is the component itself, so no object is searched; one of another type
        // casts to null and leaves the handle empty.
        h.Reset(dynamic_cast<T*>(ext));
        return;
      }
      if (!o) return;
      T* c = o->GetComponent<T>();
      if (!c) throw DocumentError(file, where, "object '" + o->name() + "' has no component of the referenced type");
      h.Reset(c);
    });
  }
};

}  // namespace engine
