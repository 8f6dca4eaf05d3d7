#include "tools/uisprites/DriveControlSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "tools/uisprites/SpriteCanvas.h"

namespace uisprites {

namespace {

constexpr int kPadding = 4;  // px of clear sheet between sprites, so smoothing never bleeds

// Distance of (x, y) from (cx, cy).
float Radius(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// Angle of (x, y) around (cx, cy) in degrees, 0 straight up, growing clockwise.
float Bearing(float x, float y, float cx, float cy) {
  const float d = std::atan2(x - cx, cy - y) * 180.0f / std::numbers::pi_v<float>;
  return d < 0.0f ? d + 360.0f : d;
}

// Distance of (x, y) from the segment a..b.
float FromSegment(float x, float y, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay;
  const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(x - (ax + t * vx), y - (ay + t * vy));
}

void SteeringWheel(SpriteCanvas& canvas, int left, int top) {
  const float side = static_cast<float>(kSteeringWheelSide);
  const float cx = static_cast<float>(left) + side / 2.0f, cy = static_cast<float>(top) + side / 2.0f;
  const float outer = side / 2.0f - 3.0f;  // rim, px
  const float inner = outer - 26.0f;
  const float hub = 34.0f;
  const auto fill = [&](auto inside, Rgba colour) {
    canvas.Fill(left, top, kSteeringWheelSide, kSteeringWheelSide, inside, colour);
  };
  // Spokes to the left, the right and down, under the rim and the hub.
  const float spokeHalfWidth = 12.0f;
  for (const float bearing : {90.0f, 270.0f, 180.0f}) {
    const float a = bearing * std::numbers::pi_v<float> / 180.0f;
    const float ex = cx + std::sin(a) * (inner + 4.0f), ey = cy - std::cos(a) * (inner + 4.0f);
    fill([&](float x, float y) { return FromSegment(x, y, cx, cy, ex, ey) <= spokeHalfWidth; }, {150, 154, 162, 255});
  }
  fill([&](float x, float y) {
    const float r = Radius(x, y, cx, cy);
    return r <= outer && r >= inner;
  }, {34, 36, 42, 255});
  // The grip's lighter inner and outer edges.
  fill([&](float x, float y) {
    const float r = Radius(x, y, cx, cy);
    return (r <= outer && r >= outer - 3.0f) || (r <= inner + 3.0f && r >= inner);
  }, {92, 96, 106, 255});
  // The top mark, so the wheel's turn reads at a glance.
  fill([&](float x, float y) {
    const float r = Radius(x, y, cx, cy);
    const float b = Bearing(x, y, cx, cy);
    return r <= outer && r >= inner && (b <= 7.0f || b >= 353.0f);
  }, {236, 84, 52, 255});
  fill([&](float x, float y) { return Radius(x, y, cx, cy) <= hub; }, {64, 68, 78, 255});
  fill([&](float x, float y) { return Radius(x, y, cx, cy) <= hub - 5.0f; }, {46, 49, 57, 255});
  fill([&](float x, float y) { return Radius(x, y, cx, cy) <= 11.0f; }, {200, 202, 208, 255});
}

void GearKnob(SpriteCanvas& canvas, int left, int top) {
  const float side = static_cast<float>(kGearKnobSide);
  const float cx = static_cast<float>(left) + side / 2.0f, cy = static_cast<float>(top) + side / 2.0f;
  const float outer = side / 2.0f - 1.0f;
  canvas.Fill(left, top, kGearKnobSide, kGearKnobSide, [&](float x, float y) {
    const float r = Radius(x, y, cx, cy);
    return r <= outer && r >= outer - 6.0f;
  }, {242, 191, 51, 255});
}

}  // namespace

std::string SpriteSheet::RectsJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [spriteName, r] : sprites)
    list.push_back({{"name", spriteName}, {"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}});
  return nlohmann::ordered_json{{"sprites", list}}.dump(2) + "\n";
}

SpriteSheet DriveControlsSheet() {
  const int knobLeft = kSteeringWheelSide + kPadding;
  SpriteCanvas canvas(knobLeft + kGearKnobSide, kSteeringWheelSide);
  SteeringWheel(canvas, 0, 0);
  GearKnob(canvas, knobLeft, 0);
  SpriteSheet sheet;
  sheet.name = "DriveControls";
  sheet.image = canvas.image();
  sheet.sprites = {{"SteeringWheel", {0, 0, kSteeringWheelSide, kSteeringWheelSide}},
                   {"GearKnob", {knobLeft, 0, kGearKnobSide, kGearKnobSide}}};
  return sheet;
}

}  // namespace uisprites
