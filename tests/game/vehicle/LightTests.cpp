// The lamps: the three buttons' press sequences with the shared record, the blink timing (one
// blink routine per signal), the tick, everything switched off when the car is put away and at
// launch, and the rear lamp red for the brake pedal and white for braking torque and reversing.
#include "engine/ui/Image.h"

#include "game/vehicle/CarLightManager.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicletest {
namespace {

class Lights : public LaunchedCar {
 protected:
  void SetUp() override {
    LaunchedCar::SetUp();
    game = &rig->OpenGameScreen();
    rig->RunFrames(1);
  }
  // Whether the game screen's button shows its image (it blinks with the lamp).
  bool Shown(LightButton b) {
    const auto& button = b == LightButton::Left ? game->turnLeftBtn : b == LightButton::Right ? game->turnRightBtn : game->warnBtn;
    return button->object().GetComponent<engine::ui::Image>()->enabled();
  }
  CarLightManager& lights() { return CarLightManager::Instance(); }
  bool LeftLit() { return model().turnLeftLight->activeSelf(); }
  bool RightLit() { return model().turnRightLight->activeSelf(); }
  bool Ticking() { return lights().lightAudioSource->isPlaying(); }
  AllUIControlManager& record() { return AllUIControlManager::Instance(); }
  // The record's three signal flags as text, e.g. "L--".
  std::string Flags() {
    return std::string(record().isTurnLeft ? "L" : "-") + (record().isTurnRight ? "R" : "-") + (record().isWarnLight ? "W" : "-");
  }
  // The times (s after now) at which the left lamp changes over `seconds`.
  std::vector<double> LeftChanges(double seconds, bool warn = false) {
    std::vector<double> at;
    const double start = rig->Now();
    bool was = LeftLit();
    while (rig->Now() < start + seconds) {
      rig->RunFrames(1);
      if (LeftLit() != was) at.push_back(rig->Now() - start);
      if (warn) {
        EXPECT_EQ(LeftLit(), RightLit()) << "the hazard lamps blink together";
      }
      was = LeftLit();
    }
    return at;
  }
  UIGamePanel* game = nullptr;
};

TEST_F(Lights, TheLaunchTookTheModelsLamps) {
  EXPECT_EQ(lights().turnLeftLight.Get(), model().turnLeftLight.Get());
  EXPECT_EQ(lights().turnRightLight.Get(), model().turnRightLight.Get());
  EXPECT_EQ(lights().revresLight.Get(), model().revresLight.Get());
  EXPECT_FALSE(LeftLit());
  EXPECT_FALSE(RightLit());
  EXPECT_FALSE(model().revresLight->activeSelf());
}

TEST_F(Lights, LeftThenRightThenTheSameButtonAgain) {
  lights().setTurnLeftLight();
  EXPECT_EQ(Flags(), "L--");
  EXPECT_TRUE(Ticking());
  rig->RunSeconds(0.6);
  EXPECT_TRUE(LeftLit()) << "blinking";
  lights().setTurnRifgtLight();
  EXPECT_EQ(Flags(), "-R-");
  EXPECT_FALSE(LeftLit()) << "the left lamp goes dark at once";
  EXPECT_TRUE(Shown(LightButton::Left));
  rig->RunSeconds(0.6);
  EXPECT_TRUE(RightLit());
  EXPECT_FALSE(LeftLit());
  lights().setTurnRifgtLight();
  EXPECT_EQ(Flags(), "---");
  EXPECT_FALSE(RightLit());
  EXPECT_TRUE(Shown(LightButton::Right));
  EXPECT_FALSE(Ticking());
  rig->RunSeconds(1.2);
  EXPECT_FALSE(RightLit()) << "nothing blinks on";
  EXPECT_FALSE(lights().IsBlinking(LightButton::Right));
}

// Either indicator after the other, in both orders: the first one's flag, record flag, lamp and
// blinking all end, and only the second one's remain.
TEST_F(Lights, EachIndicatorAfterTheOtherLeavesOnlyItselfOn) {
  struct Case {
    LightButton first, second;
    const char* flags;
  };
  for (const Case& c : {Case{LightButton::Left, LightButton::Right, "-R-"}, Case{LightButton::Right, LightButton::Left, "L--"}}) {
    SCOPED_TRACE(c.flags);
    auto press = [&](LightButton b) { b == LightButton::Left ? lights().setTurnLeftLight() : lights().setTurnRifgtLight(); };
    press(c.first);
    rig->RunSeconds(0.6);
    press(c.second);
    EXPECT_EQ(Flags(), c.flags);
    EXPECT_EQ(lights().isOnLeft, c.second == LightButton::Left);
    EXPECT_EQ(lights().isOnRight, c.second == LightButton::Right);
    rig->RunSeconds(1.2);
    EXPECT_FALSE(lights().IsBlinking(c.first));
    EXPECT_TRUE(lights().IsBlinking(c.second));
    EXPECT_FALSE(c.first == LightButton::Left ? LeftLit() : RightLit()) << "the first lamp stays dark";
    EXPECT_TRUE(Shown(c.first));
    press(c.second);
    EXPECT_EQ(Flags(), "---");
    rig->RunSeconds(0.6);
  }
}

TEST_F(Lights, LeftThenHazardBlinksBothTogetherAndHazardThenLeftDarkensTheRight) {
  lights().setTurnLeftLight();
  rig->RunSeconds(0.6);
  ASSERT_TRUE(LeftLit());
  lights().setWarnLight();
  EXPECT_EQ(Flags(), "--W");
  EXPECT_TRUE(LeftLit()) << "the left lamp keeps its state";
  EXPECT_TRUE(RightLit()) << "the right lamp takes the same state";
  const std::vector<double> changes = LeftChanges(1.6, true);
  EXPECT_GE(changes.size(), 3u);
  EXPECT_TRUE(Ticking());

  lights().setTurnLeftLight();
  EXPECT_EQ(Flags(), "L--");
  EXPECT_FALSE(RightLit()) << "hazard then left: the right lamp goes dark";
  EXPECT_TRUE(Shown(LightButton::Warn)) << "the hazard button's image is shown";
  EXPECT_GE(LeftChanges(1.2).size(), 2u) << "the left one goes on blinking";
  EXPECT_FALSE(RightLit());
  EXPECT_FALSE(lights().IsBlinking(LightButton::Warn));
}

TEST_F(Lights, ASignalBlinksEveryHalfSecondWithOneRoutine) {
  // On, off and on again before the routine has looked: still one routine, still 0.5 s.
  lights().setTurnLeftLight();
  lights().setTurnLeftLight();
  lights().setTurnLeftLight();
  EXPECT_EQ(Flags(), "L--");
  EXPECT_TRUE(lights().IsBlinking(LightButton::Left));
  const std::vector<double> at = LeftChanges(2.6);
  ASSERT_GE(at.size(), 4u);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.5, 1.5 / 60.0) << i;
  EXPECT_LE(at[0], 0.5 + 1.5 / 60.0) << "the first change comes within one interval";
  // The button image blinks with the lamp, hidden while the lamp is lit.
  EXPECT_EQ(Shown(LightButton::Left), !LeftLit());
}

