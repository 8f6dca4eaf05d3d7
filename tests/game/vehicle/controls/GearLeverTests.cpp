// The gear lever: which clicks reach the gear box in each mode, where the knob goes, and the
// up and down flags the road test's gear item polls.
#include <string>
#include <vector>

#include "game/core/CarSubject.h"
#include "game/screens/RegisterScreenComponents.h"
#include "game/screens/UITip.h"
#include "game/vehicle/CarGearManager.h"
#include "tests/game/vehicle/controls/VehicleTestFixture.h"
#include "tests/support/FromContent.h"

using Gear = Enums::GearCar;
using Mode = Enums::CarCurrentSubject;
using vehicletest::VehicleTest;

namespace {

class GearLeverTest : public VehicleTest {
 protected:
  GearLeverTest() {
    car = &MakeCar();
    box = &CarGearManager::Instance();
    RegisterScreenComponents();
    testsupport::PlaceFromContent("boot/UITip.json");
  }
  void WaitForIdleBanner() {
    for (int i = 0; i < 600 && !Tips().empty(); ++i) Frame();
    ASSERT_TRUE(Tips().empty());
  }
  // What the tip banner shows and has waiting.
  std::vector<std::string> Tips() const {
    std::vector<std::string> all;
    if (UITip* tip = UITip::instance.Get()) {
      if (tip->isShowing) all.push_back(tip->showContent->text);
      all.insert(all.end(), tip->allNeedShowTxt.begin(), tip->allNeedShowTxt.end());
    }
    return all;
  }

  // A new game screen's lever, started in `mode`: the upper row one, three, five; the lower row
  // two, four, R.
  UIGear& MakeLever(Mode mode) {
    CarSubject::Instance().setCurrenSubject(mode);
    std::string buttons;
    const char* names[] = {"one", "three", "five", "two", "four", "R"};
    for (int i = 0; i < 6; ++i) {
      const int x = -120 + 120 * (i % 3);
      const int y = i < 3 ? 60 : -60;
      buttons += std::string(R"({"name": ")") + names[i] + R"(", "components": [{"type": "RectTransform",
          "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [80, 80]},
          {"type": "Image"}, {"type": "Button"}]},)";
    }
    engine::Object& canvas = Place(std::string(R"({"name": "Canvas", )") + vehicletest::kPixelCanvas + R"(,
      "children": [{"name": "Gear", "components": [{"type": "RectTransform", "sizeDelta": [400, 300]},
          {"type": "UIGear", "gearRocker": {"ref": "Gear/Knob"},
           "btns": [{"ref": "Gear/one"}, {"ref": "Gear/two"}, {"ref": "Gear/three"}, {"ref": "Gear/four"},
                    {"ref": "Gear/five"}, {"ref": "Gear/R"}]}],
        "children": [)" + buttons + R"({"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]},
            {"type": "Image", "raycastTarget": false}]}]}]})");
    Frame();
    lever = canvas.FindDeep("Gear")->GetComponent<UIGear>();
    return *lever;
  }

  engine::ui::Button& Button(const std::string& name) { return *lever->object().FindDeep(name)->GetComponent<engine::ui::Button>(); }
  void Click(const std::string& name) { Button(name).Click(); }
  engine::Vec3 KnobLocal() const { return lever->gearRocker->transform().localPosition(); }
  engine::Vec3 LocalOf(const std::string& name) { return Button(name).transform().localPosition(); }

  CarControler* car = nullptr;
  CarGearManager* box = nullptr;
  UIGear* lever = nullptr;
};

