// The game screen and the in-drive settings laid out on screens of several shapes: every widget
// on screen (inside the safe area where there is one) and no two widgets over each other.
#include <string>
#include <vector>

#include "game/screens/UIGameOverPanel.h"
#include "tests/game/screens/GameScreenFixture.h"

namespace gamescreentest {
namespace {

struct Screen {
  const char* name;
  engine::Vec2 size;
  float topInset;  // pixels of the screen's top the safe area leaves out (a notch)
};

const Screen kScreens[] = {{"1280 x 720", {1280, 720}, 0},
                           {"1920 x 1080", {1920, 1080}, 0},
                           {"phone 2400 x 1080 with a notch", {2400, 1080}, 80},
                           {"4:3 1024 x 768", {1024, 768}, 0}};

engine::ui::UiRect RectOf(engine::Object& root, const std::string& name) {
  engine::Object* o = root.FindDeep(name);
  EXPECT_NE(o, nullptr) << name;
  return o ? o->GetComponent<engine::ui::RectTransform>()->WorldRect() : engine::ui::UiRect{};
}

bool Overlap(const engine::ui::UiRect& a, const engine::ui::UiRect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

void ExpectInside(const engine::ui::UiRect& r, const engine::ui::UiRect& area, const std::string& what) {
  EXPECT_GE(r.xMin(), area.xMin() - 0.5f) << what;
  EXPECT_LE(r.xMax(), area.xMax() + 0.5f) << what;
  EXPECT_GE(r.yMin(), area.yMin() - 0.5f) << what;
  EXPECT_LE(r.yMax(), area.yMax() + 0.5f) << what;
}

// Pairwise apart and inside the area.
void ExpectLaidOut(engine::Object& root, const std::vector<std::string>& widgets, const engine::ui::UiRect& area) {
  std::vector<engine::ui::UiRect> rects;
  for (const std::string& w : widgets) rects.push_back(RectOf(root, w));
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    ExpectInside(rects[i], area, widgets[i]);
    for (std::size_t j = i + 1; j < widgets.size(); ++j)
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << widgets[i] << " and " << widgets[j];
  }
}

TEST_F(GameScreenTest, TheGameScreenFitsScreensOfEveryShape) {
  SetMode(Subject::SaiDao);  // every widget shown
  UIGamePanel& game = OpenGame();
  const std::vector<std::string> widgets = {
      "ScoreBox", "UISpeed", "FpsText", "ImageLeftMirror", "ImageRightMirror", "turnLeftBtn", "warnBtn",
      "turnRightBtn", "SetingButton", "View", "PhoneBtn", "SteeringWheel", "UIGear", "HandBrake", "Brake",
      "Throttle", "Caption"};
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    auto& ui = engine::ui::UiService::Get();
    ui.SetScreenSize(s.size);
    ui.SetSafeArea(engine::ui::UiRect{{0.0f, 0.0f}, {s.size.x, s.size.y - s.topInset}});
    panels().Hide<UIGamePanel>();
    panels().Open<UIGamePanel>();
    Frames(2);
    ExpectLaidOut(game.object(), widgets, engine::ui::UiRect{{0.0f, 0.0f}, {s.size.x, s.size.y - s.topInset}});
  }
}

// The tip banner comes down over the top middle of the screen during every drive ("开始考试，请起步",
// each item's name): where it stops it must leave every widget of the game screen in view (the
// score, the speed, the mirrors, the light buttons, the buttons on the right), and stay on screen.
// A fault's tip is still showing when the failed panel opens, so it must leave that panel clear.
TEST_F(GameScreenTest, TheTipBannerLeavesEveryWidgetInView) {
  engine::Object& overlay = ScreensSetup::CreateTipOverlay(testsupport::BuiltDataFolder() / "Boot" / "UITip.json");
  SetMode(Subject::SaiDao);  // every widget shown
  UIGamePanel& game = OpenGame();
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    auto& ui = engine::ui::UiService::Get();
    ui.SetScreenSize(s.size);
    ui.SetSafeArea(engine::ui::UiRect{{0.0f, 0.0f}, {s.size.x, s.size.y - s.topInset}});
    Frames(2);
    const engine::Vec2 travel = RectOf(overlay, "TipEndPos").center() - RectOf(overlay, "TipStartPos").center();
    engine::ui::UiRect banner = RectOf(overlay, "Banner");
    banner.position += travel;
    ExpectInside(banner, engine::ui::UiRect{{0.0f, 0.0f}, s.size}, "the banner");
    for (const char* widget : {"ScoreBox", "UISpeed", "FpsText", "ImageLeftMirror", "ImageRightMirror", "turnLeftBtn", "warnBtn",
                               "turnRightBtn", "SetingButton", "View", "PhoneBtn"})
      EXPECT_FALSE(Overlap(RectOf(game.object(), widget), banner)) << widget;
    UIGameOverPanel& failed = panels().Open<UIGameOverPanel>();
    Frames(20);  // past its pop-in
    EXPECT_FALSE(Overlap(RectOf(failed.object(), "Window"), banner)) << "the failed panel";
    panels().Hide<UIGameOverPanel>();
  }
}

TEST_F(GameScreenTest, TheInDriveSettingsFitScreensOfEveryShape) {
  OpenGame();
  UIGameSetPanel& set = panels().Open<UIGameSetPanel>();
  const std::vector<std::string> rows = {"Title", "closeBtn", "DragRow", "MirrorRow", "FpsRow", "PracticeRow", "BackHomeBtn"};
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    engine::ui::UiService::Get().SetScreenSize(s.size);
    Frames(1);
    set.setCarPosBtn->object().SetActive(true);
    engine::Object& window = *set.object().FindPath("Window");
    const engine::ui::UiRect area = window.GetComponent<engine::ui::RectTransform>()->WorldRect();
    ExpectInside(area, engine::ui::UiRect{{0.0f, 0.0f}, s.size}, "the window");
    ExpectLaidOut(window, rows, area);
    // Inside a row: the caption, the control and its neighbours apart.
    ExpectLaidOut(window, {"dragSlider", "dragScreenTxt"}, RectOf(window, "DragRow"));
    ExpectLaidOut(*window.FindDeep("PracticeRow"), {"Caption", "carStatetoggle", "setCarPosBtn"}, RectOf(window, "PracticeRow"));
    for (const char* tip : {"tipPanelOn", "tipPanelOff"}) {
      engine::Object& t = *set.object().FindPath(tip);
      t.SetActive(true);
      Frames(1);
      ExpectLaidOut(t, {"Title", "Body", tip == std::string("tipPanelOn") ? "tipKnowBtn" : "tipKnowBtnoff",
                        tip == std::string("tipPanelOn") ? "tipCanselBtn" : "tipCanselBtnoff"},
                    RectOf(t, "Window"));
      t.SetActive(false);
    }
  }
}

}  // namespace
}  // namespace gamescreentest
