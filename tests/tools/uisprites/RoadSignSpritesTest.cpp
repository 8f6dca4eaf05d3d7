// The road signs' faces: each a square of its own on the sheet, clear outside the sign's
// outline (the scenes cut the face out along it), in the sign's colours where the real sign
// has them, with smoothed edges.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "tools/uisprites/RoadSignSprites.h"

namespace {

using uisprites::SpriteSheet;

enum class Paint { Clear, Blue, Yellow, Red, White, Black };

const char* Name(Paint p) {
  switch (p) {
    case Paint::Clear: return "clear";
    case Paint::Blue: return "blue";
    case Paint::Yellow: return "yellow";
    case Paint::Red: return "red";
    case Paint::White: return "white";
    case Paint::Black: return "black";
  }
  return "?";
}

// What a pixel is painted, by its dominant channels (none of the paints is close to another).
Paint Classify(std::array<std::uint8_t, 4> px) {
  if (px[3] < 128) return Paint::Clear;
  const int r = px[0], g = px[1], b = px[2];
  if (r > 200 && g > 200 && b > 200) return Paint::White;
  if (r < 60 && g < 60 && b < 60) return Paint::Black;
  if (b > 120 && r < 60) return Paint::Blue;
  if (r > 200 && g > 150 && b < 80) return Paint::Yellow;
  if (r > 150 && g < 80 && b < 80) return Paint::Red;
  return Paint::Clear;  // an edge mixing two paints
}

class RoadSignSprites : public ::testing::Test {
 protected:
  const SpriteSheet sheet = uisprites::RoadSignsSheet();

