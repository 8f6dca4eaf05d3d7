/*
 * Paints two round sprites side by side on one sheet and returns it with their rectangles. The
 * drawing calls and the rectangle list share the same offsets and sides, so they must change
 * together. Later calls cover earlier ones: the rim goes over the pad, the light face over the
 * dark knob.
 */
#include "tools/uisprites/TestStickSprites.h"

#include <cmath>

#include "tools/uisprites/SpriteCanvas.h"

namespace uisprites {
namespace {

constexpr int kPadding = 4;  // px of clear sheet between sprites

void Disc(SpriteCanvas& canvas, int left, int side, float inset, Rgba colour) {
  const float c = static_cast<float>(side) / 2.0f;
  const float r = c - inset;
  canvas.Fill(left, 0, side, side, [&](float x, float y) { return std::hypot(x - static_cast<float>(left) - c, y - c) <= r; },
              colour);
}

void Ring(SpriteCanvas& canvas, int left, int side, float inset, float width, Rgba colour) {
  const float c = static_cast<float>(side) / 2.0f;
  const float outer = c - inset;
  canvas.Fill(left, 0, side, side, [&](float x, float y) {
    const float d = std::hypot(x - static_cast<float>(left) - c, y - c);
    // The band grows inward from the outer radius: side 256, inset 2 and width 6 cover distances
    // 120 to 126.
    return d <= outer && d >= outer - width;
  }, colour);
}

}  // namespace

SpriteSheet TestStickSheet() {
  // 256 + 4 puts the knob at x = 260 on a sheet 388 px wide.
  const int knobLeft = kStickPadSide + kPadding;
  SpriteCanvas canvas(knobLeft + kStickKnobSide, kStickPadSide);
  Disc(canvas, 0, kStickPadSide, 2.0f, {20, 24, 32, 110});
  Ring(canvas, 0, kStickPadSide, 2.0f, 6.0f, {235, 238, 245, 220});
  Disc(canvas, knobLeft, kStickKnobSide, 2.0f, {70, 76, 90, 255});
  // Radius 56 over the 62 beneath leaves a 6 px dark edge.
  Disc(canvas, knobLeft, kStickKnobSide, 8.0f, {236, 240, 248, 255});
  SpriteSheet sheet;
  sheet.name = "TestStick";
  sheet.image = canvas.image();
  sheet.sprites = {{"StickPad", {0, 0, kStickPadSide, kStickPadSide}},
                   {"StickKnob", {knobLeft, 0, kStickKnobSide, kStickKnobSide}}};
  return sheet;
}

}  // namespace uisprites
