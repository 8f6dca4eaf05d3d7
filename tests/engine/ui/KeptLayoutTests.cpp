// What the layout keeps from one pass to the next (world poses it leaves unwritten, the places
// of last frame's graphics) must be what a fresh layout would give, bit for bit, once anything
// it depends on has changed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>

#include "UiTestFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace engine::ui::test {
namespace {

template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A scaled canvas with a stretched panel, a plain object lending its rectangle, a turned and
// scaled child and a canvas inside the canvas: every kind of step the layout takes.
const char* kTree = R"({"name": "Canvas", "components": [{"type": "Canvas"},
    {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.3}],
  "children": [{"name": "Panel", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40.3, -30.7]}, {"type": "Image"}],
    "children": [
      {"name": "Plain", "position": [3.1, 7.7, 0], "children": [{"name": "Corner", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-5.5, 3.3], "sizeDelta": [33.3, 17.1]}, {"type": "Image"}]}]},
      {"name": "Turned", "rotation": [0, 0, 33], "scale": [1.3, 0.7, 1], "components": [
        {"type": "RectTransform", "anchorMin": [0.1, 0.2], "anchorMax": [0.7, 0.9], "pivot": [0.3, 0.6], "sizeDelta": [0, 0]},
        {"type": "Image"}]},
      {"name": "Inner", "components": [{"type": "Canvas"},
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [210.9, 99.9]}],
       "children": [{"name": "Dot", "components": [
         {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [9.9, 9.9]},
         {"type": "Image"}]}]}]}]})";

const char* const kParts[] = {"", "Panel", "Panel/Plain", "Panel/Plain/Corner", "Panel/Turned", "Panel/Inner", "Panel/Inner/Dot"};

class KeptLayout : public UiTest {
 public:
  Object& PlaceJson(const std::string& json) { return Place(json); }
  const std::vector<render::Quad2D>& DrawQuads() { return Draw().quads; }
  using UiTest::app;

 protected:
  // The world matrices of `kept` (laid out many times) are those of `fresh` (laid out once).
  static void ExpectSamePoses(Object& kept, Object& fresh) {
    for (const char* path : kParts) {
      SCOPED_TRACE(path);
      Object* a = *path ? kept.FindPath(path) : &kept;
      Object* b = *path ? fresh.FindPath(path) : &fresh;
      EXPECT_TRUE(Same(a->transform().localToWorldMatrix(), b->transform().localToWorldMatrix()));
    }
  }
  // Two equal trees draw equal quads: the first half of the list, then the second.
  void ExpectSameQuads() {
    const auto& quads = Draw().quads;
    ASSERT_EQ(quads.size() % 2, 0u);
    const std::size_t half = quads.size() / 2;
    ASSERT_GT(half, 0u);
    for (std::size_t i = 0; i < half; ++i) EXPECT_TRUE(Same(quads[i].corners, quads[half + i].corners)) << "quad " << i;
  }
};

TEST_F(KeptLayout, AnUnchangedTreeKeepsItsPosesAndAChangedOneMatchesAFreshLayout) {
  Object& kept = Place(kTree);
  Frame();
  Draw();
  std::vector<std::uint64_t> serials;
  for (const char* path : kParts) serials.push_back((*path ? kept.FindPath(path) : &kept)->transform().worldPoseSerial());
  Frame(2);
  Draw();
  for (std::size_t i = 0; i < serials.size(); ++i)
    EXPECT_EQ((*kParts[i] ? kept.FindPath(kParts[i]) : &kept)->transform().worldPoseSerial(), serials[i])
        << kParts[i] << ": laid out again unchanged, its world pose is kept";

  // Each change goes to the kept tree; a fresh copy gets all the changes so far before its
  // first layout.
  const std::function<void(Object&)> changes[] = {
      [](Object&) { UiService::Get().SetScreenSize(Vec2(1001.0f, 777.0f)); },
      [](Object& t) { t.GetComponent<CanvasScaler>()->matchWidthOrHeight = 0.85f; },
      [](Object& t) { t.FindPath("Panel")->GetComponent<RectTransform>()->SetSizeDelta(Vec2(-11.1f, -22.2f)); },
      [](Object& t) { t.FindPath("Panel/Plain")->transform().SetLocalPosition(Vec3(-4.4f, 1.9f, 0.0f)); },
      [](Object& t) { t.FindPath("Panel/Turned")->transform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, -71.0f)); },
      [](Object& t) { t.GetComponent<CanvasScaler>()->uiScaleMode = ScaleMode::ConstantPixelSize; },
      [](Object& t) { t.GetComponent<CanvasScaler>()->scaleFactor = 1.7f; },
  };
  for (std::size_t n = 1; n <= std::size(changes); ++n) {
    SCOPED_TRACE("after change " + std::to_string(n));
    changes[n - 1](kept);
    Frame();
    Object& fresh = Place(kTree);
    for (std::size_t i = 0; i < n; ++i) changes[i](fresh);
    Frame();
    ExpectSamePoses(kept, fresh);
    ExpectSameQuads();
    // Both right, not just alike: the canvas covers the screen.
    const UiRect screen = kept.GetComponent<RectTransform>()->WorldRect();
    EXPECT_NEAR(screen.xMax(), UiService::Get().ScreenSize().x, 1e-3f);
    EXPECT_NEAR(screen.yMax(), UiService::Get().ScreenSize().y, 1e-3f);
    app.DestroyImmediate(fresh);
  }
}

