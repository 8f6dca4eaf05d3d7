// The game screen and the in-drive settings laid out on screens of several shapes: every widget
// on screen (inside the safe area where there is one), no two widgets over each other, the car
// and the road ahead of it in the chase view clear of them all, and the navigation markers kept
// off the mirrors and the driving controls.
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/graphics/MeshRenderer.h"
#include "engine/render/CameraMath.h"
#include "game/screens/UIGameOverPanel.h"
#include "game/taxi/NavigationTipManager.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "tests/game/screens/GameScreenFixture.h"
#include "tests/support/FromContent.h"
#include "tests/support/PartCorners.h"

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

// Every widget of the game screen, the driving controls and the mirrors among them.
const std::vector<std::string> kWidgets = {"ScoreBox", "UISpeed", "FpsText", "ImageLeftMirror", "ImageRightMirror",
                                           "turnLeftBtn", "warnBtn", "turnRightBtn", "SetingButton", "View", "PhoneBtn",
                                           "SteeringWheel", "UIGear", "HandBrake", "Brake", "Throttle", "Caption"};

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
  const std::vector<std::string>& widgets = kWidgets;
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

// The game screen over a drive seen from behind the car: the camera rig from the content, every
// widget shown.
class ChaseViewLayoutTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    NavigationTipManager::navigationUIParent = nullptr;
    testsupport::PlaceFromContent("templates/GameCamera.json");
    SetMode(Subject::SaiDao);
    OpenGame();
  }
  void TearDown() override {
    NavigationTipManager::navigationUIParent = nullptr;
    GameScreenTest::TearDown();
  }

  // Lays the game screen out for a screen, as a new window size does.
  void UseScreen(const Screen& s) {
    auto& ui = engine::ui::UiService::Get();
    ui.SetScreenSize(s.size);
    ui.SetSafeArea(engine::ui::UiRect{{0.0f, 0.0f}, {s.size.x, s.size.y - s.topInset}});
    panels().Hide<UIGamePanel>();
    panels().Open<UIGamePanel>();
    Frames(2);
  }

  // Where a world point is drawn on a screen of that size, in pixels from the lower-left.
  static engine::Vec2 OnScreen(const engine::CameraComponent& camera, engine::Vec2 screen, const engine::Vec3& world) {
    const engine::Vec3 p = engine::render::WorldToScreen(camera.RenderCamera(), static_cast<int>(screen.x),
                                                         static_cast<int>(screen.y), world);
    EXPECT_GT(p.z, 0.0f) << "a point of the car behind the camera";
    return {p.x, screen.y - p.y};
  }

  // The box on the screen of the car model's drawn parts and of the ground one car wide for
  // 30 m ahead of its front, through the base camera as it stands now.
  engine::ui::UiRect CarAndRoadAhead(engine::Vec2 screen) {
    const engine::CameraComponent& camera = *GameCamera::Instance().baseCamera;
    CarModel& model = rig->model();
    const engine::Transform& car = rig->car().transform();
    std::vector<engine::MeshRenderer*> parts;
    model.object().GetComponentsInChildren(parts);
    engine::Vec2 lo(1e9f), hi(-1e9f);
    float halfWidth = 0.0f, front = 0.0f;  // in the car's frame (m)
    for (const engine::MeshRenderer* part : parts) {
      if (!part->object().activeInHierarchy()) continue;
      for (const engine::Vec3& world : testsupport::PartCorners(*part)) {
        const engine::Vec3 local = car.InverseTransformPoint(world);
        halfWidth = std::max(halfWidth, std::fabs(local.x));
        front = std::max(front, local.z);
        const engine::Vec2 at = OnScreen(camera, screen, world);
        lo = glm::min(lo, at);
        hi = glm::max(hi, at);
      }
    }
    for (float x : {-halfWidth, halfWidth})
      for (float z : {front, front + 30.0f}) {
        const engine::Vec2 at = OnScreen(camera, screen, car.TransformPoint({x, 0.0f, z}));
        lo = glm::min(lo, at);
        hi = glm::max(hi, at);
      }
    return engine::ui::UiRect::MinMax(lo, hi);
  }
};

