// The driving controls' drawn sprites: a steering wheel that is round (clear outside its rim and
// between its spokes) and a gear knob that leaves the gear's number showing through its middle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/uisprites/DriveControlSprites.h"

namespace {

using uisprites::SpriteSheet;

class DriveControlSprites : public ::testing::Test {
 protected:
  const SpriteSheet sheet = uisprites::DriveControlsSheet();

  engine::assets::SpriteRect Rect(const char* name) const {
    for (const auto& [n, r] : sheet.sprites)
      if (n == name) return r;
    ADD_FAILURE() << "no sprite " << name;
    return {};
  }
  // Opacity (0..255) of a sprite at a distance from its centre, on a bearing (degrees clockwise
  // from straight up).
  int AlphaAt(const char* name, float radius, float bearing) const {
    const auto r = Rect(name);
    const float a = bearing * std::numbers::pi_v<float> / 180.0f;
    const int x = static_cast<int>(std::floor(static_cast<float>(r.x) + r.width / 2.0f + std::sin(a) * radius));
    const int y = static_cast<int>(std::floor(static_cast<float>(r.y) + r.height / 2.0f - std::cos(a) * radius));
    return sheet.image.At(x, y)[3];
  }
};

TEST_F(DriveControlSprites, TheSteeringWheelIsRound) {
  const auto wheel = Rect("SteeringWheel");
  const float half = wheel.width / 2.0f;
  // The rim is solid all the way round and nothing lies outside it: the corners are clear.
  for (float bearing = 0.0f; bearing < 360.0f; bearing += 15.0f) {
    SCOPED_TRACE(bearing);
    EXPECT_EQ(AlphaAt("SteeringWheel", half - 15.0f, bearing), 255) << "on the rim";
    EXPECT_EQ(AlphaAt("SteeringWheel", half - 0.5f, bearing), 0) << "outside the rim";
  }
  for (const float bearing : {45.0f, 135.0f, 225.0f, 315.0f}) EXPECT_EQ(AlphaAt("SteeringWheel", half * 1.3f, bearing), 0);
  // Spokes to the left, the right and down, none up; the hub in the middle.
  for (const float bearing : {90.0f, 180.0f, 270.0f}) EXPECT_EQ(AlphaAt("SteeringWheel", half * 0.55f, bearing), 255);
  for (const float bearing : {0.0f, 45.0f, 135.0f, 225.0f, 315.0f}) EXPECT_EQ(AlphaAt("SteeringWheel", half * 0.55f, bearing), 0);
  EXPECT_EQ(AlphaAt("SteeringWheel", 0.0f, 0.0f), 255);
  // The mark at the top of the rim stands out from the rest of it.
  const auto r = Rect("SteeringWheel");
  const auto top = sheet.image.At(r.x + r.width / 2, r.y + 12);
  const auto side = sheet.image.At(r.x + 12, r.y + r.height / 2);
  EXPECT_GT(top[0], side[0] + 100);
}

TEST_F(DriveControlSprites, TheGearKnobIsARingWithAClearMiddle) {
  const auto knob = Rect("GearKnob");
  const float half = knob.width / 2.0f;
  for (float bearing = 0.0f; bearing < 360.0f; bearing += 30.0f) {
    SCOPED_TRACE(bearing);
    EXPECT_EQ(AlphaAt("GearKnob", half - 4.0f, bearing), 255);
    EXPECT_EQ(AlphaAt("GearKnob", half * 0.6f, bearing), 0) << "the number shows here";
  }
  EXPECT_EQ(AlphaAt("GearKnob", 0.0f, 0.0f), 0);
}

}  // namespace
