/*
 * Turns a safe area in pixels into anchors and offsets in canvas units, and writes them to a
 * rectangle in a single layout.
 */
#include "engine/ui/SafeArea.h"

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

SafeAreaFit FitSafeArea(Vec2 screen, const UiRect& safeArea, Vec2 referenceResolution, float match) {
  SafeAreaFit fit;
  const float k = CanvasScaler::UnitsPerPixel(screen, referenceResolution, match);
  fit.unitsPerPixel = k;
  // Without a usable scale the default fit stays: full anchors and zero offsets, which fill the
  // parent.
  if (k <= 0.0f) return fit;
  const float m = match;
  // Written out as the blend rather than W * k, so the truncation sees the same value.
  const float cw = (1.0f - m) * referenceResolution.x + m * referenceResolution.y * screen.x / screen.y;
  const float ch = m * referenceResolution.y + (1.0f - m) * referenceResolution.x * screen.y / screen.x;
  fit.canvasSize = Vec2(std::trunc(cw), std::trunc(ch));
  fit.offsetMin = k * safeArea.position;
  // With k 0.5, a 1000 x 2000 screen and a safe top edge at 1900, this gives 950 - 1000 = -50.
  fit.offsetMax = k * (safeArea.position + safeArea.size) - fit.canvasSize;
  return fit;
}

void ApplySafeAreaFit(RectTransform& target, const SafeAreaFit& fit) {
  target.SetAnchorsAndOffsets(fit.anchorMin, fit.anchorMax, fit.offsetMin, fit.offsetMax);
}

}  // namespace engine::ui
