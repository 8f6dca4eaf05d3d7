#pragma once
// Enum fields of UI components are authored by name ("Filled", "Radial360") or by number.
// Each enum with values 0..N-1 declares `UiEnumNames(E)` returning its names in value order and
// declares its field codec with UI_NAMED_ENUM_CODEC(E) at namespace scope, in its header; one
// .cpp defines the codec with UI_NAMED_ENUM_CODEC_DEFINITION(E) (engine/ui/NamedEnumCodec.h).
// So the enum's header, which many files include, needs no document library.
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/serial/ReflectFwd.h"

#define UI_NAMED_ENUM_CODEC(E)                                                 \
  namespace engine {                                                           \
  template <>                                                                  \
  struct FieldCodec<E> {                                                       \
    static nlohmann::json Write(const E& v, SaveContext& ctx);                 \
    static void Read(E& v, const nlohmann::json& j, LoadContext& ctx);         \
  };                                                                           \
  }
