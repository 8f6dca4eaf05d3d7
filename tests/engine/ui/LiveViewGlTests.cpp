// An image that shows a camera's render texture: real pixels through the OpenGL backend (Mesa's
// software rasteriser under SDL's offscreen driver). Skips only where no OpenGL 3.3 context
// can be made.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "UiTestFixture.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RegisterGraphicsComponents.h"
#include "engine/graphics/RenderService.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "tests/support/OffscreenGl.h"

namespace engine::ui::test {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
constexpr int kSide = 64;

class LiveView : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window = testsupport::OpenOffscreenGlWindow(kSide, kSide, whyNot); }
  static void TearDownTestSuite() { window.reset(); }
  void SetUp() override {
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context here: " << whyNot;
    app = std::make_unique<App>();
    RegisterUiComponents();
    RegisterGraphicsComponents();
    RenderService::Get().SetRenderer(std::make_unique<render::GlRenderer>(*window));
    UiService::Get().SetScreenSize(Vec2(kSide, kSide));
  }
  void TearDown() override { app.reset(); }

  // A box of a colour at a point, seen unlit but for the ambient light.
  void Box(Vec3 at, render::Color color) {
    Object& o = app->CreateObject("Box");
    o.transform().SetPosition(at);
    auto& mesh = o.AddComponent<MeshRenderer>();
    mesh.size = {1.5f, 1.5f, 1.5f};
    mesh.color = color;
  }
  // The screen as the UI draws it alone, read back from a render texture of its size.
  render::Image DrawUi() {
    render::Renderer& renderer = RenderService::Get().renderer();
    render::DrawList list;
    UiService::Get().BuildQuads(list, render::PixelSize{kSide, kSide}, renderer, RenderService::Get().generation());
    const render::RenderTargetId screen = renderer.CreateRenderTarget(kSide, kSide);
    renderer.Render(list, screen);
    render::Image image;
    image.width = image.height = kSide;
    image.rgba = renderer.ReadPixels(screen, render::PixelRect{0, 0, kSide, kSide});
    renderer.DestroyRenderTarget(screen);
    return image;
  }

  static inline std::unique_ptr<Window> window;
  static inline std::string whyNot;
  std::unique_ptr<App> app;
};

TEST_F(LiveView, AnImageShowsACamerasPictureUprightAndMirrored) {
  RenderService::Get().SetAmbient(Vec3(1.0f));
  // A red box on the camera's left, a green one on its right, a grey floor below the sky.
  Box({-1.5f, 0.0f, 5.0f}, {1, 0, 0, 1});
  Box({1.5f, 0.0f, 5.0f}, {0, 1, 0, 1});
  Object& floor = app->CreateObject("Floor");
  floor.transform().SetPosition({0.0f, -1.5f, 5.0f});
  auto& mesh = floor.AddComponent<MeshRenderer>();
  mesh.size = {40.0f, 0.2f, 40.0f};
  mesh.color = {0.5f, 0.5f, 0.5f, 1};
  Object& eye = app->CreateObject("Eye");
  auto& camera = eye.AddComponent<CameraComponent>();
  camera.fieldOfView = 60.0f;
  camera.backgroundColor = {0, 0, 1, 1};
  camera.targetWidth = 32;
  camera.targetHeight = 32;

  Object& canvas = PlaceTree(ReadObjectDocumentText(std::string(R"({"name": "C", )") + kPixelCanvas + R"(,
      "children": [{"name": "View", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image"}]}]})", "view.json"));
  auto* view = canvas.FindDeep("View")->GetComponent<Image>();
  const render::TextureId picture = RenderService::Get().renderer().RenderTargetTexture(camera.TargetTexture());
  ASSERT_TRUE(picture);

  // Upright: sky on top, floor below, red on the left as the camera sees it.
  view->SetTexture(picture, Vec2(0, 1), Vec2(1, 0));
  app->RunFrame();
  render::Image shown = DrawUi();
  const auto blue = [](Rgba p) { return p[2] > 200 && p[0] < 40 && p[1] < 40; };
  const auto red = [](Rgba p) { return p[0] > 200 && p[1] < 40; };
  const auto green = [](Rgba p) { return p[1] > 200 && p[0] < 40; };
  EXPECT_TRUE(blue(shown.At(kSide / 2, 1))) << "sky at the top";
  EXPECT_FALSE(blue(shown.At(kSide / 2, kSide - 2))) << "floor at the bottom";
  const int leftBox = kSide / 2 - 14, rightBox = kSide / 2 + 14, row = kSide / 2;
  EXPECT_TRUE(red(shown.At(leftBox, row)));
  EXPECT_TRUE(green(shown.At(rightBox, row)));

  // Mirrored: the same picture with left and right swapped, still upright.
  view->SetTexture(picture, Vec2(1, 1), Vec2(0, 0));
  app->RunFrame();
  shown = DrawUi();
  EXPECT_TRUE(blue(shown.At(kSide / 2, 1)));
  EXPECT_TRUE(green(shown.At(leftBox, row)));
  EXPECT_TRUE(red(shown.At(rightBox, row)));

  // Back to its own colour once the texture goes.
  view->SetTexture({});
  view->color = {1, 1, 0, 1};
  shown = DrawUi();
  EXPECT_EQ(shown.At(leftBox, row), (Rgba{255, 255, 0, 255}));
}

}  // namespace
}  // namespace engine::ui::test
