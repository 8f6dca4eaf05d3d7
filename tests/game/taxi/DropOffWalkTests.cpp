// The passenger's walk after every possible drop-off: from each order point of the town, the
// walk of the whole order flow (a ride there, the stop in the drop-off bay) stays on the
// pavement for its 10 s, seen by a ray from above at each half second: nothing but the pavement
// lies under the walker, so no house stands in its way and it never steps into the street, and
// it keeps its distance from the kerb, so it never crosses the lawn towards the houses.
#include "tests/game/taxi/TaxiFixture.h"

#include <cmath>

#include "engine/physicsscene/Physics.h"

namespace taxitest {
namespace {

class DropOffWalkTest : public TaxiTest {};

TEST_F(DropOffWalkTest, TheWalkFromEveryOrderPointRunsAlongThePavement) {
  const std::size_t n = system().carTaskPoints->taskTranPoints.size();
  ASSERT_GE(n, 2u);
  for (std::size_t d = 0; d < n; ++d) {
    SCOPED_TRACE("order point " + Point(static_cast<int>(d)).name());
    const int destination = static_cast<int>(d);
    BoardAt(destination == 0 ? 1 : 0, destination);
    Await(system().StartPassengerTargetTask());
    ApproachKerb(Point(destination), 3.0f, 2.0f);
    BrakeToStop();
    ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::DropOff; }, 3.0));
    rig->Brake(false);
    Passenger* passenger = system().currentPassenger.Get();
    ASSERT_NE(passenger, nullptr);
    const engine::Vec3 start = passenger->transform().position();
    const engine::Vec3 towardsStreet = Point(destination).transform().forward();
    float walked = 0.0f;
    for (int step = 0; step < 20 && system().stage() == OrderStage::DropOff; ++step) {
      rig->RunSeconds(0.5);
      if (!system().currentPassenger) break;
      const engine::Vec3 at = passenger->transform().position();
      walked = glm::length(at - start);
      const auto below = engine::Physics::Raycast(at + engine::Vec3(0.0f, 30.0f, 0.0f), {0.0f, -1.0f, 0.0f},
                                                  engine::Physics::kInfinity, engine::Physics::kDefaultRaycastLayers, false);
      ASSERT_TRUE(below.has_value());
      ASSERT_NE(below->collider, nullptr);
      EXPECT_EQ(below->collider->name(), "Pavement") << "at " << at.x << ", " << at.z << " after " << walked << " m";
      // Along the kerb, neither towards the street nor towards the houses.
      EXPECT_LT(std::fabs(glm::dot(at - start, towardsStreet)), 0.3f) << "after " << walked << " m";
    }
    EXPECT_GT(walked, 15.0f) << "the walk went on along the pavement";
    ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::Idle; }, 3.0));
  }
}

}  // namespace
}  // namespace taxitest
