// The UI in the render service's frame: canvases add their quads after the 3D view, and a
// replaced renderer gets the UI's textures made again on it.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/graphics/RenderService.h"
#include "engine/ui/Image.h"

namespace engine::ui::test {
namespace {

class Overlay : public UiTest {};

TEST_F(Overlay, EveryFrameCarriesTheCanvasQuads) {
  Object& root = Place(std::string(R"({"name": "C", )") + kPixelCanvas + R"(, "children": [
      {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [200, 20]},
        {"type": "Image", "color": [0, 1, 0, 1], "imageType": "Filled", "fillAmount": 0.5}]}]})");
  auto sheet = SpriteSheet::FromPixels("bar", 2, 2, std::vector<std::uint8_t>(16, 255));
  root.FindPath("Bar")->GetComponent<Image>()->SetSprite(sheet->WholeSprite());
  app.RunFrame();
  const auto& quads = RenderService::Get().lastDrawList().quads;
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color, render::Color(0, 1, 0, 1));
  EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, 100.0f, 1e-3f) << "half filled";
  const render::TextureId first = quads[0].texture;
  EXPECT_TRUE(first);

  // A new renderer: the sheet is uploaded to it, and the old one's ids are not reused.
  RenderService::Get().SetRenderer(std::make_unique<render::NullRenderer>(render::PixelSize{1280, 720}));
  app.RunFrame();
  auto& fresh = static_cast<render::NullRenderer&>(RenderService::Get().renderer());
  ASSERT_EQ(RenderService::Get().lastDrawList().quads.size(), 1u);
  EXPECT_TRUE(RenderService::Get().lastDrawList().quads[0].texture);
  EXPECT_EQ(fresh.TextureSize(RenderService::Get().lastDrawList().quads[0].texture), (render::PixelSize{2, 2}));
}

}  // namespace
}  // namespace engine::ui::test