TEST_F(KeptLayout, AGraphicTakingADestroyedOnesPlaceTakesItsPointersAndItsQuad) {
  const std::string image = std::string(R"({"name": "Canvas", )") + kPixelCanvas + R"(, "children": [{"name": "I",
      "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image", "color": [1, 0, 0, 1]}]}]})";
  Object& first = Place(image);
  Frame();
  EXPECT_EQ(UiService::Get().Raycast(Vec2(640, 360)), first.FindPath("I"));
  app.DestroyImmediate(first);
  EXPECT_EQ(UiService::Get().Raycast(Vec2(640, 360)), nullptr);
  // Same place in the drawing order, perhaps the same address: still a new graphic.
  Object& second = Place(image);
  second.FindPath("I")->GetComponent<Image>()->color = render::Color(0, 0, 1, 1);
  Frame();
  EXPECT_EQ(UiService::Get().Raycast(Vec2(640, 360)), second.FindPath("I"));
  const auto& quads = Draw().quads;
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color.b, 1.0f);
  // A graphic switched off leaves its place to the next one, and the list shrinks.
  second.FindPath("I")->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(UiService::Get().Raycast(Vec2(640, 360)), nullptr);
  EXPECT_TRUE(Draw().quads.empty());
}

// Each change goes to `kept`, drawn after every change; a fresh copy of `tree` gets all the
// changes so far before it is drawn once, and the two draw the same quads. Only Draw is used: a
// frame would draw on the render service's renderer, and a change of renderer makes a new
// glyph atlas and new textures, which make every graphic start over.
void ExpectFreshQuadsAfterEachChange(KeptLayout& test, const std::string& tree, std::span<const std::function<void(Object&)>> changes) {
  Object& kept = test.PlaceJson(tree);
  test.DrawQuads();
  for (std::size_t n = 1; n <= changes.size(); ++n) {
    SCOPED_TRACE("after change " + std::to_string(n));
    changes[n - 1](kept);
    Object& fresh = test.PlaceJson(tree);
    for (std::size_t i = 0; i < n; ++i) changes[i](fresh);
    const auto& quads = test.DrawQuads();
    ASSERT_EQ(quads.size() % 2, 0u);
    const std::size_t half = quads.size() / 2;
    ASSERT_GT(half, 0u);
    for (std::size_t i = 0; i < half; ++i) {
      const render::Quad2D& a = quads[i];
      const render::Quad2D& b = quads[half + i];
      EXPECT_TRUE(Same(a.corners, b.corners) && Same(a.uvs, b.uvs) && Same(a.color, b.color) && a.texture == b.texture &&
                  a.clip == b.clip)
          << "quad " << i;
    }
    test.app.DestroyImmediate(fresh);
  }
}

TEST_F(KeptLayout, TextKeepsItsQuadsOnlyWhileNothingTheyComeFromChanges) {
  const char* tree = R"({"name": "Canvas", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
    "children": [{"name": "G", "components": [{"type": "RectTransform", "sizeDelta": [600, 300]}, {"type": "CanvasGroup"}],
      "children": [{"name": "T", "components": [{"type": "RectTransform", "sizeDelta": [300.3, 100.1]},
        {"type": "Text", "fontSize": 30.7, "text": "科目二 15 km/h"}]}]}]})";
  const std::function<void(Object&)> changes[] = {
      [](Object& t) { t.FindPath("G/T")->GetComponent<Text>()->text = "科目三 25 km/h"; },
      [](Object& t) { t.FindPath("G/T")->GetComponent<Text>()->color = render::Color(0.3f, 0.6f, 0.9f, 0.8f); },
      [](Object& t) { t.FindPath("G/T")->GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(17.3f, -9.1f)); },
      [](Object& t) { t.FindPath("G")->GetComponent<CanvasGroup>()->alpha = 0.45f; },
      [](Object& t) { t.FindPath("G")->AddComponent<RectMask>(); },
      [](Object&) { UiService::Get().SetScreenSize(Vec2(1111.0f, 666.0f)); },
  };
  ExpectFreshQuadsAfterEachChange(*this, tree, changes);
}

