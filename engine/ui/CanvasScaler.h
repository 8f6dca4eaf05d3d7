#pragma once
// How many screen pixels one canvas unit covers. With a reference resolution (Rx, Ry) and a
// match factor m (0: match the width, 1: match the height) the canvas spends
//   k = m * Ry / H + (1 - m) * Rx / W
// canvas units per screen pixel on a W x H screen, a linear blend of the two ratios, so the
// canvas is W * k by H * k units.
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/UiEnumCodec.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
inline std::span<const std::string_view> UiEnumNames(ScaleMode) {
  static constexpr std::string_view names[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
  return names;
}

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC(engine::ui::ScaleMode)

namespace engine::ui {

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1.0f;                   // pixels per unit, ConstantPixelSize
  Vec2 referenceResolution{1920.0f, 1080.0f};  // canvas units, ScaleWithScreenSize
  float matchWidthOrHeight = 0.0f;            // m: 0 width, 1 height

  const char* TypeName() const override { return "CanvasScaler"; }
  static void Reflect(TypeBuilder<CanvasScaler>& t);

  // k, canvas units per screen pixel (0 for an empty screen).
  static float UnitsPerPixel(Vec2 screen, Vec2 reference, float match);
  // Screen pixels per canvas unit on this screen, by the scaler's mode.
  float PixelsPerUnit(Vec2 screen) const;
};

}  // namespace engine::ui
