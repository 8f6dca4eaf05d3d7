// What canvases draw: quads in order, images with sprites and fills, sprite sheets uploaded
// once, texts wrapped and laid out in Chinese at the size they have on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include <nlohmann/json.hpp>

#include "UiTestFixture.h"
#include "engine/render/Image.h"
#include "engine/render/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiError.h"
#include "engine/ui/UiGraphics.h"

namespace engine::ui::test {
namespace {

// The shoelace formula: the cross products of neighbouring corners add up to twice the signed
// area. The absolute value makes the corners' direction irrelevant, and a corner listed twice adds
// nothing, so a triangle stored as four corners is measured correctly.
float Area(const FillPiece& p) {
  float a = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 u = p[i], v = p[(i + 1) % 4];
    a += u.x * v.y - v.x * u.y;
  }
  return std::abs(a) * 0.5f;
}

TEST(ImageFill, PiecesCoverTheFilledShare) {
  // Pieces lie in a unit square with y pointing up, so an area equals a share of the image. For
  // the radial sweep, share and area agree at each eighth of a turn: 0.125 from the top is the
  // triangle (0.5, 0.5), (0.5, 1), (1, 1), whose area is 0.5 * 0.5 / 2 = 0.125. A full sweep comes
  // back as one piece, and an amount of 0 as none.
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
    bool clockwise;
    std::size_t pieces;
    float area;
    Vec2 inside, outside;  // a point covered and one left out
  } cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.3f, true, 1, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.3f, true, 1, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.6f, true, 1, 0.6f, {0.5f, 0.5f}, {0.5f, 0.7f}},
      {FillMethod::Vertical, FillOrigin::Top, 0.25f, true, 1, 0.25f, {0.5f, 0.9f}, {0.5f, 0.6f}},
      // Radial sweeps from the top: an eighth reaches the top-right corner, a quarter the
      // right edge's middle.
      {FillMethod::Radial360, FillOrigin::Top, 0.125f, true, 1, 0.125f, {0.6f, 0.9f}, {0.4f, 0.9f}},
      {FillMethod::Radial360, FillOrigin::Top, 0.25f, true, 1, 0.25f, {0.9f, 0.6f}, {0.9f, 0.4f}},
      {FillMethod::Radial360, FillOrigin::Top, 0.25f, false, 1, 0.25f, {0.1f, 0.6f}, {0.9f, 0.6f}},
      {FillMethod::Radial360, FillOrigin::Bottom, 0.5f, true, 2, 0.5f, {0.1f, 0.5f}, {0.9f, 0.5f}},
      {FillMethod::Radial360, FillOrigin::Top, 0.875f, true, 4, 0.875f, {0.1f, 0.6f}, {0.4f, 0.95f}},
      {FillMethod::Radial360, FillOrigin::Left, 1.0f, true, 1, 1.0f, {0.01f, 0.01f}, {2.0f, 2.0f}},
      {FillMethod::Horizontal, FillOrigin::Left, 0.0f, true, 0, 0.0f, {2.0f, 2.0f}, {0.5f, 0.5f}},
  };
  // A point is in a convex piece when it lies on the same side of each edge. Both sides are
  // accepted, because the pieces may run either way round, and a point exactly on an edge counts
  // as covered.
  const auto covered = [](const std::vector<FillPiece>& pieces, Vec2 p) {
    for (const FillPiece& q : pieces) {
      bool allLeft = true, allRight = true;
      for (int i = 0; i < 4; ++i) {
        const Vec2 a = q[i], b = q[(i + 1) % 4];
        // A repeated corner gives an edge of no length, which has no sides to test.
        if (a == b) continue;
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        allLeft = allLeft && cross >= 0.0f;
        allRight = allRight && cross <= 0.0f;
      }
      if (allLeft || allRight) return true;
    }
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << static_cast<int>(c.origin) << " amount " << c.amount);
    const auto pieces = FillPieces(c.method, c.origin, c.amount, c.clockwise);
    EXPECT_EQ(pieces.size(), c.pieces);
    float area = 0.0f;
    // The pieces are added up one by one, so two that overlap would push the total over the
    // expected share.
    for (const FillPiece& p : pieces) area += Area(p);
    EXPECT_NEAR(area, c.area, 1e-5f);
    // With no pieces there is nothing to be inside of, and that row's inside point is only a
    // filler.
    if (c.pieces > 0) {
      EXPECT_TRUE(covered(pieces, c.inside));
    }
    EXPECT_FALSE(covered(pieces, c.outside));
  }
}