TEST_F(Lights, EverySignalIsOffWhenTheCarIsPutAwayAndAtLaunch) {
  lights().setWarnLight();
  rig->RunSeconds(0.6);
  ASSERT_TRUE(LeftLit());
  car().StopCarCollider();  // the end of a drive puts the car away
  EXPECT_EQ(Flags(), "---");
  EXPECT_FALSE(lights().isOnWarn);
  EXPECT_FALSE(LeftLit());
  EXPECT_FALSE(RightLit());
  EXPECT_FALSE(Ticking());
  EXPECT_TRUE(Shown(LightButton::Warn));
  rig->RunFrames(2);
  EXPECT_FALSE(lights().IsBlinking(LightButton::Warn));

  rig->Launch({0.0f, 0.02f, 0.0f});
  lights().setTurnRifgtLight();
  rig->RunSeconds(0.6);
  ASSERT_TRUE(RightLit());
  rig->Launch({0.0f, 0.02f, 5.0f});  // a retry launches again
  EXPECT_EQ(Flags(), "---");
  EXPECT_FALSE(lights().isOnRight);
  EXPECT_FALSE(RightLit());
  EXPECT_FALSE(Ticking());
  rig->RunSeconds(1.2);
  EXPECT_FALSE(RightLit());
  // A signal switched on after the launch blinks normally.
  lights().setTurnRifgtLight();
  rig->RunSeconds(0.6);
  EXPECT_TRUE(RightLit());
}

TEST_F(Lights, TheRearLampIsRedForTheBrakePedalAndWhiteForTorque) {
  const engine::Vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
  const engine::Vec4 white{1.0f};
  // The pedal: the drive's command first, then the lamp.
  rig->Brake(true);
  lights().setBrakeLight(true);
  EXPECT_TRUE(model().revresLight->activeSelf());
  EXPECT_EQ(model().revresLight_Left->color, red);
  EXPECT_EQ(model().revresLight_Right->color, red);
  rig->RunFrames(5);
  EXPECT_EQ(model().revresLight_Right->color, red) << "stays red while the pedal is held";
  rig->Brake(false);
  lights().setBrakeLight(false);
  EXPECT_FALSE(model().revresLight->activeSelf());
  // Reversing on the throttle alone: white.
  rig->gears().ChangeGear(Enums::GearCar::R);
  rig->Throttle(1.0f);
  EXPECT_TRUE(model().revresLight->activeSelf());
  EXPECT_EQ(model().revresLight_Left->color, white);
  EXPECT_EQ(model().revresLight_Left->object().GetComponent<engine::MeshRenderer>()->color, white) << "and the glass";
  rig->Throttle(0.0f);
  EXPECT_FALSE(model().revresLight->activeSelf());
}

}  // namespace
}  // namespace vehicletest
