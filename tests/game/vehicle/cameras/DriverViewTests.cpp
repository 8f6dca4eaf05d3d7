// The driver's seat of every car as the player sees it on a 1280 x 720 screen: the real car
// launched with the real camera rig in first person, and rays from the base camera through the
// screen's pixels against the car model's own drawn parts (the boxes of its template).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/render/CameraMath.h"
#include "game/app/GameRunner.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "tests/game/vehicle/DriveRig.h"
#include "tests/support/FromContent.h"
#include "tests/support/TestFolders.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Where a ray enters and leaves a part's box (world metres along the ray), and through which
// face it leaves: the axis (0 x, 1 y, 2 z) and its side (+1 or -1).
struct BoxCrossing {
  float enter = 0.0f, exit = 0.0f;
  int exitAxis = 0;
  float exitSide = 0.0f;
};

std::optional<BoxCrossing> Cross(const engine::render::Ray& ray, const engine::MeshRenderer& part) {
  const engine::Vec3 half = part.mesh == engine::PrimitiveType::Box ? part.size * 0.5f
                                                                     : engine::Vec3(part.radius, part.height * 0.5f, part.radius);
  const engine::Transform& t = part.transform();
  // The box's own frame, scale included: a point at world distance s along the ray is at o + s d there.
  const engine::Vec3 o = t.InverseTransformPoint(ray.origin);
  const engine::Vec3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
  BoxCrossing c{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 0, 0.0f};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(d[axis]) < 1e-9f) {
      if (std::fabs(o[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    float near = (-half[axis] - o[axis]) / d[axis], far = (half[axis] - o[axis]) / d[axis];
    float farSide = d[axis] > 0.0f ? 1.0f : -1.0f;
    if (near > far) std::swap(near, far);
    c.enter = std::max(c.enter, near);
    if (far < c.exit) {
      c.exit = far;
      c.exitAxis = axis;
      c.exitSide = farSide;
    }
  }
  if (c.enter > c.exit || c.exit < 0.0f) return std::nullopt;
  return c;
}

// What one ray of the driver's view meets of the car.
struct Sight {
  const engine::MeshRenderer* blocker = nullptr;  // the first opaque part it hits before leaving the cabin
  bool out = false;                               // it leaves the cabin through the glass
  bool throughWindscreen = false;                 // ... through the glass's front face
  const engine::MeshRenderer* outside = nullptr;  // the first opaque part it hits past the glass (the bonnet)
};

class DriverViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig = std::make_unique<vehicletest::DriveRig>(testsupport::ScratchFolder(), testsupport::BuiltDataFolder());
    GameRunner::RegisterComponents();
    rig->Boot();
    testsupport::PlaceFromContent("templates/GameCamera.json");
    rig->Ground();
  }

  // The car out on the ground, seen from its driver's seat once the view has blended there.
  void SitIn(int carId) {
    rig->RunToEnd(CarManager::Instance().ChangeCarModel(carId));
    rig->Launch({0.0f, 0.02f, 0.0f});
    GameCamera::Instance().SetPlayerCameraActive(PlayerCameraType::First);
    rig->RunSeconds(1.5);
    parts.clear();
    std::vector<engine::MeshRenderer*> all;
    rig->model().object().GetComponentsInChildren(all);
    for (engine::MeshRenderer* p : all) {
      if (!p->object().activeInHierarchy()) continue;
      if (p->object().name() == "Glass") glass = p;
      else if (p->color.a >= 0.99f) parts.push_back(p);
    }
    ASSERT_NE(glass, nullptr) << "the car's cabin glass";
  }

  engine::render::Ray RayAt(float x, float y) const {
    return engine::render::ScreenPointToRay(GameCamera::Instance().baseCamera->RenderCamera(), kWidth, kHeight, {x, y});
  }

  // The cabin is the glass's box: a ray that leaves it through the glass (the windscreen, the
  // side or the rear windows) sees out; one that leaves through its floor or its top meets the
  // body or the roof, which count as the cabin's.
  Sight Look(const engine::render::Ray& ray) const {
    Sight s;
    const std::optional<BoxCrossing> cabin = Cross(ray, *glass);
    const bool throughGlass = cabin && cabin->exitAxis != 1;
    const float leave = throughGlass ? cabin->exit : std::numeric_limits<float>::infinity();
    float nearest = std::numeric_limits<float>::infinity(), nearestOutside = nearest;
    for (const engine::MeshRenderer* p : parts) {
      const std::optional<BoxCrossing> c = Cross(ray, *p);
      if (!c || c->enter < 0.0f) continue;  // behind the eye, or round it
      if (c->enter < leave - 1e-4f) {
        if (c->enter < nearest) {
          nearest = c->enter;
          s.blocker = p;
        }
      } else if (c->enter < nearestOutside) {
        nearestOutside = c->enter;
        s.outside = p;
      }
    }
    s.out = throughGlass && !s.blocker;
    s.throughWindscreen = s.out && cabin->exitAxis == 2 && cabin->exitSide > 0.0f;
    if (!s.out) s.outside = nullptr;
    return s;
  }

  bool IsBody(const engine::MeshRenderer* p) const {
    for (const auto& h : rig->model().carBodyMaterial)
      if (h.Get() == p) return true;
    return false;
  }

  std::unique_ptr<vehicletest::DriveRig> rig;
  std::vector<const engine::MeshRenderer*> parts;
  const engine::MeshRenderer* glass = nullptr;
};

