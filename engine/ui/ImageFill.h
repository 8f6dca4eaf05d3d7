#pragma once
// The part of an image that a fill amount shows: a bar growing from one edge, or a sweep
// around the centre (gauges, timers). Worked out on the unit square, y up, and then mapped
// onto the image's rectangle and sprite.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiEnumCodec.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills grow from Left or Right, vertical ones from Bottom or Top; a radial sweep
// starts from the middle of that edge.
enum class FillOrigin { Left, Right, Bottom, Top };

inline std::span<const std::string_view> UiEnumNames(ImageType) {
  static constexpr std::string_view names[] = {"Simple", "Filled"};
  return names;
}
inline std::span<const std::string_view> UiEnumNames(FillMethod) {
  static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Radial360"};
  return names;
}
inline std::span<const std::string_view> UiEnumNames(FillOrigin) {
  static constexpr std::string_view names[] = {"Left", "Right", "Bottom", "Top"};
  return names;
}

// Convex pieces of the unit square covered by a fill of `amount` (0 to 1), each given by four
// corners (a triangle repeats its last corner). A radial sweep turns clockwise or not, as seen
// on screen.
using FillPiece = std::array<Vec2, 4>;
std::vector<FillPiece> FillPieces(FillMethod method, FillOrigin origin, float amount, bool clockwise);

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC(engine::ui::ImageType)
UI_NAMED_ENUM_CODEC(engine::ui::FillMethod)
UI_NAMED_ENUM_CODEC(engine::ui::FillOrigin)
