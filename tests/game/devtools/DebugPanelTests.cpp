// The developer panel over the real car: its body shown and hidden by pointer, the saved car
// data cleared, the car put back on its start mark, the torque override kept only in the
// editor car mode, the torque field's refusals, and the 0 to 100 km/h timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputService.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "game/app/UiPath.h"
#include "game/devtools/UIGMPanel.h"
#include "game/exam/CarScore.h"
#include "game/exam/CarStateManager.h"
#include "tests/support/BootedGame.h"
#include "tests/support/FromContent.h"

namespace {

using Gear = Enums::GearCar;
using engine::Vec3;

Data StoredRecord() { return DataFromJson(engine::SaveStore::Load(DataManager::dataKey)); }

class DebugPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig = testsupport::BootedGame(&input);
    testsupport::LoadPanelsFromContent();
  }
  void TearDown() override {
    engine::InputService::Get().SetBackend(nullptr);
    engine::Log::SetSink(nullptr);
    rig.reset();
  }

  UIGMPanel& Open() {
    auto& panel = engine::panels::PanelManager::Get().Open<UIGMPanel>(engine::panels::PanelLevel::PopUp);
    rig->RunFrames(1);
    return panel;
  }
  // A pointer press and release at the centre of the object, as the player's would be.
  void Click(engine::Component& widget) {
    input.Click(UiPath::PressPoint(widget.object(), widget.object().name()));
    rig->RunFrames(3);
  }
  void ShowBody(UIGMPanel& panel) {
    Click(*panel.gmBtn);
    ASSERT_TRUE(panel.GMPanel->object().activeInHierarchy());
  }
  // Types the text into the torque field and presses the apply button.
  void ApplyTorque(UIGMPanel& panel, const std::string& text) {
    panel.CarMaxTorqueInput->SetText(text);
    Click(*panel.CarMaxTorqueBtn);
  }
  bool TipShown(UIGMPanel& panel) {
    return panel.CarMaxTorqueTip->object().activeInHierarchy() && panel.CarMaxTorqueTip->text == UIGMPanel::kTorqueRefused;
  }
  void LaunchOnRoad() {
    rig->Road(2400.0f);
    rig->Launch({0.0f, 0.02f, -1100.0f});
    rig->RunSeconds(0.5);
  }
  float TableTorque() { return rig->model().currentCarItem->MaxMotorTorque; }
  // Full throttle in fifth for a moment, so the drive computes its torque.
  void DriveABit() {
    rig->gears().ChangeGear(Gear::five);
    rig->Throttle(1.0f);
    rig->RunFrames(5);
    rig->Throttle(0.0f);
  }

  std::unique_ptr<vehicletest::DriveRig> rig;
  engine::InputScript input;
};

TEST_F(DebugPanelTest, TheButtonShowsTheBodyItsFreeAreaHidesItAndACommandLeavesItShown) {
  UIGMPanel& panel = Open();
  EXPECT_FALSE(panel.GMPanel->object().activeInHierarchy()) << "the body starts hidden";
  EXPECT_TRUE(panel.gmBtn->object().activeInHierarchy());
  ShowBody(panel);
  // A command inside the body: here the position button before any drive, which does nothing.
  Click(*panel.ResetCarPosBtn);
  EXPECT_TRUE(panel.GMPanel->object().activeInHierarchy()) << "a command leaves the body shown";
  Click(*panel.CarMaxTorqueInput);
  EXPECT_TRUE(panel.GMPanel->object().activeInHierarchy()) << "so does a click into the torque field";
  EXPECT_TRUE(panel.CarMaxTorqueInput->isFocused());
  // The body's title takes no pointer: a click there lands on the body's free area and hides it.
  engine::Object* title = panel.GMPanel->object().FindDeep("Title");
  ASSERT_NE(title, nullptr);
  const engine::Vec2 centre = title->GetComponent<engine::ui::RectTransform>()->WorldRect().center();
  ASSERT_EQ(engine::ui::UiService::Get().Raycast(centre), &panel.GMPanel->object());
  input.Click(engine::Vec2(centre.x, 720.0f - centre.y));
  rig->RunFrames(3);
  EXPECT_FALSE(panel.GMPanel->object().activeInHierarchy()) << "a click on the body's free area hides it";
  Click(*panel.gmBtn);
  EXPECT_TRUE(panel.GMPanel->object().activeInHierarchy());
  Click(*panel.gmBtn);
  EXPECT_FALSE(panel.GMPanel->object().activeInHierarchy()) << "the button hides a shown body";
}

