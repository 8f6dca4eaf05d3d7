// The free-look test camera: unlike the orbit camera it is built on, it ignores a forced
// placement and takes nothing over from the camera it replaces.
#include <gtest/gtest.h>

#include "engine/camera/OrbitCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/CameraComponent.h"
#include "game/devtools/TestCamera.h"
#include "TestSceneFixture.h"

using engine::Vec3;

TEST_F(TestSceneTest, TheTestCameraIgnoresForcedPlacementAndInheritsNothing) {
  LoadTestScene("TestCamera");
  Frames(2);
  TestCamera& test = Find<TestCamera>("TestCamera");
  EXPECT_FLOAT_EQ(test.m_XAxis.Value, 35.0f);
  // An orbit camera with the same settings, for comparison.
  engine::Object& orbitObject = app->CreateObject("Orbit");
  auto& orbit = orbitObject.AddComponent<engine::OrbitCamera>();
  orbit.follow = test.follow;
  orbit.m_XAxis.Value = 35.0f;
  orbit.SetBindingMode(engine::BindingMode::WorldSpace);
  Frames(2);

  const Vec3 behind(0.0f, 2.0f, -7.0f);  // straight behind the target: heading 0
  const engine::Quat anyRotation = engine::EulerToQuat(Vec3(10.0f, 0.0f, 0.0f));
  orbit.ForceCameraPosition(behind, anyRotation);
  test.ForceCameraPosition(behind, anyRotation);
  EXPECT_NEAR(orbit.m_XAxis.Value, 0.0f, 0.5f) << "the orbit camera takes the heading that puts it there";
  EXPECT_FLOAT_EQ(test.m_XAxis.Value, 35.0f);

  // Becoming live in place of a camera somewhere else, asked to inherit its position.
  engine::Object& fromObject = app->CreateObject("From");
  fromObject.transform().SetPosition(Vec3(6.0f, 3.0f, 0.0f));
  auto& from = fromObject.AddComponent<engine::VirtualCamera>();
  Frames(1);
  test.inheritPosition = true;
  orbit.inheritPosition = true;
  orbit.m_XAxis.Value = 35.0f;
  orbit.OnTransitionFromCamera(&from, engine::kUp, 0.02f);
  test.OnTransitionFromCamera(&from, engine::kUp, 0.02f);
  EXPECT_GT(std::abs(orbit.m_XAxis.Value - 35.0f), 1.0f) << "the orbit camera starts from where the other one was";
  EXPECT_FLOAT_EQ(test.m_XAxis.Value, 35.0f);
  const Vec3 before = test.State().position;
  Frames(2);
  EXPECT_NEAR(glm::distance(test.State().position, before), 0.0f, 1e-3f) << "it stays on its own orbit";
}