  engine::assets::SpriteRect Rect(const std::string& name) const {
    for (const auto& [n, r] : sheet.sprites)
      if (n == name) return r;
    ADD_FAILURE() << "no sprite " << name;
    return {};
  }
  // The paint at a point of a face in face units: x right, y up, -1 to 1 across.
  Paint At(const std::string& name, float x, float y) const {
    const auto r = Rect(name);
    const int px = r.x + static_cast<int>(std::floor((x + 1.0f) / 2.0f * static_cast<float>(r.width)));
    const int py = r.y + static_cast<int>(std::floor((1.0f - y) / 2.0f * static_cast<float>(r.height)));
    return Classify(sheet.image.At(std::min(px, r.x + r.width - 1), std::min(py, r.y + r.height - 1)));
  }
};

TEST_F(RoadSignSprites, EveryFaceHasItsOwnSquareOfAtLeast128Pixels) {
  ASSERT_EQ(sheet.sprites.size(), uisprites::kRoadSignNames.size());
  EXPECT_EQ(sheet.name, "RoadSigns");
  std::set<std::string> names;
  for (const auto& [name, r] : sheet.sprites) {
    names.insert(name);
    EXPECT_GE(r.width, 128) << name;
    EXPECT_EQ(r.width, r.height) << name;
    EXPECT_LE(r.x + r.width, sheet.image.width) << name;
    EXPECT_LE(r.y + r.height, sheet.image.height) << name;
    for (const auto& [other, o] : sheet.sprites) {
      if (other == name) continue;
      const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y;
      EXPECT_TRUE(apart) << name << " overlaps " << other;
    }
  }
  EXPECT_EQ(names.size(), sheet.sprites.size());
}

TEST_F(RoadSignSprites, EachFaceHasTheShapeAndColoursOfItsSign) {
  struct Probe {
    const char* sign;
    float x, y;
    Paint paint;
    const char* what;
  };
  const Probe probes[] = {
      // Warning: a yellow triangle on its base, a black band inside a yellow edge, black children.
      {"School", -0.95f, 0.95f, Paint::Clear, "top-left corner, outside the triangle"},
      {"School", 0.95f, 0.6f, Paint::Clear, "right of the apex"},
      {"School", 0.0f, -0.76f, Paint::Yellow, "the edge along the base"},
      {"School", 0.0f, -0.68f, Paint::Black, "the band along the base"},
      {"School", 0.0f, 0.65f, Paint::Black, "the band below the apex"},
      {"School", 0.45f, -0.45f, Paint::Yellow, "the ground beside the children"},
      {"School", -0.15f, 0.02f, Paint::Black, "the elder child's head"},
      {"School", 0.24f, -0.15f, Paint::Black, "the younger child's head"},
      {"School", 0.0f, 0.3f, Paint::Yellow, "the ground above the children"},
      {"School", 0.0f, -0.95f, Paint::Clear, "below the base"},
      // Instruction: a blue square with a white edge; a white triangle, a black walker on black stripes.
      {"Crossing", 0.0f, 0.96f, Paint::White, "the plate's edge"},
      {"Crossing", 0.85f, 0.85f, Paint::Blue, "the plate's corner"},
      {"Crossing", 0.0f, 0.62f, Paint::White, "the triangle's top"},
      {"Crossing", 0.04f, 0.38f, Paint::Black, "the walker's head"},
      {"Crossing", 0.62f, -0.55f, Paint::White, "the triangle beside the zebra"},
      {"Crossing", -0.38f, -0.47f, Paint::Black, "a stripe of the zebra"},
      {"Crossing", 0.0f, -0.8f, Paint::Blue, "below the triangle"},
      {"BusStop", 0.85f, -0.85f, Paint::Blue, "the plate"},
      {"BusStop", -0.65f, 0.35f, Paint::White, "the bus's roof"},
      {"BusStop", -0.51f, 0.18f, Paint::Blue, "a window"},
      {"BusStop", -0.44f, -0.38f, Paint::White, "a wheel's hub"},
      {"BusStop", -0.44f, -0.46f, Paint::Black, "a wheel's tyre"},
      {"BusStop", 0.0f, -0.66f, Paint::White, "the kerb"},
      // Round instruction: a blue disc with a white edge, clear outside; the white U arrow.
      {"UTurn", -0.95f, -0.95f, Paint::Clear, "a corner, outside the disc"},
      {"UTurn", 0.0f, 0.95f, Paint::White, "the disc's edge"},
      {"UTurn", 0.0f, -0.8f, Paint::Blue, "the disc"},
      {"UTurn", 0.3f, -0.4f, Paint::White, "the arrow going up on the right"},
      {"UTurn", 0.0f, 0.42f, Paint::White, "the arrow's bend at the top"},
      {"UTurn", -0.3f, -0.5f, Paint::White, "the arrowhead on the left, pointing down"},
      {"UTurn", 0.0f, -0.2f, Paint::Blue, "inside the U"},
      {"LaneChange", 0.0f, -0.67f, Paint::White, "a dash of the divider"},
      {"LaneChange", 0.46f, -0.6f, Paint::White, "the arrow's start in the right lane"},
      {"LaneChange", -0.46f, 0.6f, Paint::White, "the arrowhead in the left lane"},
      {"LaneChange", 0.46f, 0.6f, Paint::Blue, "nothing ahead in the right lane"},
      // Prohibition: a red ring on white, clear outside, two cars and the red bar.
      {"NoOvertaking", 0.95f, 0.95f, Paint::Clear, "a corner, outside the ring"},
      {"NoOvertaking", 0.0f, 0.87f, Paint::Red, "the ring"},
      {"NoOvertaking", -0.87f, 0.0f, Paint::Red, "the ring"},
      {"NoOvertaking", 0.0f, 0.6f, Paint::White, "the ground above the cars"},
      {"NoOvertaking", -0.45f, -0.15f, Paint::Red, "the left car's body"},
      {"NoOvertaking", 0.45f, -0.15f, Paint::Black, "the right car's body"},
      {"NoOvertaking", 0.5f, 0.0f, Paint::Black, "the right car's cabin"},
      {"NoOvertaking", 0.32f, 0.03f, Paint::White, "the right car's rear window"},
      {"NoOvertaking", 0.4f, -0.4f, Paint::Red, "the bar, lower right"},
      {"NoOvertaking", -0.4f, 0.4f, Paint::Red, "the bar, upper left"},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(Name(At(p.sign, p.x, p.y)), std::string(Name(p.paint)))
        << p.sign << " at (" << p.x << ", " << p.y << "): " << p.what;
  }
}

TEST_F(RoadSignSprites, OutlinesAreSmoothed) {
  // Across the rim of each round face and the slope of the triangle, some pixels are partly
  // covered: neither clear nor solid.
  for (const char* name : {"UTurn", "NoOvertaking", "School"}) {
    const auto r = Rect(name);
    int partial = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) {
        const int a = sheet.image.At(x, y)[3];
        if (a > 0 && a < 255) ++partial;
      }
    EXPECT_GT(partial, r.width) << name;
  }
}

TEST_F(RoadSignSprites, ClearPixelsBesideAFaceCarryItsColour) {
  // Just outside the disc of the U-turn sign (its white edge) and of the no-overtaking sign
  // (its red ring), a far sign's smaller copies must not fade to black.
  for (const auto& [name, expect] : {std::pair{"UTurn", Paint::White}, std::pair{"NoOvertaking", Paint::Red}}) {
    const auto r = Rect(name);
    const auto px = sheet.image.At(r.x + r.width / 2, r.y + 1);  // above the disc's top
    EXPECT_EQ(px[3], 0) << name << ": still clear";
    EXPECT_EQ(Name(Classify({px[0], px[1], px[2], 255})), std::string(Name(expect))) << name;
  }
}

}  // namespace