// A change records whether the gear value went up or down (R 1, one 10 ... five 120); the
// flags stay set until cleared.
TEST_F(GearLeverTest, ClicksRaiseOrLowerTheGearValue) {
  MakeLever(Mode::SubjectThree);
  struct Case {
    const char* from;
    const char* to;
    bool up, down;
  };
  const Case cases[] = {{"one", "two", true, false},  {"two", "one", false, true},   {"one", "one", false, false},
                        {"one", "R", false, true},    {"R", "one", true, false},     {"five", "four", false, true},
                        {"three", "five", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    Click(c.from);
    UIGear::setIsJiaORJian();
    Click(c.to);
    EXPECT_EQ(UIGear::isjiaDang, c.up);
    EXPECT_EQ(UIGear::isjianDang, c.down);
    EXPECT_EQ(box->currentGear, *UIGear::GearFromName(c.to));
    EXPECT_EQ(lever->currentGear, *UIGear::GearFromName(c.to));
  }
  // Both flags stay up until someone clears them.
  UIGear::setIsJiaORJian();
  Click("two");    // five -> two: down
  Click("three");  // two -> three: up
  EXPECT_TRUE(UIGear::isjiaDang);
  EXPECT_TRUE(UIGear::isjianDang);
}

// A new lever compares its first click with 0, so even "one" counts as up; once the gear box
// has reset to one, the lever's gear is one too and "one" changes nothing.
TEST_F(GearLeverTest, TheLeversGearResetsWithTheGearBox) {
  MakeLever(Mode::SubjectThree);
  Click("one");
  EXPECT_TRUE(UIGear::isjiaDang) << "the first click of a new lever compares with 0";

  Click("three");
  box->InitGear();         // the launch's reset...
  lever->InitGearShow();   // ...as the gear box shows it on the game screen's lever
  EXPECT_EQ(box->currentGear, Gear::one);
  EXPECT_EQ(lever->currentGear, Gear::one);
  EXPECT_EQ(lever->gearRocker->transform().position(), Button("one").transform().position());
  UIGear::setIsJiaORJian();
  Click("one");
  EXPECT_FALSE(UIGear::isjiaDang);
  EXPECT_FALSE(UIGear::isjianDang);
  Click("R");
  EXPECT_TRUE(UIGear::isjianDang) << "from one, not from the three shown before the reset";
}

TEST_F(GearLeverTest, KnobGoesToTheChosenButton) {
  MakeLever(Mode::SubjectThree);
  Frame();
  EXPECT_EQ(lever->gearRocker->transform().position(), Button("one").transform().position()) << "starts on one";
  for (const char* name : {"three", "five", "one"}) {
    Click(name);
    EXPECT_EQ(KnobLocal(), LocalOf(name)) << name;
  }
  for (const char* name : {"two", "four", "R"}) {
    Click(name);
    const engine::Vec3 b = LocalOf(name);
    EXPECT_EQ(KnobLocal(), engine::Vec3(b.x, b.y, 0.0f)) << name;
  }
}

TEST_F(GearLeverTest, ReverseIsRefusedWhileRolling) {
  MakeLever(Mode::SubjectThree);
  Click("two");
  UIGear::setIsJiaORJian();
  const engine::Vec3 knob = KnobLocal();
  car->rigidbodyCar->SetVelocity({0.0f, 0.0f, 0.1f});
  Click("R");
  EXPECT_EQ(box->currentGear, Gear::two);
  EXPECT_EQ(lever->currentGear, Gear::two);
  EXPECT_EQ(KnobLocal(), knob);
  EXPECT_FALSE(UIGear::isjianDang);
  EXPECT_TRUE(Tips().empty()) << "refused without a word";

  car->rigidbodyCar->SetVelocity({0.0f, 0.0f, 0.09f});
  Click("R");
  EXPECT_EQ(box->currentGear, Gear::R);
  EXPECT_TRUE(UIGear::isjianDang);
}

TEST_F(GearLeverTest, ClosedGroundOffersOnlyOneAndReverse) {
  MakeLever(Mode::SubjectTwo);
  Click("R");
  EXPECT_EQ(box->currentGear, Gear::R);
  for (const char* name : {"two", "three", "four", "five"}) {
    SCOPED_TRACE(name);
    WaitForIdleBanner();
    UIGear::setIsJiaORJian();
    Click(name);
    EXPECT_EQ(Tips(), std::vector<std::string>{"此科目不能换该挡！"}) << "on the tip banner";
    EXPECT_EQ(box->currentGear, Gear::R);
    EXPECT_EQ(lever->currentGear, Gear::R);
    EXPECT_FALSE(UIGear::isjiaDang);
  }
  Click("one");
  EXPECT_EQ(box->currentGear, Gear::one);
}

TEST_F(GearLeverTest, FreeDrivingLocksTheLever) {
  MakeLever(Mode::SaiDao);
  const engine::Vec3 knob = KnobLocal();
  for (const char* name : {"one", "two", "three", "four", "five", "R"}) {
    Click(name);
    EXPECT_EQ(box->currentGear, Gear::one) << name;
  }
  EXPECT_EQ(KnobLocal(), knob);
  EXPECT_FALSE(UIGear::isjiaDang);
  EXPECT_FALSE(UIGear::isjianDang);
  EXPECT_TRUE(Tips().empty());
}

TEST_F(GearLeverTest, ALeverOffTheGameScreenIsNotResetByTheGearBox) {
  MakeLever(Mode::SubjectThree);
  Click("three");
  app->Destroy(lever->object());
  Frame();
  box->InitGear();  // no game screen: nothing to show, nothing breaks
  EXPECT_EQ(box->currentGear, Gear::one);
}

}  // namespace
