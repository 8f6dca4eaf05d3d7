// Text layout with the installed Chinese font (found through fontconfig) on the null backend:
// line breaking, alignment, glyph placement and the atlas starting over.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/NullRenderer.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/Utf8.h"

namespace engine::render {
namespace {

// The font is loaded once for the suite, but each test gets its own renderer and atlas, so glyphs
// cached by one test cannot change the atlas state another one sees.
class TextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { font = std::make_unique<Font>(FindFont()); }
  // Frees the font when the suite ends instead of leaving it to static destruction at program
  // exit.
  static void TearDownTestSuite() { font.reset(); }

  // The characters of each line, as a UTF-32 string.
  static std::vector<std::u32string> Lines(std::string_view text, const TextLayout& layout) {
    // Lines count characters, not bytes, so the text is decoded before it is cut: "乘车码" is 9 bytes
    // but 3 characters.
    const std::vector<char32_t> cps = DecodeUtf8(text);
    std::vector<std::u32string> out;
    for (const TextLine& l : layout.lines) {
      out.emplace_back(cps.begin() + l.firstChar, cps.begin() + l.firstChar + l.charCount);
    }
    return out;
  }

  static inline std::unique_ptr<Font> font;
  // Declared before the atlas, which is built from it. Members are destroyed in reverse order, so
  // the atlas goes first.
  NullRenderer renderer;
  GlyphAtlas atlas{renderer, *font};
};

TEST(FontLocator, FindsAChineseFontAndHonoursTheOverride) {
  const FontFile found = FindFont();
  EXPECT_TRUE(std::filesystem::is_regular_file(found.path)) << found.path;
  EXPECT_NE(found.family.find("WenQuanYi Micro Hei"), std::string::npos) << found.family;
  EXPECT_EQ(found.family.find("Mono"), std::string::npos) << "the proportional face is preferred";

  FontQuery query;
  query.overridePath = found.path;
  EXPECT_EQ(FindFont(query).path, found.path);
  // A wrong override has to be reported by its path, not quietly replaced by whatever font the
  // search would find.
  query.overridePath = "/nonexistent/fonts/custom.ttf";
  try {
    FindFont(query);
    ADD_FAILURE() << "a missing override was accepted";
  } catch (const FontError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/custom.ttf"), std::string::npos) << e.what();
  }
  FontQuery nowhere;
  nowhere.language = "xx-nonexistent";
  EXPECT_THROW(FindFont(nowhere), FontError);
}

TEST(FontFileErrors, NameTheFile) {
  // The variable chooses the scratch directory, and the system's temporary directory stands in
  // when it is unset.
  const char* tmp = std::getenv("ROADTEST_TEST_TMP");
  const std::filesystem::path dir = tmp != nullptr ? tmp : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(dir);
  const std::filesystem::path junk = dir / "not-a-font.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before a Font
  // opens the file.
  std::ofstream(junk) << "this is not a font";
  // Three ways to fail: a file that is no font, a path with no file, and a real font asked for
  // face 99. The last shows that a bad index also names the file.
  for (const FontFile& file : {FontFile{junk, 0, {}}, FontFile{dir / "missing.ttf", 0, {}},
                               FontFile{FindFont().path, 99, {}}}) {
    try {
      Font f(file);
      ADD_FAILURE() << file.path << " face " << file.faceIndex << " was accepted";
    } catch (const FontError& e) {
      EXPECT_NE(std::string(e.what()).find(file.path.string()), std::string::npos) << e.what();
    }
  }
}

TEST_F(TextTest, OneLineTakesTheSumOfItsAdvances) {
  TextStyle style;
  style.pixelSize = 20;
  // Nine characters: four full-width ones including the colon, two digits, a space and two
  // letters. The space has an advance but no quad, which leaves 8 quads.
  const std::string text = "乘车码：42 ok";
  const TextLayout layout = LayoutText(atlas, text, style, Vec2(10, 5));
  ASSERT_EQ(layout.lines.size(), 1u);
  float sum = 0;
  for (char32_t c : DecodeUtf8(text)) sum += font->Advance(font->GlyphIndex(c), 20);
  EXPECT_NEAR(layout.size.x, sum, 1.0f);  // kerning may shift it a little
  EXPECT_EQ(layout.quads.size(), 8u) << "a space draws nothing";
  const Font::LineMetrics m = font->Metrics(20);
  // The baseline is the top of the text plus the ascent, rounded to a whole pixel: with a top of
  // 5, an ascent of 18.6 would give 24.
  EXPECT_EQ(layout.lines[0].baseline, std::round(5 + m.ascent));
  EXPECT_NEAR(layout.size.y, m.ascent + m.descent + m.lineGap, 1e-3f);
  for (const Quad2D& q : layout.quads) {
    EXPECT_EQ(q.texture, atlas.Texture());
    EXPECT_GE(q.corners[0].x, 10.0f);
    EXPECT_LE(q.corners[2].y, layout.lines[0].baseline + m.descent + 1) << "glyphs hang from the baseline";
    EXPECT_EQ(q.corners[0].x, std::round(q.corners[0].x)) << "glyphs sit on whole pixels";
  }
}

TEST_F(TextTest, WrappingKeepsLinesInsideTheWidthAndPunctuationOffLineStarts) {
  struct Case {
    // A width of 0 means no wrapping, so lines break just at newlines.
    std::string text;
    float width;
    std::vector<std::u32string> lines;  // empty: only check the rules
  };
  const std::vector<Case> cases = {
      {"turn left at the light", 0, {U"turn left at the light"}},
      {"请在规定时间内完成倒车入库。", 100, {}},
      {"请在规定时间内完成了。", 100, {}},  // "。" would start line 3: the last character goes with it
      {"前方路口请左转，注意观察行人与非机动车。", 130, {}},
      {"supercalifragilistic", 60, {}},   // one word wider than the line: broken where it overflows
      {"a\n\nb", 0, {U"a", U"", U"b"}},
      {"end\n", 0, {U"end", U""}},
      {"科目二 reverse parking 倒车入库", 140, {}},
  };
  TextStyle style;
  style.pixelSize = 20;
  // The advance of one full-width character, used below as the measure of how much room a line may
  // leave.
  const float em = font->Advance(font->GlyphIndex(U'请'), 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    style.wrapWidth = c.width;
    const TextLayout layout = LayoutText(atlas, c.text, style);
    const auto lines = Lines(c.text, layout);
    if (!c.lines.empty()) {
      EXPECT_EQ(lines, c.lines);
    }
    std::u32string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (c.width > 0) {
        EXPECT_LE(layout.lines[i].width, c.width + 0.01f) << "line " << i;
        if (i + 1 < lines.size()) {
          // Two characters of slack: one for the character that did not fit, one for a character
          // moved down to keep punctuation off the next line's start. The last line is exempt, as
          // it may be any length.
          EXPECT_GT(layout.lines[i].width, c.width - 2 * em - 0.01f) << "line " << i << " wraps too early";
        }
      }
      ASSERT_FALSE(lines[i].empty() && c.width > 0);
      // Blank lines occur in the unwrapped cases, and front() on an empty string is undefined.
      if (!lines[i].empty()) {
        EXPECT_EQ(std::u32string(U"，。！？、").find(lines[i].front()), std::u32string::npos) << "line " << i;
      }
      joined += lines[i];
    }
    // Nothing is lost but the breaking spaces and newlines.
    std::u32string expected;
    // Wrapped cases drop spaces from both strings, so it does not matter whether a space at a
    // break was kept on a line. Unwrapped cases keep them, and there a lost space fails.
    for (char32_t ch : DecodeUtf8(c.text)) {
      if (ch != U'\n' && !(c.width > 0 && ch == U' ')) expected += ch;
    }
    std::u32string got;
    for (char32_t ch : joined) {
      if (!(c.width > 0 && ch == U' ')) got += ch;
    }
    EXPECT_EQ(got, expected);
  }

