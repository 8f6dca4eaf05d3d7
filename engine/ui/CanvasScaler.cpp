/*
 * Turns a screen size into the canvas scale: a fixed factor in one mode, otherwise the inverse of
 * the blended ratio, with 1 standing in for a result that is not positive.
 */
#include "engine/ui/CanvasScaler.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/NamedEnumCodec.h"

namespace engine::ui {

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
  t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::UnitsPerPixel(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0.0f || screen.y <= 0.0f) return 0.0f;
  // Reference 1920 x 1080 with match 0.5 on a 960 x 1080 screen: 0.5 * 1 + 0.5 * 2 = 1.5.
  return match * reference.y / screen.y + (1.0f - match) * reference.x / screen.x;
}

float CanvasScaler::PixelsPerUnit(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  const float k = UnitsPerPixel(screen, referenceResolution, matchWidthOrHeight);
  return k > 0.0f ? 1.0f / k : 1.0f;
}

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC_DEFINITION(engine::ui::ScaleMode)