// Eight by four pixels of four bytes, all 255, with two 4 x 4 sprites side by side. Both halves
// look the same, so tests tell the sprites apart by their texture coordinates.
std::shared_ptr<SpriteSheet> CheckerSheet() {
  std::vector<std::uint8_t> px(8 * 4 * 4, 255);
  return SpriteSheet::FromPixels("icons", 8, 4, px, {{"left", {0, 0, 4, 4}}, {"right", {4, 0, 4, 4}}});
}

class Drawing : public UiTest {};

TEST_F(Drawing, QuadsFollowTreeOrderAndCanvasOrder) {
  const auto canvas = [&](int order, const char* colour) {
    Place(std::string(R"({"name": "C", "components": [{"type": "Canvas", "sortOrder": )") + std::to_string(order) +
          R"(}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}], "children": [
        {"name": "Back", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image", "color": )" + colour + R"(}],
         "children": [{"name": "Front", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}, {"type": "Image", "color": [0, 0, 0, 1]}]}]},
        {"name": "Later", "components": [{"type": "RectTransform", "pivot": [0, 1], "sizeDelta": [10, 10]}, {"type": "Image", "color": [0, 1, 0, 1]}]}]})");
  };
  // The canvas with the higher sortOrder is placed first on purpose, so that order of creation
  // alone would give the wrong result.
  canvas(2, "[1, 0, 0, 1]");
  canvas(-1, "[0, 0, 1, 1]");
  const auto& quads = Draw().quads;
  // Three images for each canvas: quads 0 to 2 belong to the blue one with order -1, quads 3 to 5
  // to the red one with order 2.
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[0].color, render::Color(0, 0, 1, 1)) << "the lower canvas first";
  EXPECT_EQ(quads[3].color, render::Color(1, 0, 0, 1));
  EXPECT_EQ(quads[4].color, render::Color(0, 0, 0, 1)) << "a child covers its parent";
  EXPECT_EQ(quads[5].color, render::Color(0, 1, 0, 1)) << "a later sibling covers both";
  // Target pixels are y down: the 200 x 100 back image spans y 310..410.
  EXPECT_EQ(quads[3].corners[0], Vec2(540, 310));
  // Corner 0 is the top left and corner 2 the bottom right: 640 plus or minus 100 across, 360 plus
  // or minus 50 down.
  EXPECT_EQ(quads[3].corners[2], Vec2(740, 410));
  EXPECT_EQ(quads[5].corners[0], Vec2(640, 360)) << "a top-left pivot at the centre";
}

TEST_F(Drawing, GroupsFadeAndMasksClip) {
  Place(std::string(R"({"name": "C", )") + kPixelCanvas + R"(, "children": [
      {"name": "G", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "CanvasGroup", "alpha": 0.5},
        {"type": "RectMask"}, {"type": "Image", "color": [1, 1, 1, 0.8]}],
       "children": [{"name": "Wide", "components": [{"type": "RectTransform", "sizeDelta": [400, 20]}, {"type": "Image"}]},
         {"name": "Away", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [20, 20]}, {"type": "Image"}]},
         {"name": "Clear", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 1, 1, 0]}]}]}]})");
  const auto& quads = Draw().quads;
  // The mask covers x 590 to 690, while Away spans 930 to 950. Clear lies in the mask but has an
  // alpha of 0.
  ASSERT_EQ(quads.size(), 2u) << "a graphic masked away entirely and a clear one draw nothing";
  // The image's own 0.8 times the group's 0.5.
  EXPECT_NEAR(quads[0].color.a, 0.4f, 1e-6f);
  // An empty clip stands for no clipping here: the mask does not cut the image on its own object.
  EXPECT_TRUE(quads[0].clip.Empty()) << "the mask clips what is below it";
  EXPECT_EQ(quads[1].clip, (render::PixelRect{590, 310, 100, 100}));
  // Only the group's 0.5 reaches the child. The parent image's alpha of 0.8 is its own and is not
  // passed down.
  EXPECT_NEAR(quads[1].color.a, 0.5f, 1e-6f);
}