TEST_F(DebugPanelTest, ClearingTheCarDataSavesTheDefaultsAndKeepsTheCarOnScreen) {
  CarData& saved = DataManager::Instance().data->carData;
  saved.currentCarItemId = 1003;
  saved.currentCarWheelItemId = 1002;
  saved.UnlockCarId = {1001, 1003, 1004};
  saved.carItemBodyColorDict[1003] = cfg::Color32Cfg{200, 10, 10, 255};
  DataManager::Instance().SaveData();
  const CarModel* shown = &rig->model();
  const int shownId = shown->currentCarItem->Id;

  UIGMPanel& panel = Open();
  ShowBody(panel);
  Click(*panel.ClearCarDaraBtn);

  EXPECT_EQ(DataManager::Instance().data->carData, CarData{});
  const CarData stored = StoredRecord().carData;
  EXPECT_EQ(stored.currentCarItemId, 1001);
  EXPECT_EQ(stored.currentCarWheelItemId, 1002);
  EXPECT_EQ(stored.UnlockCarId, std::vector<std::int32_t>{1001}) << "only car 1001 stays unlocked";
  EXPECT_TRUE(stored.carItemBodyColorDict.empty());
  EXPECT_EQ(&rig->model(), shown) << "the car on screen is not rebuilt";
  EXPECT_EQ(rig->model().currentCarItem->Id, shownId);
}

TEST_F(DebugPanelTest, ThePositionButtonPutsTheCarBackOnItsStartMarkWithAFreshExam) {
  rig->Ground();
  rig->Launch({5.0f, 0.02f, 7.0f});
  rig->RunSeconds(0.5);
  // Away from the mark, moving, mid-item and with points lost.
  rig->body().Teleport({30.0f, 0.5f, 40.0f}, engine::EulerToQuat({0.0f, 90.0f, 0.0f}));
  rig->body().SetVelocity({0.0f, 0.0f, 4.0f});
  CarStateManager::Instance().SetCarState(Enums::CarState::Testing);
  CarScore::instance().score = 70.0f;

  UIGMPanel& panel = Open();
  ShowBody(panel);
  Click(*panel.ResetCarPosBtn);

  const Vec3 at = rig->car().transform().position();
  EXPECT_NEAR(at.x, 5.0f, 0.05f);
  EXPECT_NEAR(at.z, 7.0f, 0.05f);
  EXPECT_LT(rig->Speed(), 0.1f);
  EXPECT_EQ(CarStateManager::Instance().carState(), Enums::CarState::Idle);
  EXPECT_EQ(CarScore::instance().score, 100.0f);
}

TEST_F(DebugPanelTest, AHandSetTorqueLastsOnlyWithTheEditorCarModeOn) {
  LaunchOnRoad();
  const float table = TableTorque();
  ASSERT_NE(table, 2500.0f);
  UIGMPanel& panel = Open();
  ShowBody(panel);
  EXPECT_FALSE(panel.isEditorCarModeToggle->isOn()) << "the toggle shows the model's mode at creation";

  // Off: the next torque computation puts the table's value back.
  ApplyTorque(panel, "2500");
  EXPECT_EQ(rig->model().MaxMotorTorque, 2500.0f);
  DriveABit();
  EXPECT_EQ(rig->model().MaxMotorTorque, table) << "the override is not kept without the editor car mode";

  // On: the hand-set torque stays through the drive.
  Click(*panel.isEditorCarModeToggle);
  EXPECT_TRUE(rig->model().isEditorCarMode);
  ApplyTorque(panel, "2500");
  DriveABit();
  EXPECT_EQ(rig->model().MaxMotorTorque, 2500.0f) << "the override is kept in the editor car mode";

  // Off again: the table's torque returns at the next throttle.
  Click(*panel.isEditorCarModeToggle);
  EXPECT_FALSE(rig->model().isEditorCarMode);
  DriveABit();
  EXPECT_EQ(rig->model().MaxMotorTorque, table);
}

TEST_F(DebugPanelTest, TheEditorToggleStartsFromTheModelsModeWithoutChangingIt) {
  rig->model().isEditorCarMode = true;
  UIGMPanel& panel = Open();
  EXPECT_TRUE(panel.isEditorCarModeToggle->isOn());
  EXPECT_TRUE(rig->model().isEditorCarMode);
  EXPECT_FALSE(panel.isTestCarSpeedToggle->isOn());
}

