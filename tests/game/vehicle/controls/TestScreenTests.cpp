// The controls' test screen document: every widget is wired and works through the pointer and
// the keys on a screen whose canvas is scaled.
#include "game/core/CarSubject.h"
#include "engine/ui/RectTransform.h"
#include "game/vehicle/CarGearManager.h"
#include "game/vehicle/controls/UIThrottle.h"
#include "tests/game/vehicle/controls/VehicleTestFixture.h"
#include "tests/support/FromContent.h"

using engine::Vec2;
using vehicletest::VehicleTest;

namespace {

class TestScreenTest : public VehicleTest {
 protected:
  TestScreenTest() {
    // A screen of another size than the layout's reference, so canvas units are not pixels.
    engine::ui::UiService::Get().SetScreenSize(Vec2(1600.0f, 900.0f));
    car = &MakeCar();
    MakeModel();
    CarSubject::Instance().setCurrenSubject(Enums::CarCurrentSubject::SubjectThree);
    screen = &testsupport::PlaceFromContent("panels/VehicleControlsTest.json");
    Frame();
  }
  // The centre of a widget on screen (pixels, y up) and the same in the script's y-down pixels.
  Vec2 CentreOf(const std::string& name) {
    return screen->FindDeep(name)->GetComponent<engine::ui::RectTransform>()->WorldRect().center();
  }
  Vec2 ScriptPixels(Vec2 screenPixels) const { return {screenPixels.x, 900.0f - screenPixels.y}; }
  void Press(Vec2 at) {
    script.MovePointer(0, ScriptPixels(at));
    Frame();
    script.PointerDown(0, ScriptPixels(at));
    Frame();
  }
  void Release(Vec2 at) {
    script.PointerUp(0, ScriptPixels(at));
    Frame();
  }

  CarControler* car = nullptr;
  engine::Object* screen = nullptr;
};

TEST_F(TestScreenTest, EveryWidgetIsWired) {
  // Throttle: a press at the bar's middle is half throttle, held.
  const Vec2 bar = CentreOf("Throttle");
  Press(bar);
  EXPECT_TRUE(car->throttleHeld());
  EXPECT_NEAR(car->currentThrottleRatio, 0.5f, 0.01f);
  Release(bar);
  EXPECT_FALSE(car->throttleHeld());

  // Brake pedal and hand brake.
  Press(CentreOf("Brake"));
  EXPECT_TRUE(car->brakeHeld());
  Release(CentreOf("Brake"));
  EXPECT_FALSE(car->brakeHeld());
  Press(CentreOf("HandBrake"));
  EXPECT_TRUE(AllUIControlManager::Instance().isHandBrake);
  Release(CentreOf("HandBrake"));

  // Gear lever: a click on "two" reaches the gear box.
  Press(CentreOf("two"));
  Release(CentreOf("two"));
  EXPECT_EQ(CarGearManager::Instance().currentGear, Enums::GearCar::two);

  // Steering wheel: a quarter turn clockwise from the top.
  const Vec2 hub = CentreOf("SteeringWheel");
  auto* wheel = screen->FindDeep("SteeringWheel")->GetComponent<UISteeringWheel>();
  Press(hub + Vec2(0.0f, 100.0f));
  for (int a = 15; a <= 90; a += 15) {
    const float r = glm::radians(static_cast<float>(a));
    script.MovePointer(0, ScriptPixels(hub + Vec2(std::sin(r), std::cos(r)) * 100.0f));
    Frame();
  }
  EXPECT_NEAR(wheel->totalAngle, 90.0f, 0.5f);
  EXPECT_GT(car->wheel_2->steerAngle, car->wheel_1->steerAngle) << "turning right, the right wheel is inside";
  Release(hub + Vec2(100.0f, 0.0f));

  // Keys.
  script.PressKey(engine::Key::Space);
  Frame();
  EXPECT_TRUE(AllUIControlManager::Instance().isBrake);
  script.ReleaseKey(engine::Key::Space);
  script.PressKey(engine::Key::W);
  Frame(2);
  EXPECT_TRUE(car->throttleHeld());
  EXPECT_FLOAT_EQ(car->currentThrottleRatio, 1.0f);
}

}  // namespace
