// The render service drawing real pixels: the OpenGL backend under SDL's offscreen driver
// (Mesa's software rasteriser), read back from a camera's render texture. Skips only where no
// OpenGL 3.3 context can be made.
#include "../../support/OffscreenGl.h"
#include <gtest/gtest.h>

#include <cstdlib>

#include "GraphicsTestScene.h"
#include "engine/graphics/CameraCapture.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderService.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"

namespace engine {
namespace {

using graphics_test::Byte;
using graphics_test::Get;
using Rgba = std::array<std::uint8_t, 4>;

class GlSceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window = testsupport::OpenOffscreenGlWindow(64, 64, whyNot); }
  static void TearDownTestSuite() { window.reset(); }

  void SetUp() override {
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context here: " << whyNot;
    app = std::make_unique<App>();
    RenderService::Get().SetRenderer(std::make_unique<render::GlRenderer>(*window));
  }
  void TearDown() override { app.reset(); }  // the renderer goes while the window's context lives

  // Runs a frame and reads back what the camera drew into its render texture.
  render::Image Draw(CameraComponent& camera) {
    app->RunFrame();
    return ReadCameraTarget(camera);
  }
  static Rgba At(const render::Image& image, Vec3 screen) {
    return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  static inline std::unique_ptr<Window> window;
  static inline std::string whyNot;
  std::unique_ptr<App> app;
};

TEST_F(GlSceneTest, TheRedBoxShowsWhereTheCameraProjectsItUnderTheSky) {
  graphics_test::LoadScene(*app);
  auto& camera = Get<CameraComponent>(*app, "MainCamera");
  camera.targetWidth = 160;
  camera.targetHeight = 120;
  const render::Image image = Draw(camera);
  ASSERT_EQ(image.width, 160);
  EXPECT_EQ(RenderService::Get().renderer().BackendName(), "opengl");

  EXPECT_EQ(image.At(0, 0), (Rgba{51, 153, 204, 255})) << "the sky in the top-left corner";
  EXPECT_EQ(image.At(159, 0), (Rgba{51, 153, 204, 255})) << "and the top-right one";

  // The middle of the box's front face: red lit by ambient and sun, no green or blue in it.
  const Vec3 front = camera.WorldToScreenPoint(Vec3(0, 0.5f, 4));
  ASSERT_GT(front.z, 0.0f);
  const Rgba box = At(image, front);
  EXPECT_GT(box[0], 150) << "red " << int(box[0]);
  EXPECT_LT(box[1], 10);
  EXPECT_LT(box[2], 10);

  // The ground beside it is green; below the horizon, not sky.
  const Rgba ground = At(image, camera.WorldToScreenPoint(Vec3(-4, 0, 2)));
  EXPECT_GT(ground[1], ground[0]);
  EXPECT_GT(ground[1], ground[2]);

  // Gone from the scene, gone from the picture: the ground shows where the box was.
  app->FindObject("RedBox")->SetActive(false);
  const Rgba without = At(Draw(camera), front);
  EXPECT_GT(without[1], without[0]);
}

TEST_F(GlSceneTest, TheDepthOnlyOverlayDrawsOverTheBaseCameraWithoutWipingIt) {
  graphics_test::LoadScene(*app);
  auto& camera = Get<CameraComponent>(*app, "MainCamera");
  camera.targetWidth = 160;
  camera.targetHeight = 120;
  // The base camera no longer sees the box (layer 8); the overlay, seeing layer 8 only, adds it.
  camera.cullingMask = ~(1u << 8);
  const Vec3 front = camera.WorldToScreenPoint(Vec3(0, 0.5f, 4));
  const render::Image image = Draw(camera);
  EXPECT_EQ(image.At(0, 0), (Rgba{51, 153, 204, 255}));
  EXPECT_GT(At(image, front)[0], 150);
  EXPECT_LT(At(image, front)[1], 10);
  // Without the overlay the ground shows through there.
  camera.stack.clear();
  Get<CameraComponent>(*app, "Overlay").SetEnabled(false);
  const Rgba ground = At(Draw(camera), front);
  EXPECT_GT(ground[1], ground[0]);
}

// A lamp in front of a grey wall: a point light and a glowing glass on one object.
constexpr const char* kLampScene = R"({
  "scene": "Night",
  "roots": [
    { "name": "Eye", "components": [ { "type": "Camera", "backgroundColor": [0, 0, 0, 1],
                                       "targetWidth": 96, "targetHeight": 96 } ] },
    { "name": "Wall", "position": [0, 0, 6],
      "components": [ { "type": "MeshRenderer", "mesh": "box", "size": [12, 12, 0.2], "color": [0.5, 0.5, 0.5, 1] } ] },
    { "name": "Lamp", "position": [0, 0, 4],
      "components": [ { "type": "Light", "lightType": "Point", "intensity": 2, "range": 6 },
                      { "type": "MeshRenderer", "mesh": "sphere", "radius": 0.3, "emission": 1, "color": [1, 1, 0, 1] } ] }
  ]
})";