  style.wrapWidth = 100;
  const auto lines = Lines("请在规定时间内完成了。", LayoutText(atlas, "请在规定时间内完成了。", style));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], U"请在规定时");
  EXPECT_EQ(lines[1], U"间内完成");
  EXPECT_EQ(lines[2], U"了。");

  style.wrapWidth = 110;
  const auto words = Lines("turn left at the light", LayoutText(atlas, "turn left at the light", style));
  ASSERT_GE(words.size(), 2u);
  for (const std::u32string& line : words) {
    EXPECT_NE(line.front(), U' ');
    EXPECT_NE(line.back(), U'\0');
  }
  EXPECT_EQ(words[0].substr(0, 9), U"turn left") << "Latin text breaks between words";
}

TEST_F(TextTest, AlignsInsideTheBox) {
  TextStyle style;
  style.pixelSize = 24;
  const std::string text = "倒车入库";
  const Vec2 box(300, 200), at(50, 40);
  // Measured without a box, because the expected positions below depend on the font's real width.
  // For text 96 wide, centring gives 50 + (300 - 96) / 2 = 152 and right alignment gives 50 + 300
  // - 96 = 254.
  const float width = LayoutText(atlas, text, style).size.x;
  struct Case {
    TextAlign align;
    TextVerticalAlign vertical;
    float left;  // of the line
    float top;   // of the text block
  };
  const float height = LayoutText(atlas, text, style).size.y;
  const Case cases[] = {
      {TextAlign::Left, TextVerticalAlign::Top, 50, 40},
      {TextAlign::Center, TextVerticalAlign::Middle, 50 + (300 - width) / 2, 40 + (200 - height) / 2},
      {TextAlign::Right, TextVerticalAlign::Bottom, 50 + 300 - width, 40 + 200 - height},
  };
  // Laid out before the loop changes the alignment, so its glyph positions are the base from which
  // each shift is measured.
  const TextLayout reference = LayoutText(atlas, text, style);
  for (const Case& c : cases) {
    style.align = c.align;
    style.verticalAlign = c.vertical;
    const TextLayout layout = LayoutText(atlas, text, style, at, box);
    ASSERT_EQ(layout.quads.size(), reference.quads.size());
    // Same glyphs, shifted by the alignment (within rounding to whole pixels).
    for (std::size_t i = 0; i < layout.quads.size(); ++i) {
      // Both positions were rounded to whole pixels, each by up to half a pixel, so their
      // difference may be off by one.
      EXPECT_NEAR(layout.quads[i].corners[0].x - reference.quads[i].corners[0].x, c.left, 1.0f);
      EXPECT_NEAR(layout.quads[i].corners[0].y - reference.quads[i].corners[0].y, c.top, 1.0f);
    }
  }
}

