// The throttle bar, the brake pedal and the hand brake: the pedal commands the drive receives,
// the throttle ratio, the brake lamp and the shared control flags, from pointers and keys.
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "game/vehicle/CarLightManager.h"
#include "game/vehicle/controls/UIBrake.h"
#include "game/vehicle/controls/UIThrottle.h"
#include "tests/game/vehicle/controls/VehicleTestFixture.h"

using engine::Vec2;
using vehicletest::VehicleTest;

namespace {

class PedalTest : public VehicleTest {
 protected:
  PedalTest() {
    // Two screen pixels per canvas unit, so units and pixels differ. The bar stands 20 units
    // in from the lower-right corner, 40 x 100 units: on screen x 1160..1240, y 40..240.
    engine::Object& canvas = Place(R"({"name": "Canvas", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": 2}],
      "children": [
        {"name": "Throttle",
         "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                         "anchoredPosition": [-20, 20], "sizeDelta": [40, 100]},
                        {"type": "Image"}, {"type": "Button"},
                        {"type": "UIThrottle", "throttleBtn": {"ref": "Throttle"}, "motorqueLine": {"ref": "Throttle/Line"}}],
         "children": [{"name": "Line", "components": [{"type": "RectTransform"},
                        {"type": "Image", "raycastTarget": false, "fillMethod": "Vertical"}]}]},
        {"name": "Brake",
         "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                         "anchoredPosition": [20, 20], "sizeDelta": [60, 60]},
                        {"type": "Image"}, {"type": "Button"}, {"type": "UIBrake", "uiBrake": {"ref": "Brake"}}]},
        {"name": "HandBrake",
         "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                         "anchoredPosition": [100, 20], "sizeDelta": [60, 60]},
                        {"type": "Image"}, {"type": "UIHandBrake"}]}]})");
    throttle = canvas.FindDeep("Throttle")->GetComponent<UIThrottle>();
    line = canvas.FindDeep("Line")->GetComponent<engine::ui::Image>();
    car = &MakeCar();
    lights = &CarLightManager::Instance();
    Frame();
  }

  UIThrottle* throttle = nullptr;
  engine::ui::Image* line = nullptr;
  CarControler* car = nullptr;
  CarLightManager* lights = nullptr;
  AllUIControlManager& controls = AllUIControlManager::Instance();
};

constexpr Vec2 kBrake{80.0f, 100.0f};
constexpr Vec2 kHandBrake{240.0f, 100.0f};
Vec2 OnBar(float y) { return {1200.0f, y}; }

// The ratio is the pointer's height over the bar's bottom edge, divided by the bar's height,
// both in screen pixels, whatever the canvas scale; outside the bar it goes on unclamped.
TEST_F(PedalTest, ThrottleRatioIsMeasuredInScreenPixels) {
  struct Case {
    float y;
    float ratio;
  };
  for (const Case c : {Case{40.0f, 0.0f}, Case{140.0f, 0.5f}, Case{190.0f, 0.75f}, Case{240.0f, 1.0f}}) {
    SCOPED_TRACE(c.y);
    EXPECT_FLOAT_EQ(throttle->ThrottleRatioAt(OnBar(c.y)), c.ratio);
  }
  EXPECT_FLOAT_EQ(throttle->ThrottleRatioAt(OnBar(290.0f)), 1.25f);
  EXPECT_FLOAT_EQ(throttle->ThrottleRatioAt(OnBar(20.0f)), -0.1f);
}

TEST_F(PedalTest, HeldThrottleDrivesAtThePointersRatio) {
  Press(OnBar(140.0f));
  EXPECT_TRUE(controls.isThrottle);
  EXPECT_FLOAT_EQ(car->currentThrottleRatio, 0.5f);
  EXPECT_FLOAT_EQ(line->fillAmount, 0.5f);
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::GoFoward);

  // Dragged above the bar: the car gets the ratio as it is, the gauge shows it full.
  Move(0, OnBar(290.0f));
  Frame();
  EXPECT_FLOAT_EQ(car->currentThrottleRatio, 1.25f);
  EXPECT_FLOAT_EQ(line->fillAmount, 1.0f);

  // Held means told every frame, not once.
  car->SetCarMoveController(CarMoveState::Idle);
  Frame();
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::GoFoward);

  Up(0, OnBar(290.0f));
  Frame();
  EXPECT_FALSE(controls.isThrottle);
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::Idle);
  EXPECT_FLOAT_EQ(car->currentThrottleRatio, 0.0f);
  EXPECT_FLOAT_EQ(line->fillAmount, 0.0f);
  Frame();
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::Idle);
}

TEST_F(PedalTest, KeyWIsAFullThrottleAndKeySAHeldBrake) {
  script.PressKey(engine::Key::W);
  Frame();
  EXPECT_TRUE(controls.isThrottle);
  EXPECT_FLOAT_EQ(car->currentThrottleRatio, 1.0f);
  Frame();  // GoFoward from the frame after the press on
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::GoFoward);
  script.ReleaseKey(engine::Key::W);
  Frame();
  EXPECT_FALSE(controls.isThrottle);
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::Idle);
  EXPECT_FLOAT_EQ(car->currentThrottleRatio, 0.0f);

  // S works the brake pedal: held from its press to its release.
  script.PressKey(engine::Key::S);
  Frame();
  EXPECT_TRUE(car->brakeHeld());
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::Brake_BackOff);
  Frame(3);
  EXPECT_TRUE(car->brakeHeld());
  script.ReleaseKey(engine::Key::S);
  Frame();
  EXPECT_FALSE(car->brakeHeld());
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::Idle);
}

