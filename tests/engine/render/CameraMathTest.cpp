// Projection in the engine's left-handed frame: +x right, +y up, +z forward, positive yaw turns
// right; screen pixels grow right and down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/CameraMath.h"

namespace engine::render {
namespace {

// Checks projection from world to pixels against positions worked out by hand, then checks the way
// back by sending a ray through the projected pixel. All cases share one 800 by 600 target, whose
// 4:3 shape gives the factor in the expected x values. At builds the cameras, and tests change
// single fields from there.
constexpr int kW = 800, kH = 600;

// A 90 degree field of view makes the half height of the view equal to the depth, since tan 45 is
// 1, which keeps the expected pixels easy to work out.
Camera At(Vec3 position, Vec3 eulerDegrees = Vec3(0.0f)) {
  Camera c;
  c.position = position;
  c.rotation = EulerToQuat(eulerDegrees);
  c.fieldOfView = 90.0f;
  return c;
}

TEST(WorldToScreen, PointsLandWhereALeftHandedCameraSeesThem) {
  struct Case {
    const char* name;
    Vec3 euler;
    Vec3 world;
    Vec2 pixel;
    float depth;
  };
  // Vertical FOV 90: at depth d the view spans y in [-d, d] and x in [-d*4/3, d*4/3].
  const Case cases[] = {
      {"ahead", {0, 0, 0}, {0, 0, 10}, {400, 300}, 10},
      {"right", {0, 0, 0}, {5, 0, 10}, {400 + 5.0f / (10 * 4.0f / 3) * 400, 300}, 10},
      {"up", {0, 0, 0}, {0, 10, 10}, {400, 0}, 10},
      {"down-left", {0, 0, 0}, {-10.0f * 4 / 3, -10, 10}, {0, 600}, 10},
      {"yaw 90 looks +x", {0, 90, 0}, {7, 0, 0}, {400, 300}, 7},
      {"yaw 90: +z is on the left", {0, 90, 0}, {7, 0, 3}, {400 - 3.0f / (7 * 4.0f / 3) * 400, 300}, 7},
      {"yaw 180 looks -z", {0, 180, 0}, {0, 0, -4}, {400, 300}, 4},
      {"pitch 90 looks down", {90, 0, 0}, {0, -6, 0}, {400, 300}, 6},
      {"pitch 90: +z is up on screen", {90, 0, 0}, {0, -6, 3}, {400, 150}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // x and y are pixels and z is the depth along the camera's forward axis. For \"right\", 5 m at
    // depth 10 is 5 / 13.33 of the half width, so x = 400 + 150 = 550.
    const Vec3 s = WorldToScreen(At(Vec3(0.0f), c.euler), kW, kH, c.world);
    EXPECT_NEAR(s.x, c.pixel.x, 0.01f);
    EXPECT_NEAR(s.y, c.pixel.y, 0.01f);
    EXPECT_NEAR(s.z, c.depth, 1e-4f);
  }
}

TEST(WorldToScreen, CameraPositionViewportAndBehind) {
  Camera c = At(Vec3(100, 2, -50));
  const Vec3 ahead = WorldToScreen(c, kW, kH, Vec3(100, 2, -40));
  EXPECT_NEAR(ahead.x, 400, 0.01f);
  EXPECT_NEAR(ahead.y, 300, 0.01f);

  // The right half of the screen: the centre of the view moves to its middle.
  c.viewport = Vec4(0.5f, 0.0f, 0.5f, 1.0f);
  // The viewport covers pixels 400 to 800, so its middle is at 600; the height is unchanged.
  const Vec3 half = WorldToScreen(c, kW, kH, Vec3(100, 2, -40));
  EXPECT_NEAR(half.x, 600, 0.01f);
  EXPECT_NEAR(half.y, 300, 0.01f);

  // Only the sign of the depth is checked, as the pixel of a point behind the camera says nothing
  // useful.
  const Vec3 behind = WorldToScreen(At(Vec3(0.0f)), kW, kH, Vec3(1, 0, -10));
  EXPECT_LT(behind.z, 0.0f) << "depth tells a point behind the camera";
}

TEST(WorldToScreen, OrthographicIgnoresDepth) {
  Camera c = At(Vec3(0.0f));
  c.orthographic = true;
  c.orthographicSize = 10;  // 20 m tall, 26.67 m wide
  for (float depth : {1.0f, 50.0f, 500.0f}) {
    // With a half height of 10 m, y = 5 is half way up: 300 - 150 = 150. The same pixel must come
    // out at each depth.
    const Vec3 s = WorldToScreen(c, kW, kH, Vec3(5, 5, depth));
    EXPECT_NEAR(s.x, 400 + 5.0f / (10 * 4.0f / 3) * 400, 0.01f);
    EXPECT_NEAR(s.y, 150, 0.01f);
  }
}

TEST(ScreenPointToRay, RaysGoBackThroughTheProjectedPoint) {
  const Camera c = At(Vec3(3, 4, 5), Vec3(20, 35, 0));
  for (Vec3 local : {Vec3(0, 0, 10), Vec3(7, -4, 20), Vec3(-4, 5, 8), Vec3(30, -2, 60)}) {
    // Points are given in the camera's own axes and turned into world space, so local.z is the
    // depth to expect whatever the rotation.
    const Vec3 world = c.position + c.rotation * local;
    const Vec3 s = WorldToScreen(c, kW, kH, world);
    EXPECT_NEAR(s.z, local.z, 1e-3f);
    ASSERT_GT(s.z, 0.0f);
    // Only the pixel is passed on; the depth is lost, so the ray can be checked for direction but
    // not for distance.
    const Ray ray = ScreenPointToRay(c, kW, kH, Vec2(s));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const Vec3 toPoint = world - ray.origin;
    const float along = glm::dot(toPoint, ray.direction);
    // Taking away the part along the unit direction leaves the distance from the point to the ray.
    EXPECT_LT(glm::length(toPoint - ray.direction * along), 1e-2f) << "ray misses " << world.x << "," << world.y;
  }
}

TEST(Viewport, SharesBecomeWholePixelsInsideTheTarget) {
  Camera c;
  c.viewport = Vec4(0.25f, 0.5f, 0.5f, 0.5f);
  // The shares are x, y, width and height: 0.25 of 800 is 200 and 0.5 of 600 is 300.
  EXPECT_EQ(ViewportPixels(c, 800, 600), (PixelRect{200, 300, 400, 300}));
  c.viewport = Vec4(0.75f, -0.5f, 1.0f, 1.0f);  // hangs over the edges: clipped
  // Unclipped this would span x 600 to 1400 and y -300 to 300; cut to the target, 200 by 300
  // pixels remain.
  EXPECT_EQ(ViewportPixels(c, 800, 600), (PixelRect{600, 0, 200, 300}));
}

}  // namespace
}  // namespace engine::render
