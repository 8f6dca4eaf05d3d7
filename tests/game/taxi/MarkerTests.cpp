// Navigation markers: where they stand on the screen, and the pool they come from.
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/taxi/TaxiFixture.h"
#include "tests/support/PartCorners.h"

namespace taxitest {
namespace {

TEST(MarkerPlacement, KeepsTheMarkerWholeInsideItsAreaAndMirrorsPointsBehindToTheBottom) {
  struct Case {
    const char* what;
    engine::Vec2 projected;
    engine::ui::UiRect area;
    engine::Vec2 reachLow, reachHigh;  // how far the marker reaches round its place
    float ahead;
    engine::Vec2 expected;
  };
  // A marker that reaches 50 pixels every way on a whole 1280 x 720 screen.
  const engine::ui::UiRect hd{{0, 0}, {1280, 720}};
  const engine::Vec2 r50{50, 50};
  // A marker 100 x 40 hanging below its point, in an area between the widgets of the screen's sides.
  const engine::ui::UiRect mid{{300, 60}, {600, 460}};
  const engine::Vec2 low{50, 40}, high{50, 0};
  const Case cases[] = {
      {"on screen", {640, 360}, hd, r50, r50, 5.0f, {640, 360}},
      {"near the left edge", {10, 300}, hd, r50, r50, 5.0f, {50, 300}},
      {"past the right edge", {1400, 300}, hd, r50, r50, 5.0f, {1230, 300}},
      {"above the screen", {640, 900}, hd, r50, r50, 5.0f, {640, 670}},
      {"below the screen", {640, -30}, hd, r50, r50, 5.0f, {640, 50}},
      {"a corner", {-100, 2000}, hd, r50, r50, 5.0f, {50, 670}},
      {"behind, mirrored", {300, 400}, hd, r50, r50, -2.0f, {980, 50}},
      {"behind, clamped then mirrored", {10, 600}, hd, r50, r50, -2.0f, {1230, 50}},
      {"beside the camera counts as ahead", {640, 360}, hd, r50, r50, 0.0f, {640, 360}},
      {"a screen narrower than the marker", {10, 40}, {{0, 0}, {80, 80}}, r50, r50, 1.0f, {50, 50}},
      {"inside the area", {500, 300}, mid, low, high, 5.0f, {500, 300}},
      {"left of the area: the marker's left edge on the area's", {100, 300}, mid, low, high, 5.0f, {350, 300}},
      {"right of the area", {1200, 300}, mid, low, high, 5.0f, {850, 300}},
      {"under the area: the whole marker above its bottom", {500, 20}, mid, low, high, 5.0f, {500, 100}},
      {"over the area: the point may touch its top", {500, 700}, mid, low, high, 5.0f, {500, 520}},
      {"behind: mirrored across the area, on its bottom", {400, 300}, mid, low, high, -1.0f, {800, 100}},
  };
  for (const Case& c : cases) {
    const engine::Vec2 got = NavigationTipItem::ClampPosInScreen(c.projected, c.area, c.reachLow, c.reachHigh, c.ahead);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
  }
  // Only the horizontal forward decides what is behind: looking straight down, all is ahead.
  EXPECT_EQ(NavigationTipItem::Ahead({0, 0, -50}, {0, 20, 0}, {0, -1, 0}), 0.0f);
  EXPECT_LT(NavigationTipItem::Ahead({0, 30, -5}, {0, 0, 0}, {0, 0.8f, 0.6f}), 0.0f);
}

class MarkerTest : public TaxiTest {
 protected:
  engine::CameraComponent& camera() { return *GameCamera::Instance().baseCamera; }
  // Where the marker should stand for a point, in screen pixels, by the camera's projection:
  // whole inside its parent's rectangle.
  engine::Vec2 Expected(const engine::Vec3& point, NavigationTipItem& marker) {
    const engine::Vec3 p = camera().WorldToScreenPoint(point);
    const engine::Transform& cam = camera().transform();
    const engine::ui::UiRect drawn = marker.selfRectTransform->WorldRect();
    const engine::Vec2 at(marker.transform().position());
    return NavigationTipItem::ClampPosInScreen({p.x, 720.0f - p.y}, markerParent->GetComponent<engine::ui::RectTransform>()->WorldRect(),
                                               at - drawn.min(), drawn.max() - at,
                                               NavigationTipItem::Ahead(point, cam.position(), cam.forward()));
  }
  std::size_t ObjectsUnderManager() { return markers().object().children().size(); }
};

TEST_F(MarkerTest, AMarkerStandsWhereItsPointIsSeenAndShowsItsDistanceFromTheCar) {
  const engine::Transform& carPose = car().transform();
  struct Case {
    const char* what;
    engine::Vec3 point;
  };
  const Case cases[] = {
      {"ahead", carPose.TransformPoint({0.0f, 1.0f, 40.0f})},
      {"far to the right", carPose.TransformPoint({200.0f, 1.0f, 20.0f})},
      {"behind", carPose.TransformPoint({-10.0f, 0.0f, -30.0f})},
  };
  for (const Case& c : cases) {
    NavigationTipItem* marker = markers().SetTaskTip(c.point);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->object().parent(), markerParent.Get());
    rig->RunFrames(2);
    const engine::Vec2 want = Expected(c.point, *marker);
    const engine::Vec3 at = marker->transform().position();  // screen pixels under the canvas
    EXPECT_NEAR(at.x, want.x, 0.5f) << c.what;
    EXPECT_NEAR(at.y, want.y, 0.5f) << c.what;
    EXPECT_EQ(marker->tipTxt->text, UtilsTool::ConvertMetersToKmeters(glm::length(c.point - carPose.position()))) << c.what;
    markers().RecycleOutPoolNavigationTipItem();
  }
}

TEST_F(MarkerTest, ThePoolLendsAndTakesBackWithoutDestroyingAndSurvivesAClosedGameScreen) {
  auto& pool = *markers().NavigationTipItemPool;
  EXPECT_EQ(pool.IdleCount(), 1u);  // one spare made at once
  const std::size_t made = ObjectsUnderManager();
  NavigationTipItem* a = markers().SetTaskTip({0, 0, 10});
  NavigationTipItem* b = markers().SetTaskTip({0, 0, 20});  // more at once than the pool held: one more
  ASSERT_TRUE(a && b && a != b);
  engine::Handle<NavigationTipItem> ha(a), hb(b);
  EXPECT_EQ(LentMarkers().size(), 2u);
  markers().RecycleOutPoolNavigationTipItem();
  rig->RunFrames(2);
  EXPECT_TRUE(ha && hb);  // nothing destroyed
  EXPECT_TRUE(LentMarkers().empty());
  EXPECT_FALSE(a->object().activeSelf());
  EXPECT_FALSE(a->isInit);
  EXPECT_EQ(a->object().parent(), &markers().object());
  EXPECT_EQ(pool.IdleCount(), 2u);
  EXPECT_EQ(ObjectsUnderManager(), made + 1);

  // Lent again: the same markers, no new ones.
  NavigationTipItem* c = markers().SetTaskTip({0, 0, 30});
  EXPECT_TRUE(c == a || c == b);
  EXPECT_EQ(ObjectsUnderManager() + 1, made + 1);  // c has moved under the marker parent

  // The game screen closes with the marker still lent: the next recycle drops it quietly.
  app().Destroy(*markerParent);
  rig->RunFrames(1);
  EXPECT_FALSE(ha.Alive() && hb.Alive());
  markers().RecycleOutPoolNavigationTipItem();
  EXPECT_TRUE(markers().NavigationTipItemPool->GetOutlist().empty());
  // And a later game screen gets markers again.
  engine::Object& screen = engine::panels::PanelManager::Get().levelRoot(engine::panels::PanelLevel::Common);
  engine::Object& parent = screen.AdoptChild(std::make_unique<engine::Object>("NavigationUIParent"));
  parent.AddComponent<engine::ui::RectTransform>();
  markerParent.Reset(&parent);
  EXPECT_NE(markers().SetTaskTip({0, 0, 40}), nullptr);
}

// The pick-up's marker hangs below the point where the passenger stands, so the passenger stays
// in view however close the car comes: from either camera, at any distance of the way in, no
// part of the marker covers the passenger's body on the screen.
TEST_F(MarkerTest, TheMarkerLeavesTheWaitingPassengerInViewAsTheCarComesClose) {
  const int pickup = 0, destination = 5;
  Offer(pickup, destination);
  ASSERT_TRUE(Await(system().StartOneTask()));
  ASSERT_EQ(LentMarkers().size(), 1u);
  NavigationTipItem& marker = *LentMarkers().front();
  engine::Object* body = system().currentPassenger->ModelTran.Get();
  ASSERT_NE(body, nullptr);
  // The body's box on the screen, in pixels from the lower-left, from the corners of its parts.
  auto bodyOnScreen = [&] {
    std::vector<engine::MeshRenderer*> parts;
    body->GetComponentsInChildren(parts);
    engine::Vec2 lo(1e9f), hi(-1e9f);
    for (const engine::MeshRenderer* part : parts) {
      for (const engine::Vec3& corner : testsupport::PartCorners(*part)) {
        const engine::Vec3 p = camera().WorldToScreenPoint(corner);
        lo = glm::min(lo, engine::Vec2(p.x, 720.0f - p.y));
        hi = glm::max(hi, engine::Vec2(p.x, 720.0f - p.y));
      }
    }
    return engine::ui::UiRect{lo, hi - lo};
  };
  auto overlap = [](const engine::ui::UiRect& a, const engine::ui::UiRect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  };
  for (PlayerCameraType view : {PlayerCameraType::First, PlayerCameraType::Third}) {
    GameCamera::Instance().SetPlayerCameraActive(view);
    // The closest is just short of the pick-up zone, where boarding takes the marker away.
    for (float back : {30.0f, 16.0f, 10.0f, 7.5f}) {
      SCOPED_TRACE(testing::Message() << (view == PlayerCameraType::First ? "from the driver's seat, " : "from behind the car, ")
                                      << back << " m before the passenger");
      ApproachKerb(Point(pickup), back, 0.0f);
      rig->Brake(true);
      rig->RunSeconds(1.0);
      ASSERT_EQ(system().stage(), OrderStage::ToPickup);
      ASSERT_TRUE(marker.object().activeInHierarchy());
      const engine::ui::UiRect passenger = bodyOnScreen();
      ASSERT_GT(passenger.size.y, 1.0f);
      ASSERT_TRUE(overlap(passenger, engine::ui::UiRect{{0.0f, 0.0f}, {1280.0f, 720.0f}})) << "the passenger is on the screen";
      std::vector<engine::ui::RectTransform*> drawn;
      marker.object().GetComponentsInChildren(drawn);
      for (engine::ui::RectTransform* r : drawn) {
        if (r->object().GetComponent<engine::ui::Image>() || r->object().GetComponent<engine::ui::Text>()) {
          EXPECT_FALSE(overlap(r->WorldRect(), passenger)) << r->object().name() << " covers the passenger";
        }
      }
    }
  }
}

TEST_F(MarkerTest, WithoutAMarkerParentNoMarkerIsLent) {
  NavigationTipManager::navigationUIParent = [] { return nullptr; };
  vehicletest::LogLines log;
  EXPECT_EQ(markers().SetTaskTip({0, 0, 10}), nullptr);
  EXPECT_TRUE(LentMarkers().empty());
}

}  // namespace
}  // namespace taxitest