// The brake pedal and Space act once per press and once per release; the flag follows.
TEST_F(PedalTest, BrakePedalAndSpaceActOnPressAndRelease) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Space" : "pedal");
    if (byKey) {
      script.PressKey(engine::Key::Space);
      Frame();
    } else {
      Press(kBrake);
    }
    EXPECT_EQ(car->nowCarMoveState, CarMoveState::Brake_BackOff);
    EXPECT_TRUE(controls.isBrake);
    car->SetCarMoveController(CarMoveState::Idle);
    Frame();
    EXPECT_EQ(car->nowCarMoveState, CarMoveState::Idle) << "the pedal sends its command once per press";
    if (byKey) script.ReleaseKey(engine::Key::Space);
    else Up(0, kBrake);
    Frame();
    EXPECT_EQ(car->nowCarMoveState, CarMoveState::Idle);
    EXPECT_FALSE(controls.isBrake);
    // Released, the pedal sends nothing more: a brake held by someone else stays held.
    car->SetCarMoveController(CarMoveState::Brake_BackOff);
    Frame();
    EXPECT_EQ(car->nowCarMoveState, CarMoveState::Brake_BackOff);
    car->SetCarMoveController(CarMoveState::Idle);
  }
}

// Brake and throttle are separate pedals: the brake wins while both are held, and letting one
// go leaves the other held.
TEST_F(PedalTest, BrakeAndThrottleAreHeldApart) {
  Press(kBrake);
  script.PressKey(engine::Key::W);
  Frame(2);
  EXPECT_TRUE(car->throttleHeld());
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::Brake_BackOff) << "the held brake wins over the throttle";
  Up(0, kBrake);
  Frame();
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::GoFoward) << "the throttle drives again once the brake is let go";

  Press(kBrake);
  script.ReleaseKey(engine::Key::W);
  Frame();
  EXPECT_FALSE(car->throttleHeld());
  EXPECT_TRUE(car->brakeHeld()) << "letting the throttle go must not let the brake go";
  EXPECT_TRUE(controls.isBrake);
}

// The pedal, Space and S are three brakes held apart: the brake holds while any of them does, and
// the pedal's lamp and flag while the pedal or Space does.
TEST_F(PedalTest, EachBrakeIsHeldApart) {
  engine::Object& lamp = car->object().AdoptChild(std::make_unique<engine::Object>("revresLight"));
  lamp.SetActive(false);
  lights->revresLight.Reset(&lamp);
  struct Source {
    const char* name;
    std::function<void(bool)> hold;
    bool lightsTheLamp;
  };
  const Source sources[] = {
      {"pedal", [&](bool down) { if (down) Press(kBrake); else { Up(0, kBrake); Frame(); } }, true},
      {"Space", [&](bool down) { if (down) script.PressKey(engine::Key::Space); else script.ReleaseKey(engine::Key::Space); Frame(); }, true},
      {"S", [&](bool down) { if (down) script.PressKey(engine::Key::S); else script.ReleaseKey(engine::Key::S); Frame(); }, false},
  };
  for (const Source& kept : sources)
    for (const Source& let : sources) {
      if (&kept == &let) continue;
      SCOPED_TRACE(std::string(kept.name) + " kept, " + let.name + " let go");
      kept.hold(true);
      let.hold(true);
      let.hold(false);
      EXPECT_TRUE(car->brakeHeld());
      EXPECT_EQ(car->nowCarMoveState, CarMoveState::Brake_BackOff);
      EXPECT_EQ(controls.isBrake, kept.lightsTheLamp);
      EXPECT_EQ(lamp.activeInHierarchy(), kept.lightsTheLamp);
      Frame(2);
      EXPECT_TRUE(car->brakeHeld());
      kept.hold(false);
      EXPECT_FALSE(car->brakeHeld());
      EXPECT_FALSE(controls.isBrake);
      EXPECT_FALSE(lamp.activeInHierarchy());
    }
}

TEST_F(PedalTest, BrakeLampFollowsThePedal) {
  engine::Object& lamp = car->object().AdoptChild(std::make_unique<engine::Object>("revresLight"));
  lamp.SetActive(false);
  lights->revresLight.Reset(&lamp);
  Press(kBrake);
  EXPECT_TRUE(lamp.activeInHierarchy());
  Up(0, kBrake);
  Frame();
  EXPECT_FALSE(lamp.activeInHierarchy());
}

TEST_F(PedalTest, HandBrakeOnlySetsItsFlag) {
  Press(kHandBrake);
  EXPECT_TRUE(controls.isHandBrake);
  EXPECT_EQ(car->nowCarMoveState, CarMoveState::None);
  Up(0, kHandBrake);
  Frame();
  EXPECT_FALSE(controls.isHandBrake);
}

}  // namespace