TEST_F(KeptLayout, ImagesKeepTheirQuadsOnlyWhileNothingTheyComeFromChanges) {
  const char* tree = R"({"name": "Canvas", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
    "children": [{"name": "G", "components": [{"type": "RectTransform", "sizeDelta": [600, 300]}, {"type": "CanvasGroup"}],
      "children": [{"name": "I", "components": [{"type": "RectTransform", "sizeDelta": [300.3, 100.1]}, {"type": "Image"}]}]}]})";
  const auto image = [](Object& t) { return t.FindPath("G/I")->GetComponent<Image>(); };
  const std::function<void(Object&)> changes[] = {
      [&](Object& t) { image(t)->color = render::Color(0.3f, 0.6f, 0.9f, 0.8f); },
      [&](Object& t) {
        image(t)->type = ImageType::Filled;
        image(t)->fillAmount = 0.3f;
      },
      [&](Object& t) { image(t)->fillAmount = 0.7f; },
      [&](Object& t) { image(t)->fillMethod = FillMethod::Radial360; },
      [&](Object& t) { image(t)->fillClockwise = false; },
      [&](Object& t) { image(t)->fillOrigin = FillOrigin::Top; },
      [&](Object& t) { image(t)->SetTexture(render::TextureId{7}, Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f)); },
      [&](Object& t) { image(t)->SetTexture(render::TextureId{7}, Vec2(1.0f, 1.0f), Vec2(0.0f, 0.0f)); },
      [&](Object& t) { image(t)->type = ImageType::Simple; },
      [](Object& t) { t.FindPath("G")->GetComponent<CanvasGroup>()->alpha = 0.45f; },
      [](Object& t) { t.FindPath("G")->AddComponent<RectMask>(); },
      [](Object& t) { t.FindPath("G/I")->transform().SetLocalScale(Vec3(0.9f, 1.1f, 1.0f)); },
      [](Object&) { UiService::Get().SetScreenSize(Vec2(1111.0f, 666.0f)); },
  };
  ExpectFreshQuadsAfterEachChange(*this, tree, changes);
}

TEST_F(KeptLayout, OneLayoutForAnchorsAndOffsetsEndsAsTheThreeSettersDo) {
  // A target with pending direct moves on it and below it, so the first layout has something
  // to take in; the offsets are not exact in binary.
  const char* tree = R"({"name": "Canvas", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
    "children": [{"name": "T", "components": [{"type": "RectTransform", "pivot": [0.3, 0.7], "sizeDelta": [500, 300]}],
      "children": [{"name": "A", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [-10, -10]}],
        "children": [{"name": "B", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
          "pivot": [1, 1], "sizeDelta": [20.2, 30.3]}]}]}]}]})";
  struct Fit {
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
  } fits[] = {
      {Vec2(0.0f), Vec2(1.0f), Vec2(0.1f, 13.7f), Vec2(-0.3f, 0.9f)},
      {Vec2(0.25f, 0.0f), Vec2(0.75f, 1.0f / 3.0f), Vec2(-7.77f, 2.2f), Vec2(19.1f, -33.3f)},
      {Vec2(0.5f), Vec2(0.5f), Vec2(-100.1f, -50.05f), Vec2(100.1f, 50.05f)},
  };
  for (const Fit& f : fits) {
    Object& three = Place(tree);
    Object& one = Place(tree);
    Frame();
    for (Object* t : {&three, &one}) {
      t->FindPath("T")->transform().SetLocalPosition(Vec3(12.3f, -4.56f, 0.0f));
      t->FindPath("T/A/B")->transform().SetLocalPosition(Vec3(-1.7f, 0.01f, 0.0f));
    }
    RectTransform& a = *three.FindPath("T")->GetComponent<RectTransform>();
    a.SetAnchors(f.anchorMin, f.anchorMax);
    a.SetOffsetMin(f.offsetMin);
    a.SetOffsetMax(f.offsetMax);
    RectTransform& b = *one.FindPath("T")->GetComponent<RectTransform>();
    b.SetAnchorsAndOffsets(f.anchorMin, f.anchorMax, f.offsetMin, f.offsetMax);
    EXPECT_TRUE(Same(a.anchorMin(), b.anchorMin()) && Same(a.anchorMax(), b.anchorMax()));
    EXPECT_TRUE(Same(a.anchoredPosition(), b.anchoredPosition()));
    EXPECT_TRUE(Same(a.sizeDelta(), b.sizeDelta()));
    for (const char* path : {"T", "T/A", "T/A/B"}) {
      SCOPED_TRACE(path);
      const Object& x = *three.FindPath(path);
      const Object& y = *one.FindPath(path);
      EXPECT_TRUE(Same(x.transform().localPosition(), y.transform().localPosition()));
      EXPECT_TRUE(Same(x.GetComponent<RectTransform>()->anchoredPosition(), y.GetComponent<RectTransform>()->anchoredPosition()));
    }
    app.DestroyImmediate(three);
    app.DestroyImmediate(one);
  }
}

}  // namespace
}  // namespace engine::ui::test