TEST_F(Drawing, SpritesUploadTheirSheetOnceAndFollowItsPixels) {
  Object& root = Place(std::string(R"({"name": "C", )") + kPixelCanvas + R"(, "children": [
      {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Image", "atlas": "icons", "sprite": "right"}]},
      {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillAmount": 0.5,
        "atlas": "icons", "sprite": "left"}]}]})");
  std::shared_ptr<SpriteSheet> sheet = CheckerSheet();
  int lookups = 0;
  // The resolver refers to this test's local variables, while the service it is given to is
  // shared. It has to be removed before the test returns, which happens further down.
  UiService::Get().SetSpriteResolver([&](const std::string& atlas, const std::string& name) -> SpritePtr {
    ++lookups;
    return atlas == "icons" ? sheet->GetSprite(name) : nullptr;
  });
  // Counted before the first draw, because the renderer may already hold other textures; the
  // checks below compare with this number.
  const std::size_t before = renderer.TextureCount();
  const auto& quads = Draw().quads;
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(renderer.TextureCount(), before + 1) << "one texture for the sheet";
  EXPECT_EQ(quads[0].texture, quads[1].texture);
  // The right sprite covers pixels 4 to 8 of a sheet 8 wide, so u runs from 0.5 to 1.
  EXPECT_EQ(quads[0].uvs[0], Vec2(0.5f, 0.0f));
  EXPECT_EQ(quads[0].uvs[2], Vec2(1.0f, 1.0f));
  // The left sprite spans u 0 to 0.5, and a fill of 0.5 keeps the first half of that, up to 0.25.
  EXPECT_EQ(quads[1].uvs[1], Vec2(0.25f, 0.0f)) << "half of the left sprite";
  Draw();
  sheet->SetPixels(std::vector<std::uint8_t>(8 * 4 * 4, 7));
  Draw();
  EXPECT_EQ(renderer.TextureCount(), before + 1) << "new pixels update the texture in place";
  // Two images and three draws, yet two lookups: each image keeps the sprite it was given the
  // first time.
  EXPECT_EQ(lookups, 2) << "names are resolved once";

  // A sheet nobody holds any more gives its texture back.
  root.FindPath("A")->GetComponent<Image>()->SetSprite(nullptr);
  // Both images have to let go of their sprites, and the test of its own pointer, before the sheet
  // is free.
  root.FindPath("B")->GetComponent<Image>()->SetSprite(nullptr);
  UiService::Get().SetSpriteResolver(nullptr);
  sheet.reset();
  // The texture count is read after one more draw, not straight after the last pointer is gone.
  Draw();
  EXPECT_EQ(renderer.TextureCount(), before);
}

TEST(SpriteSheet, ReadsAPngWithItsRectanglesAndRejectsBadOnes) {
  render::Image img;
  img.width = 4;
  img.height = 2;
  img.rgba.assign(4 * 2 * 4, 0);
  // Pixels are stored row by row with four bytes each, so (3, 1) in an image 4 wide starts at byte
  // (1 * 4 + 3) * 4 = 28. All other bytes are 0, so swapped rows or columns would be noticed.
  img.rgba[(1 * 4 + 3) * 4 + 0] = 200;  // pixel (3, 1) red
  const std::vector<std::uint8_t> png = render::EncodePng(img);
  // The inner lists of name and value pairs become objects, and the extra pair of braces around
  // them makes "sprites" an array, here with one entry.
  const nlohmann::json rects = {{"sprites", {{{"name", "dot"}, {"x", 3}, {"y", 1}, {"w", 1}, {"h", 1}}}}};
  auto sheet = SpriteSheet::FromPng("dots", png, rects);
  EXPECT_EQ(sheet->width(), 4);
  EXPECT_EQ(sheet->pixels()[(1 * 4 + 3) * 4], 200);
  // ASSERT, because the next line dereferences the sprite. An unknown name gives null and does not
  // throw.
  ASSERT_NE(sheet->GetSprite("dot"), nullptr);
  EXPECT_EQ(sheet->GetSprite("dot")->rect, (render::PixelRect{3, 1, 1, 1}));
  EXPECT_EQ(sheet->GetSprite("nope"), nullptr);

  // Each row breaks one rule, and says is the part of the message that must name it. The sprite
  // 'big' starts at x 2 with a width of 3 and so ends at 5, one past the sheet's width of 4. The
  // entry with only an x passes that field and is refused at the missing y.
  struct Bad {
    std::vector<std::uint8_t> bytes;
    nlohmann::json rects;
    const char* says;
  } bad[] = {
      {{1, 2, 3}, rects, "not a PNG"},
      {png, {{"sprites", {{{"name", "big"}, {"x", 2}, {"y", 0}, {"w", 3}, {"h", 1}}}}}, "'big' lies outside"},
      {png, {{"sprites", {{{"name", "a"}, {"x", 0}, {"y", 0}, {"w", 1}, {"h", 1}}, {{"name", "a"}, {"x", 1}, {"y", 0}, {"w", 1}, {"h", 1}}}}}, "listed twice"},
      {png, {{"sprites", {{{"name", "a"}, {"x", 0}}}}}, "integer \"y\""},
      {png, nlohmann::json::array(), "\"sprites\" array"},
  };
  for (const Bad& b : bad) {
    try {
      SpriteSheet::FromPng("dots", b.bytes, b.rects);
      ADD_FAILURE() << b.says;
    } catch (const UiError& e) {
      // The sheet's name must be in the message too, so that a bad file can be found among many.
      EXPECT_NE(std::string(e.what()).find("'dots'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
    }
  }
}

class TextDrawing : public UiTest {
 protected:
  // The characters of each line of the text's last layout.
  static std::vector<std::u32string> Lines(const Text& t) {
    // The layout counts characters, not bytes. These Chinese characters take three bytes each in
    // UTF-8, so indexing the raw string would cut them apart.
    const std::vector<char32_t> cps = render::DecodeUtf8(t.text);
    std::vector<std::u32string> out;
    // The lines come from the last layout, so the text has to be drawn before this is called.
    for (const render::TextLine& l : t.lastLayout().lines)
      out.emplace_back(cps.begin() + l.firstChar, cps.begin() + l.firstChar + l.charCount);
    return out;
  }
  // The text and the alignment go into the JSON as they are, so they must not contain quotes or
  // backslashes. The width is in canvas units and covers scale times as many pixels on screen.
  Text& Build(float scale, const char* text, float width, const char* align) {
    Object& root = Place(std::string(R"({"name": "C", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": )") + std::to_string(scale) + R"(}],
        "children": [{"name": "T", "components": [{"type": "RectTransform", "sizeDelta": [)" + std::to_string(width) + R"(, 200]},
          {"type": "Text", "fontSize": 20, "alignment": ")" + align + R"(", "text": ")" + text + R"("}]}]})");
    return *root.FindPath("T")->GetComponent<Text>();
  }
};