TEST_F(TextTest, AFullAtlasStartsOverAndTheLayoutStaysTrue) {
  GlyphAtlas small(renderer, *font, 64);  // room for about nine 20-pixel glyphs
  TextStyle style;
  style.pixelSize = 20;
  const std::string first = "科目二";
  LayoutText(small, first, style);
  // Read after the first layout, so a higher number later can come just from the second one.
  const std::uint32_t before = small.Generation();
  // 21 different characters, well past what the small atlas holds, so it has to start over in the
  // middle of this layout.
  const std::string second = "直角转弯曲线行驶坡道定点停车与起步考试合格";
  const TextLayout layout = LayoutText(small, second, style);
  EXPECT_GT(small.Generation(), before);
  EXPECT_GT(small.Size(), 64) << "it grows when it starts over";
  EXPECT_EQ(layout.atlasGeneration, small.Generation());
  const std::vector<char32_t> cps = DecodeUtf8(second);
  ASSERT_EQ(layout.quads.size(), cps.size());
  for (std::size_t i = 0; i < cps.size(); ++i) {
    // Quads placed before the restart would still carry coordinates of the old atlas. Scaling the
    // first corner back to pixels and comparing it with the glyph's current rectangle exposes
    // that: 0.25 in an atlas 128 wide is pixel 32.
    const Glyph& g = small.Get(cps[i], 20);
    const Vec2 uv0 = layout.quads[i].uvs[0] * static_cast<float>(small.Size());
    EXPECT_NEAR(uv0.x, static_cast<float>(g.rect.x), 1e-3f) << "quad " << i << " points at another glyph";
    EXPECT_NEAR(uv0.y, static_cast<float>(g.rect.y), 1e-3f);
  }
}

TEST_F(TextTest, MeasureMatchesLayout) {
  TextStyle style;
  style.pixelSize = 18;
  style.wrapWidth = 90;
  const std::string text = "前方路口请左转，注意观察。";
  // Compared exactly, without tolerance, so measuring has to reach the same floats as the layout,
  // wrapping included.
  EXPECT_EQ(MeasureText(atlas, text, style), LayoutText(atlas, text, style).size);
}

}  // namespace
}  // namespace engine::render