// From behind the car, in every mode and whichever car the garage gave, the car and the road
// it drives into are seen whole: no widget lies over them at any screen shape.
TEST_F(ChaseViewLayoutTest, TheCarAndTheRoadAheadAreClearOfEveryWidget) {
  UIGamePanel& game = *UIGamePanel::Current();
  for (int car : {1001, 1003, 1004}) {
    rig->RunToEnd(CarManager::Instance().ChangeCarModel(car));
    rig->Launch({0.0f, 0.02f, 0.0f});
    rig->RunSeconds(3.0);  // the orbit camera settles behind the car
    ASSERT_EQ(GameCamera::Instance().currentPlayerCameraType, PlayerCameraType::Third);
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(testing::Message() << "car " << car << ", " << s.name);
      UseScreen(s);
      const engine::ui::UiRect view = CarAndRoadAhead(s.size);
      ASSERT_GT(view.height(), s.size.y * 0.25f) << "the car is drawn large behind the controls";
      for (const std::string& widget : kWidgets) {
        const engine::ui::UiRect r = RectOf(game.object(), widget);
        EXPECT_FALSE(Overlap(r, view)) << widget << " covers the car or the road ahead: widget x " << r.xMin() << ".." << r.xMax()
                                       << " y " << r.yMin() << ".." << r.yMax() << ", car and road x " << view.xMin() << ".."
                                       << view.xMax() << " y " << view.yMin() << ".." << view.yMax();
      }
    }
  }
}

// The markers are kept inside their parent: that area leaves out every widget, and a marker
// pushed to any side of it (a point far off, or behind the camera) is drawn whole inside it.
TEST_F(ChaseViewLayoutTest, NavigationMarkersStayOffTheMirrorsAndTheControls) {
  UIGamePanel& game = *UIGamePanel::Current();
  rig->RunToEnd(NavigationTipManager::Instance().InitSelf());
  rig->RunSeconds(1.0);
  const engine::Transform& car = rig->car().transform();
  const engine::Vec3 points[] = {
      car.TransformPoint({0.0f, 0.0f, 60.0f}),     // ahead, on the road
      car.TransformPoint({80.0f, 0.0f, 10.0f}),    // far right, low
      car.TransformPoint({-80.0f, 0.0f, 10.0f}),   // far left, low
      car.TransformPoint({30.0f, 40.0f, 30.0f}),   // high up on the right
      car.TransformPoint({25.0f, 0.0f, -40.0f}),   // behind, to the right
      car.TransformPoint({0.0f, 0.0f, 4.0f}),      // just in front of the bumper
  };
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    UseScreen(s);
    const engine::ui::UiRect area = game.NavigationUIParent->WorldRect();
    ASSERT_GT(area.width(), 200.0f);
    ASSERT_GT(area.height(), 200.0f);
    for (const std::string& widget : kWidgets) EXPECT_FALSE(Overlap(RectOf(game.object(), widget), area)) << widget << " is in the markers' area";
    for (const engine::Vec3& point : points) {
      NavigationTipItem* marker = NavigationTipManager::Instance().SetTaskTip(point);
      ASSERT_NE(marker, nullptr);
      Frames(3);
      const engine::ui::UiRect drawn = marker->selfRectTransform->WorldRect();
      ExpectInside(drawn, area, "the marker");
      for (const std::string& widget : kWidgets) EXPECT_FALSE(Overlap(RectOf(game.object(), widget), drawn)) << "the marker is over " << widget;
      NavigationTipManager::Instance().RecycleOutPoolNavigationTipItem();
    }
  }
}

}  // namespace
}  // namespace gamescreentest