TEST_F(GlSceneTest, LampsLightTheWallAndGlowOnlyWhileOn) {
  graphics_test::LoadScene(*app, kLampScene);
  RenderService::Get().SetAmbient(Vec3(0.1f));
  auto& eye = Get<CameraComponent>(*app, "Eye");
  Object& lamp = *app->FindObject("Lamp");
  auto& light = Get<LightComponent>(*app, "Lamp");
  auto& glass = Get<MeshRenderer>(*app, "Lamp");
  const Vec3 glassAt = eye.WorldToScreenPoint(Vec3(0, 0, 4));
  const Vec3 wallAt = eye.WorldToScreenPoint(Vec3(1.5f, 0.5f, 5.9f));

  struct Case {
    const char* what;
    bool lampActive;
    bool lightOn;
    render::Color glassColor;
    bool wallLit;
    Rgba glassPixel;  // what shows where the glass is
  };
  const Rgba darkWall{13, 13, 13, 255};  // 0.5 grey under 0.1 ambient
  const Case cases[] = {
      {"lit, yellow glass", true, true, render::Color(1, 1, 0, 1), true, Rgba{255, 255, 0, 255}},
      {"glass turned red (a brake lamp)", true, true, render::Color(1, 0, 0, 1), true, Rgba{255, 0, 0, 255}},
      {"light switched off, glass still glowing", true, false, render::Color(1, 0, 0, 1), false, Rgba{255, 0, 0, 255}},
      {"lamp object off", false, true, render::Color(1, 1, 0, 1), false, darkWall},
      {"back on", true, true, render::Color(1, 1, 0, 1), true, Rgba{255, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lamp.SetActive(c.lampActive);
    light.on = c.lightOn;
    glass.color = c.glassColor;
    const render::Image image = Draw(eye);
    const Rgba wall = At(image, wallAt);
    if (c.wallLit) {
      EXPECT_GT(wall[0], 100) << int(wall[0]);
    } else {
      EXPECT_EQ(wall, darkWall);
    }
    const Rgba g = At(image, glassAt);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(g[i], c.glassPixel[i], 1) << "channel " << i;
  }
}

TEST_F(GlSceneTest, CaptureRendersTheCameraIntoAnImageAndLeavesItsTargetAlone) {
  graphics_test::LoadScene(*app);
  auto& camera = Get<CameraComponent>(*app, "MainCamera");
  camera.targetWidth = 40;
  camera.targetHeight = 30;
  app->RunFrame();
  const render::RenderTargetId own = camera.TargetTexture();

  const render::Image image = CaptureCamera(camera, 64, 48);
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 48);
  EXPECT_EQ(image.At(0, 0), (Rgba{51, 153, 204, 255}));
  // Rows run top-down: the sky at the top, the ground at the bottom.
  const Rgba bottom = image.At(2, 47);
  EXPECT_GT(bottom[1], bottom[2]);
  camera.targetWidth = 0;  // as if it drew to the window: the capture still fills its own image
  const render::Image again = CaptureCamera(camera, 64, 48);
  EXPECT_EQ(again.rgba, image.rgba);
  camera.targetWidth = 40;
  EXPECT_EQ(camera.TargetTexture(), own) << "the camera's own texture is untouched";
}

}  // namespace
}  // namespace engine
