// The real car's launch with the real camera rig: the rig goes to the model's third-person
// mount and the player camera becomes the orbit camera that follows the car.
#include <gtest/gtest.h>

#include "game/app/GameRunner.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "tests/game/vehicle/DriveRig.h"
#include "tests/support/FromContent.h"
#include "tests/support/TestFolders.h"

namespace {

TEST(LaunchCamera, TheLaunchPutsTheRigOnTheModelsMountAndTheOrbitCameraOnTheCar) {
  vehicletest::DriveRig rig(testsupport::ScratchFolder(), testsupport::BuiltDataFolder());
  GameRunner::RegisterComponents();
  rig.Boot();
  GameCamera& cameras = *testsupport::PlaceFromContent("templates/GameCamera.json").GetComponent<GameCamera>();
  ASSERT_EQ(GameCamera::InstanceNotAutoCreate(), &cameras);
  rig.Ground();

  const engine::Quat facing = engine::EulerToQuat({0.0f, 90.0f, 0.0f});
  rig.Launch({10.0f, 0.02f, -5.0f}, facing);

  const engine::Transform& mount = rig.model().secendPos->transform();
  EXPECT_NEAR(glm::length(cameras.transform().position() - mount.position()), 0.0f, 0.05f)
      << "the rig stands where the model's third-person mount is";
  EXPECT_NEAR(std::fabs(glm::dot(cameras.transform().rotation(), mount.rotation())), 1.0f, 1e-3f);
  ASSERT_TRUE(cameras.playerOrbitCamera_Third);
  EXPECT_EQ(cameras.playerOrbitCamera_Third->follow.Get(), &rig.car().object());
  EXPECT_EQ(cameras.playerOrbitCamera_Third->lookAt.Get(), rig.car().lookatPOS.Get());
  EXPECT_EQ(cameras.currentPlayerCameraType, PlayerCameraType::Third);
}

}  // namespace
