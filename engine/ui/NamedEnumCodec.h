/*
 * Converts enum values to and from JSON through the name table that UiEnumNames returns for the
 * type, and provides macros that make FieldCodec<E> forward to that conversion. A name's position
 * in the table serves as the enum's numeric value, so the table has to list the names in
 * enumerator order, starting at 0 without gaps.
 */
#pragma once
// The codec behind UI_NAMED_ENUM_CODEC (engine/ui/UiEnumCodec.h): writes an enum field by its
// name and reads it by name or number. The .cpp that defines an enum's codec includes this.
#include <span>
#include <string>
#include <string_view>

#include "engine/serial/FieldCodec.h"
#include "engine/ui/UiEnumCodec.h"

namespace engine::ui {

template <class E>
struct NamedEnumCodec {
  static Json Write(const E& v, SaveContext&) {
    // The E{} argument only selects the overload; its value does not matter.
    const std::span<const std::string_view> names = UiEnumNames(E{});
    // A negative value becomes a huge unsigned number here, so the one comparison below catches
    // both ends and such a value is written as a number.
    const auto i = static_cast<std::size_t>(v);
    if (i < names.size()) return std::string(names[i]);
    return static_cast<long long>(v);
  }
  static void Read(E& v, const Json& j, LoadContext& ctx) {
    const std::span<const std::string_view> names = UiEnumNames(E{});
    if (j.is_string()) {
      const std::string s = j.get<std::string>();
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) {
          v = static_cast<E>(i);
          return;
        }
      // Lists the accepted names for the error message; `v` has not been touched at this point.
      std::string list;
      for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
      ctx.Fail("unknown value '" + s + "' (expected one of " + list + ")");
    }
    if (j.is_number_integer()) {
      const long long i = j.get<long long>();
      // The sign is tested before the cast, which would wrap a negative number. For FillMethod's
      // three names, 2 gives Radial360 and 3 fails.
      if (i >= 0 && static_cast<std::size_t>(i) < names.size()) {
        v = static_cast<E>(i);
        return;
      }
      ctx.Fail("value " + std::to_string(i) + " is out of range");
    }
    ctx.Fail("expected a name or a number");
  }
};

}  // namespace engine::ui

// Use it at global scope with the fully qualified enum name, because it opens namespace engine
// itself, and in a single .cpp per enum, because these definitions are not inline.
#define UI_NAMED_ENUM_CODEC_DEFINITION(E)                                                                   \
  namespace engine {                                                                                         \
  Json FieldCodec<E>::Write(const E& v, SaveContext& ctx) { return ::engine::ui::NamedEnumCodec<E>::Write(v, ctx); } \
  void FieldCodec<E>::Read(E& v, const Json& j, LoadContext& ctx) { ::engine::ui::NamedEnumCodec<E>::Read(v, j, ctx); } \
  }
// The same, for an enum whose header is its only file: the definitions are inline.
#define UI_NAMED_ENUM_CODEC_INLINE_DEFINITION(E)                                                                       \
  namespace engine {                                                                                                  \
  inline Json FieldCodec<E>::Write(const E& v, SaveContext& ctx) { return ::engine::ui::NamedEnumCodec<E>::Write(v, ctx); } \
  inline void FieldCodec<E>::Read(E& v, const Json& j, LoadContext& ctx) { ::engine::ui::NamedEnumCodec<E>::Read(v, j, ctx); } \
  }
