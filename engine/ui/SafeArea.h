#pragma once
// Fitting a full-screen rectangle to the screen's safe area (the part not covered by notches
// and rounded corners). The safe area itself is a setting of the UI service (UiService::
// SafeArea), in screen pixels from the lower-left corner.
#include "engine/ui/UiRect.h"

namespace engine::ui {

class RectTransform;

struct SafeAreaFit {
  float unitsPerPixel = 0.0f;  // k, canvas units per screen pixel
  Vec2 canvasSize{0.0f};       // W * k by H * k, each truncated toward zero
  Vec2 anchorMin{0.0f};        // (0, 0): offsets from the parent's edges
  Vec2 anchorMax{1.0f};        // (1, 1)
  Vec2 offsetMin{0.0f};        // lower-left: k * (x, y)
  Vec2 offsetMax{0.0f};        // upper-right: k * (x + w, y + h) - canvas size
};

// The fit for a W x H screen, a safe area in pixels, and a scaler's reference resolution and
// match factor (k = m * Ry / H + (1 - m) * Rx / W). The truncation of the canvas size can
// leave the upper-right offset up to one unit above zero.
SafeAreaFit FitSafeArea(Vec2 screen, const UiRect& safeArea, Vec2 referenceResolution, float match);

// Sets the anchors and offsets of `target`.
void ApplySafeAreaFit(RectTransform& target, const SafeAreaFit& fit);

}  // namespace engine::ui
