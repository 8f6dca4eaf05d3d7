// The container answers every request for the ad interface with the one registered model.
#include <gtest/gtest.h>

#include <string>

#include "game/ads/ADModel.h"
#include "game/core/GameArchitecture.h"
#include "../../support/GameStatics.h"

TEST(AdRegistration, AdModelIsTheSecondModelAndAnswersUnderItsInterface) {
  testsupport::ResetGameStatics();
  auto& arch = GameArchitecture::Interface();
  const auto& order = arch.registrationOrder();
  ASSERT_GE(order.size(), 2u);
  EXPECT_NE(order[0].find("ConfigModel"), std::string::npos);
  EXPECT_NE(order[1].find("ADModel"), std::string::npos);
  ADModel& a = arch.GetModel<ADModel>();
  EXPECT_EQ(&a, &GameArchitecture::Interface().GetModel<ADModel>());
  GameArchitecture::ResetForTests();
}
