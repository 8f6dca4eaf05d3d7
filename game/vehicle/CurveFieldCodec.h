#pragma once
// How a curve field appears in documents: {"interpolation": "smooth", "keys": [[0, 0], [1, 1]]},
// or a bare list of [time, value] pairs for a smooth curve.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Curve.h"
#include "engine/serial/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<Curve> {
  static Json Write(const Curve& v, SaveContext&) { return v.ToJson(); }
  static void Read(Curve& v, const Json& j, LoadContext& ctx) {
    try {
      v = Curve::FromJson(j);
    } catch (const std::invalid_argument& e) {
      ctx.Fail(e.what());
    }
  }
};

}  // namespace engine
