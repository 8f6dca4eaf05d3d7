// Every piece of the game's process-wide state that one test can leave behind is back as a fresh
// process has it after the test support's reset, with nothing listed by hand.
#include <gtest/gtest.h>

#include "game/assets/GameQueryServices.h"
#include "game/core/LocalizationMgr.h"
#include "game/exam/CarPos.h"
#include "game/flow/AsyncLoadScen.h"
#include "game/flow/Main.h"
#include "game/flow/SceneCommandGate.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/cameras/DragRotateCamera.h"
#include "game/vehicle/controls/UIGear.h"
#include "game/vehicle/controls/UISteeringWheel.h"
#include "tests/support/GameStatics.h"

namespace {

// Works in three parts: give the statics values a fresh process does not have, reset once, then
// compare with the fresh values. A static added here needs a line in both halves, because one that
// was not changed first would pass even if the reset missed it.
TEST(GameStatics, OneResetPutsEveryStaticBack) {
  Main::isInit = true;
  Main::bootError = "left over";
  Main::bootDone = true;
  // An empty lambda is enough to make the callback count as set; a std::function tests as false
  // only when it holds nothing, which is what the check after the reset relies on.
  Main::onBootFailed = [](const std::string&) {};
  LocalizationMgr::currentLanguageName = LanguageName::c_english;
  GameQueryServices::CompareFileCRC = true;
  CarPos::setPosAction = [] {};
  CarPos::projectCount = 3;
  AsyncLoadScen::CarCurrentSubject = Enums::CarCurrentSubject::SubjectTwo;
  // Entering must succeed, or the gate would be free from the start and the later check on
  // Running() would prove nothing.
  ASSERT_TRUE(SceneCommandGate::TryEnter("test"));
  UISteeringWheel::wheelRotateY_1 = 90.0f;
  UISteeringWheel::wheelRotateY_2 = -90.0f;
  UIGear::isjiaDang = UIGear::isjianDang = true;
  DragRotateCamera::action = [](bool) {};
  DragRotateCamera::dragScreenAction = [](float) {};
  AllUIControlManager::Instance().isBrake = AllUIControlManager::Instance().isTurnLeft = true;

  testsupport::ResetGameStatics();

  EXPECT_FALSE(Main::isInit);
  EXPECT_EQ(Main::bootError, "");
  EXPECT_FALSE(Main::bootDone);
  EXPECT_FALSE(Main::onBootFailed);
  EXPECT_EQ(LocalizationMgr::currentLanguageName, LanguageName::c_chs);
  EXPECT_FALSE(GameQueryServices::CompareFileCRC);
  EXPECT_FALSE(CarPos::setPosAction);
  EXPECT_EQ(CarPos::projectCount, 0);
  EXPECT_EQ(AsyncLoadScen::CarCurrentSubject, Enums::CarCurrentSubject::None);
  EXPECT_FALSE(SceneCommandGate::Running());
  EXPECT_EQ(UISteeringWheel::wheelRotateY_1, 0.0f);
  EXPECT_EQ(UISteeringWheel::wheelRotateY_2, 0.0f);
  EXPECT_FALSE(UIGear::isjiaDang);
  EXPECT_FALSE(UIGear::isjianDang);
  EXPECT_FALSE(DragRotateCamera::action);
  EXPECT_FALSE(DragRotateCamera::dragScreenAction);
  // The instance is asked for again instead of being kept from before the reset, so the check
  // reads whichever object is current then.
  EXPECT_FALSE(AllUIControlManager::Instance().isBrake);
  EXPECT_FALSE(AllUIControlManager::Instance().isTurnLeft);
}

}  // namespace
