// The gear box: each gear's drag from the car row (reverse its own), the reset to gear one, the
// lever's rules (what each mode offers, reverse only at a standstill) and whether a change went
// up or down by the gears' values.
#include "game/core/CarSubject.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicletest {
namespace {

using Gear = Enums::GearCar;
using Mode = Enums::CarCurrentSubject;
using Request = CarGearManager::GearRequest;
using Direction = CarGearManager::GearDirection;
using GearBox = LaunchedCar;

TEST_F(GearBox, EachGearSetsTheBodysDragFromTheCarRow) {
  const cfg::CarItem& row = *model().currentCarItem;
  const std::pair<Gear, float> cases[] = {{Gear::one, row.Gear1CarDrag},   {Gear::two, row.Gear2CarDrag},
                                          {Gear::three, row.Gear3CarDrag}, {Gear::four, row.Gear4CarDrag},
                                          {Gear::five, row.Gear5CarDrag},  {Gear::R, row.GearRecerseCarDrag}};
  for (const auto& [gear, drag] : cases) {
    rig->gears().ChangeGear(gear);
    EXPECT_EQ(rig->gears().currentGear, gear);
    EXPECT_FLOAT_EQ(rig->body().drag, drag) << static_cast<int>(gear);
  }
  // Higher gears let the car run faster: every forward gear has less drag than the one below.
  for (std::size_t i = 1; i < 5; ++i) EXPECT_LT(cases[i].second, cases[i - 1].second);

  // The game screen's lever shows gear one again with the gear box.
  UIGamePanel& game = rig->OpenGameScreen();
  rig->RunFrames(1);
  game.UIGear->currentGear = Gear::four;
  rig->gears().InitGear();
  EXPECT_EQ(rig->gears().currentGear, Gear::one);
  EXPECT_FLOAT_EQ(rig->body().drag, row.Gear1CarDrag);
  EXPECT_EQ(game.UIGear->currentGear, Gear::one) << "the lever is told to show one";
}

TEST_F(GearBox, TheLeverOffersGearsByModeAndReverseOnlyAtAStandstill) {
  struct Case {
    Mode mode;
    Gear gear;
    float speed;  // m/s
    Request expected;
  };
  const Case cases[] = {
      {Mode::SubjectThree, Gear::three, 0.0f, Request::Accepted},
      {Mode::SubjectThree, Gear::five, 8.0f, Request::Accepted},
      {Mode::SubjectThree, Gear::R, 0.05f, Request::Accepted},
      {Mode::SubjectThree, Gear::R, 0.1f, Request::RefusedWhileRolling},
      {Mode::SubjectTwo, Gear::one, 3.0f, Request::Accepted},
      {Mode::SubjectTwo, Gear::R, 0.0f, Request::Accepted},
      {Mode::SubjectTwo, Gear::R, 2.0f, Request::RefusedWhileRolling},
      {Mode::SubjectTwo, Gear::two, 0.0f, Request::RefusedInMode},
      {Mode::SubjectTwo, Gear::five, 0.0f, Request::RefusedInMode},
      {Mode::SaiDao, Gear::two, 0.0f, Request::IgnoredInMode},
      {Mode::SaiDao, Gear::R, 0.0f, Request::IgnoredInMode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " gear " + std::to_string(static_cast<int>(c.gear)) +
                 " at " + std::to_string(c.speed));
    CarSubject::Instance().setCurrenSubject(c.mode);
    rig->gears().ChangeGear(Gear::one);
    // The body is asleep on the ground: the velocity stays as set until the next step.
    rig->body().SetVelocity({0.0f, 0.0f, c.speed});
    EXPECT_EQ(rig->gears().ShiftTo(c.gear), c.expected);
    EXPECT_EQ(rig->gears().currentGear, c.expected == Request::Accepted ? c.gear : Gear::one);
  }
  EXPECT_EQ(std::string(CarGearManager::RefusedInModeTip()), "此科目不能换该挡！");
}

TEST(GearDirection, ComparesTheGearsValues) {
  struct Case {
    int before;
    Gear after;
    Direction expected;
  };
  const Case cases[] = {
      {10, Gear::two, Direction::Up},   {30, Gear::one, Direction::Down}, {10, Gear::one, Direction::Same},
      {10, Gear::R, Direction::Down},   {1, Gear::one, Direction::Up},    {120, Gear::four, Direction::Down},
      {0, Gear::one, Direction::Up},    {0, Gear::R, Direction::Up},      {40, Gear::three, Direction::Same},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CarGearManager::Direction(c.before, c.after), c.expected) << c.before << " -> " << static_cast<int>(c.after);
  Gear g = Gear::one;
  for (auto [name, gear] : {std::pair{"one", Gear::one}, {"two", Gear::two}, {"three", Gear::three},
                            {"four", Gear::four}, {"five", Gear::five}, {"R", Gear::R}}) {
    ASSERT_TRUE(CarGearManager::FromName(name, g)) << name;
    EXPECT_EQ(g, gear);
  }
  EXPECT_FALSE(CarGearManager::FromName("six", g));
  EXPECT_FALSE(CarGearManager::FromName("r", g));
}

}  // namespace
}  // namespace vehicletest