// From the seat the windscreen fills at least half the screen's height and shows the road a
// few metres past the bonnet; what the cabin shows of itself below it is a dark dashboard, not
// the body's colour; only thin pillars stand in the view across; and the model's own steering
// wheel draws nothing, so that only the on-screen wheel is seen.
TEST_F(DriverViewTest, TheWindscreenShowsTheRoadOverADarkDashboard) {
  for (int car : {1001, 1003, 1004}) {
    SCOPED_TRACE(testing::Message() << "car " << car);
    SitIn(car);

    int windscreenRows = 0;
    float nearestGround = std::numeric_limits<float>::infinity();  // m ahead of the eye
    for (int row = 0; row < kHeight; ++row) {
      const engine::render::Ray ray = RayAt(kWidth * 0.5f, row + 0.5f);
      const Sight s = Look(ray);
      if (s.throughWindscreen && !(s.outside && s.outside->object().name() == "Roof")) ++windscreenRows;
      if (s.out && !s.outside && ray.direction.y < 0.0f) {
        const float reach = -ray.origin.y / ray.direction.y;  // to the ground at y = 0
        nearestGround = std::min(nearestGround, reach * std::sqrt(1.0f - ray.direction.y * ray.direction.y));
      }
      if (s.blocker && s.blocker->object().name() != "Roof") {
        // Inside the cabin: the dashboard and the trim, dark and not painted with the body.
        EXPECT_FALSE(IsBody(s.blocker)) << "row " << row << " sees the body's paint inside the cabin (" << s.blocker->object().name() << ")";
        EXPECT_LE(std::max({s.blocker->color.r, s.blocker->color.g, s.blocker->color.b}), 0.2f)
            << "row " << row << " sees a light part inside the cabin (" << s.blocker->object().name() << ")";
      }
    }
    EXPECT_GE(windscreenRows, kHeight / 2) << "rows of the screen's middle column seen through the windscreen";
    EXPECT_LE(nearestGround, 10.0f) << "the nearest road seen over the bonnet, m";

    // Across the middle of the screen only thin pillars stand between the driver and the road.
    int run = 0, widest = 0;
    for (int column = 0; column < kWidth; ++column) {
      const Sight s = Look(RayAt(column + 0.5f, kHeight * 0.5f));
      run = s.out ? 0 : run + 1;
      widest = std::max(widest, run);
    }
    EXPECT_LE(widest, kWidth / 40) << "pixels of the widest part of the cabin across the middle of the view";

    std::vector<engine::MeshRenderer*> wheelParts;
    ASSERT_TRUE(rig->model().SteeringWheel);
    rig->model().SteeringWheel->GetComponentsInChildren(wheelParts);
    EXPECT_TRUE(wheelParts.empty()) << "the model's steering wheel draws " << wheelParts.size() << " parts";
  }
}

}  // namespace