TEST_F(TextDrawing, ChineseWrapsAtTheRectangleWidthWithoutLeadingPunctuation) {
  // Nine characters at font size 20, in a width of 95. At a full 20 units each, four fit on a
  // line, so plain wrapping would give 4, 4 and 1 and leave the exclamation mark alone at the
  // start of the third line.
  Text& t = Build(1.0f, "此科目不能换该挡！", 95.0f, "Left");
  const auto& quads = Draw().quads;
  const auto lines = Lines(t);
  ASSERT_GE(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_NE(line.front(), U'！') << "no line starts with closing punctuation";
  // Joined together, the lines give back the whole text, so wrapping neither loses nor repeats a
  // character.
  EXPECT_EQ(std::accumulate(lines.begin(), lines.end(), std::u32string()), U"此科目不能换该挡！");
  ASSERT_FALSE(quads.empty());
  for (const auto& q : quads) {
    // The rectangle is 95 wide around x 640, so it reaches 47.5 to each side. The small margins
    // allow for glyph quads that stick out slightly.
    EXPECT_GE(q.corners[0].x, 640.0f - 47.5f - 0.5f);
    EXPECT_LE(q.corners[1].x, 640.0f + 47.5f + 2.0f);
    EXPECT_TRUE(q.texture) << "glyphs come from the atlas";
    // The rectangle is 200 high around y 360, and y points down here, so its top edge is at 260.
    EXPECT_GE(q.corners[0].y, 260.0f) << "below the rectangle's top edge";
  }
}

TEST_F(TextDrawing, ScaledCanvasKeepsTheLinesAndDoublesThePixels) {
  Text& small = Build(1.0f, "广告还没有准备好", 70.0f, "Center");
  Draw();
  const auto smallLines = Lines(small);
  // Size and lines are copied out, because small refers to a component that is destroyed on the
  // next line.
  const Vec2 smallSize = small.lastLayout().size;
  // Destroys the whole first canvas, the text's parent, so that the next draw contains the second
  // text alone.
  app.DestroyImmediate(*small.object().parent());
  Text& big = Build(2.0f, "广告还没有准备好", 70.0f, "Center");
  const auto& quads = Draw().quads;
  EXPECT_EQ(Lines(big), smallLines);
  // The layout is measured in screen pixels and so doubles with the scale, while preferredSize is
  // in canvas units and stays the same. The tenth of slack allows for glyph widths that do not
  // scale exactly from one size to the other.
  EXPECT_NEAR(big.lastLayout().size.x, smallSize.x * 2.0f, smallSize.x * 0.1f);
  EXPECT_NEAR(big.preferredSize().x, smallSize.x, smallSize.x * 0.1f);
  // Centred: the first line's glyphs straddle the screen's middle evenly.
  float lo = 1e9f, hi = -1e9f;
  const render::TextLine& first = big.lastLayout().lines[0];
  // The line's quad numbers can be used on the frame's list only because this text is the sole
  // thing drawn; another graphic before it would shift them.
  for (int i = first.firstQuad; i < first.firstQuad + first.quadCount; ++i) {
    lo = std::min(lo, quads[i].corners[0].x);
    hi = std::max(hi, quads[i].corners[1].x);
  }
  // Ink does not fill a glyph's full advance evenly, so the middle of the line may be a few pixels
  // off 640.
  EXPECT_NEAR((lo + hi) * 0.5f, 640.0f, 4.0f);
}

}  // namespace
}  // namespace engine::ui::test