TEST_F(DebugPanelTest, TheTorqueFieldTakesFiniteDecimalNumbersOnly) {
  UIGMPanel& panel = Open();
  ShowBody(panel);
  struct Case {
    const char* text;
    float torque;
  };
  // Accepted: blanks around, a thousands separator, a sign, a decimal point and an exponent.
  for (const Case& c : std::vector<Case>{{"  2500 ", 2500.0f}, {"1,500", 1500.0f}, {"-3.5e2", -350.0f},
                                         {"+.5", 0.5f}, {"1,234,567.25", 1234567.25f}, {"1e-999", 0.0f}}) {
    SCOPED_TRACE(c.text);
    rig->model().MaxMotorTorque = 7.0f;
    ApplyTorque(panel, c.text);
    EXPECT_EQ(rig->model().MaxMotorTorque, c.torque);
    EXPECT_FALSE(panel.CarMaxTorqueTip->object().activeInHierarchy());
  }
  // Refused: the torque stays and the field says why.
  for (const char* text : {"", "   ", "abc", "12abc", "nan", "NaN", "inf", "-Infinity", "1e999", "1e39", "0x10",
                           "1,,000", ",500", "1.5,0", "1e", "+", "2 500"}) {
    SCOPED_TRACE(text);
    rig->model().MaxMotorTorque = 1800.0f;
    ApplyTorque(panel, text);
    EXPECT_EQ(rig->model().MaxMotorTorque, 1800.0f);
    EXPECT_TRUE(TipShown(panel));
  }
  // Typed by the player: the field takes the keys and the button applies them.
  panel.CarMaxTorqueInput->SetText("");
  Click(*panel.CarMaxTorqueInput);
  input.TypeText("2000");
  rig->RunFrames(2);
  Click(*panel.CarMaxTorqueBtn);
  EXPECT_EQ(rig->model().MaxMotorTorque, 2000.0f);
  EXPECT_FALSE(panel.CarMaxTorqueTip->object().activeInHierarchy()) << "a good number clears the refusal";
}

TEST_F(DebugPanelTest, TheSpeedTimerStartsStandingAndSwitchesItselfOffAt100Kmh) {
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  LaunchOnRoad();
  rig->gears().ChangeGear(Gear::five);
  rig->Throttle(1.0f);
  rig->RunSeconds(2.0);
  ASSERT_GT(rig->Speed(), 1.0f);
  rig->Throttle(0.0f);
  rig->car().speedTime = 9.0f;

  UIGMPanel& panel = Open();
  ShowBody(panel);
  Click(*panel.isTestCarSpeedToggle);
  EXPECT_TRUE(rig->car().isTestSpeedStart);
  // The click stopped the car where it was and the timer starts from nothing.
  EXPECT_LT(rig->Speed(), 0.5f);
  EXPECT_LT(rig->car().speedTime, 0.1f);

  // A bigger torque in the editor car mode gets there sooner; the timer does not care.
  rig->model().isEditorCarMode = true;
  rig->model().MaxMotorTorque = 3.0f * TableTorque();
  rig->Throttle(1.0f);
  ASSERT_TRUE(rig->RunUntil([&] { return !rig->car().isTestSpeedStart; }, 120.0)) << "never reached 100 km/h";
  const float timed = rig->car().speedTime;
  EXPECT_GE(rig->car().currentSpeed, 100.0f);
  EXPECT_GT(timed, 1.0f);
  const std::string done = "<color=green>冲刺100米耗时：</color>" + std::to_string(std::lround(timed));
  EXPECT_NE(std::find(lines.begin(), lines.end(), done), lines.end()) << "the run's time is logged";
  EXPECT_TRUE(panel.isTestCarSpeedToggle->isOn()) << "the timer does not reset the toggle";
  rig->RunFrames(10);
  EXPECT_EQ(rig->car().speedTime, timed) << "the timer has stopped";

  // Switching it off stops the car too, and the timer stays off.
  Click(*panel.isTestCarSpeedToggle);
  EXPECT_FALSE(rig->car().isTestSpeedStart);
  EXPECT_EQ(rig->car().speedTime, 0.0f);
}

}  // namespace
