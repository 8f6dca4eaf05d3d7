// The colour picker's mappings: hue from the strip's x, saturation and value from the square,
// the markers, and colours that always carry alpha 255.
#include <vector>

#include "game/garage/ColorHSV.h"
#include "game/garage/SelectColorPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {
// A 200 x 200 square whose top-left corner is at screen (400, 500) and a 200 x 20 strip whose
// left edge is at x 400, centred on y 200, on a canvas of one unit per pixel.
const char* kPicker = R"({
  "name": "Picker",
  "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": 1 },
    { "type": "SelectColorPanel", "saturation": {"ref": "saturation"}, "hue": {"ref": "hue"}, "preImage": {"ref": "preImage"},
      "point_Stauration": {"ref": "saturation/point_Stauration"}, "point_Hue": {"ref": "hue/point_Hue"} } ],
  "children": [
    { "name": "saturation", "components": [ { "type": "RectTransform", "pivot": [0, 1], "anchoredPosition": [-240, 140], "sizeDelta": [200, 200] }, { "type": "Image" } ],
      "children": [ { "name": "point_Stauration", "components": [ { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [10, 10] } ] } ] },
    { "name": "hue", "components": [ { "type": "RectTransform", "pivot": [0, 0.5], "anchoredPosition": [-240, -160], "sizeDelta": [200, 20] }, { "type": "Image" } ],
      "children": [ { "name": "point_Hue", "components": [ { "type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [6, 30] } ] } ] },
    { "name": "preImage", "components": [ { "type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [80, 80] }, { "type": "Image" } ] } ]
})";
// The picker's edges in screen pixels, derived from the JSON offsets around the screen centre
// (640, 360): 640 - 240 = 400, 360 + 140 = 500 and 360 - 160 = 200. Changing an offset or size
// above means changing these too.
constexpr float kLeft = 400.0f, kTop = 500.0f, kStripY = 200.0f, kSide = 200.0f;

// The casts keep only the low eight bits, so arguments have to lie in 0 to 255; 256 would become
// 0.
cfg::Color32Cfg C(int r, int g, int b, int a = 255) {
  return cfg::Color32Cfg(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                         static_cast<std::uint8_t>(a));
}
}  // namespace

class ColorPickerTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    picker = Place(kPicker).GetComponent<SelectColorPanel>();
    ASSERT_NE(picker, nullptr);
    picker->ChangeColorAction.Add([this](engine::Vec4 c) { raised.push_back(c); });
  }
  // The marker is anchored to the square's top-left corner: x runs from 0 to 200 with saturation,
  // y from 0 down to -200 as value falls.
  engine::Vec2 SquareMarker() { return picker->point_Stauration->anchoredPosition(); }
  engine::Vec2 StripMarker() { return picker->point_Hue->anchoredPosition(); }
  SelectColorPanel* picker = nullptr;
  std::vector<engine::Vec4> raised;
};

// Each row goes in as bytes and is checked three ways: as marker positions, as the picker's
// current colour and as the single event raised.
TEST_F(ColorPickerTest, SettingAColourPlacesBothMarkersAndGivesItBackWithAlpha255) {
  struct Case {
    const char* what;
    cfg::Color32Cfg in;
    engine::Vec2 strip, square;
    cfg::Color32Cfg out;
  };
  // Full value sits at y 0 and black at -200, so value 128/255 lands at -200 * (1 - 0.502), about
  // -99.6.
  const float greyY = -kSide * (1.0f - 128.0f / 255.0f);
  const Case cases[] = {
      {"pure red: the square's top-right corner", C(255, 0, 0), {0, 0}, {kSide, 0}, C(255, 0, 0)},
      {"a grey: hue 0, the left edge", C(128, 128, 128), {0, 0}, {0, greyY}, C(128, 128, 128)},
      {"alpha 128 comes back as 255", C(255, 0, 0, 128), {0, 0}, {kSide, 0}, C(255, 0, 0)},
      {"pure blue: two thirds along the strip", C(0, 0, 255), {kSide * 2.0f / 3.0f, 0}, {kSide, 0}, C(0, 0, 255)},
      {"a dark teal", C(20, 120, 110), {kSide * ColorHSV::RGBToHSV({20 / 255.f, 120 / 255.f, 110 / 255.f}).x, 0},
       {kSide * (100.0f / 120.0f), -kSide * (1.0f - 120.0f / 255.0f)}, C(20, 120, 110)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    raised.clear();
    picker->InitPanelColor(c.in);
    EXPECT_NEAR(StripMarker().x, c.strip.x, 0.01f);
    EXPECT_NEAR(SquareMarker().x, c.square.x, 0.01f);
    EXPECT_NEAR(SquareMarker().y, c.square.y, 0.01f);
    EXPECT_EQ(picker->currentSelectColor, c.out);
    // curAlpha keeps the alpha that came in, 128 in the third row, while the colour handed on is
    // opaque.
    EXPECT_EQ(picker->curAlpha, c.in.A);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(ColorHSV::ToBytes(raised[0]), c.out);
    EXPECT_EQ(raised[0].a, 1.0f);
  }
  // The teal row is last. Its hue is (2 + 90/100) / 6, about 0.483, its saturation 100/120 and its
  // value 120/255, and the round trip through them gives back the original fractions.
  EXPECT_EQ(raised.back(), engine::Vec4(20 / 255.f, 120 / 255.f, 110 / 255.f, 1.0f));
}

TEST_F(ColorPickerTest, PicksFromThePointerClampedToTheStripAndTheSquare) {
  picker->InitPanelColor(C(255, 0, 0));  // marker at the square's top-right: full saturation and value
  struct Case {
    const char* what;
    bool strip;
    engine::Vec2 screen;
    cfg::Color32Cfg out;
  };
  // Order matters, as each pick keeps what the others set: the green hue from the third row makes
  // the fourth give (0, 255, 0). The third row's pointer is 30 above the centre of a strip only 20
  // high, so y plays no part there.
  const Case cases[] = {
      {"strip, left of it: red", true, {kLeft - 50, kStripY}, C(255, 0, 0)},
      {"strip, right of it: hue 1 is red again", true, {kLeft + kSide + 80, kStripY}, C(255, 0, 0)},
      {"strip, a third along: green", true, {kLeft + kSide / 3.0f, kStripY + 30}, C(0, 255, 0)},
      {"square, above it: value 1", false, {kLeft + kSide, kTop + 90}, C(0, 255, 0)},
      {"square, below it: black whatever the saturation", false, {kLeft + 120, kTop - kSide - 40}, C(0, 0, 0)},
      {"square, left edge halfway down: 127.5 goes to the even 128", false, {kLeft - 5, kTop - kSide / 2}, C(128, 128, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.strip) picker->OnHueClick(c.screen);
    else picker->OnStaurationClick(c.screen);
    EXPECT_EQ(picker->currentSelectColor, c.out);
    EXPECT_EQ(ColorHSV::ToBytes(picker->preImage->color), c.out) << "the preview shows it";
  }
  EXPECT_GE(StripMarker().x, 0.0f);
  EXPECT_LE(SquareMarker().y, 0.0f);
  EXPECT_GE(SquareMarker().y, -kSide);
}

TEST_F(ColorPickerTest, TheSquareShowsTheStripsHueInOneReusedPicture) {
  picker->InitPanelColor(C(255, 0, 0));
  const auto sprite = picker->saturation_Sprite;
  ASSERT_NE(sprite, nullptr);
  // Eleven picks with hues 0, 0.1 and so on up to 1 must redraw the one sheet instead of making
  // new ones.
  for (int i = 0; i <= 10; ++i) picker->OnHueClick({kLeft + kSide * i / 10.0f, kStripY});
  EXPECT_EQ(picker->squareSheetsMade(), 1u);
  EXPECT_EQ(picker->saturation_Sprite, sprite);
  // After the last pick (hue 1, red): the top-right pixel is the pure hue, the bottom row black.
  const auto px = sprite->sheet->pixels();
  const int w = SelectColorPanel::kSquareSize;
  // Four bytes per pixel, rows stored from the top down; the fourth byte is skipped and C fills in
  // 255.
  auto at = [&](int x, int rowFromTop) { return C(px[(rowFromTop * w + x) * 4], px[(rowFromTop * w + x) * 4 + 1], px[(rowFromTop * w + x) * 4 + 2]); };
  // The match is exact, and the corner is one step short of pure red, so a change in how pixels
  // map to saturation and value shows here.
  EXPECT_EQ(at(w - 1, 0), C(254, 1, 1));
  EXPECT_EQ(at(w - 1, w - 1), C(0, 0, 0));
  EXPECT_EQ(at(0, 0), C(254, 254, 254)) << "no saturation at the left: grey, near white at the top";
}

TEST_F(ColorPickerTest, APickerWithoutSizeRaisesNothing) {
  // Only the square loses its size; the strip keeps its 200 x 20. SetUp has raised nothing, so an
  // empty list means InitPanelColor stayed silent.
  picker->saturation->object().GetComponent<engine::ui::RectTransform>()->SetSizeDelta({0, 0});
  picker->InitPanelColor(C(10, 200, 30));
  EXPECT_TRUE(raised.empty());
}
