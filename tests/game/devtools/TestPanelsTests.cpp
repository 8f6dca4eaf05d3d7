// The ad test panel, the world-to-screen follower and the spawner on their test scenes.
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/devtools/Test.h"
#include "game/devtools/TestADPanel.h"
#include "game/devtools/TestSpawnButton.h"
#include "game/devtools/TestWorldUI.h"
#include "TestSceneFixture.h"

using engine::Vec2;
using engine::Vec3;

TEST_F(TestSceneTest, TheAdTestPanelsButtonsOnlyLogWhatTheyWouldDo) {
  LoadTestScene("TestAD");
  std::vector<nlohmann::json> events;
  // The listener writes into the local vector by reference, so it has to be removed before that
  // vector goes out of scope.
  const int listener = engine::EventLog::AddListener([&events](const nlohmann::json& e) { events.push_back(e); });
  Frames(2);
  TestADPanel& panel = Find<TestADPanel>("TestADPanel");
  const struct {
    engine::ui::Button* button;
    const char* path;
    const char* warning;
  } cases[] = {
      {panel.LoadBannerBtn.Get(), "LoadBannerBtn", "点击加载横幅"},
      {panel.ShowBannerBtn.Get(), "ShowBannerBtn", "点击展示横幅"},
      {panel.LoadInterstitialBtn.Get(), "LoadInterstitialBtn", "点击加载插屏"},
      {panel.ShowInterstitialBtn.Get(), "ShowInterstitialBtn", "点击展示插屏"},
      {panel.LoadRewardBtn.Get(), "LoadRewardBtn", "点击加载激励"},
      {panel.ShowRewardBtn.Get(), "ShowRewardBtn", "点击展示激励"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_NE(c.button, nullptr);
    EXPECT_EQ(c.button->object().name(), c.path);
    // A real click at the button's centre.
    warnings.clear();
    script.Click(In(c.button->object().GetComponent<engine::ui::RectTransform>()->WorldRect().center()));
    Frames(3);
    // Comparing the whole list means exactly one warning per click: a second line, or another
    // button reacting to the same click, fails as surely as a missing one.
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
  }
  engine::EventLog::RemoveListener(listener);
  // An event without an "event" field reads as an empty string and passes; only the kind "ad" is
  // refused, over the loading and all six clicks.
  for (const auto& e : events) EXPECT_NE(e.value("event", ""), "ad") << e.dump();
}

TEST_F(TestSceneTest, TheFollowerSitsOnTheFollowedObjectsScreenPointEachStep) {
  LoadTestScene("TestWorldUI");
  TestWorldUI& follower = Find<TestWorldUI>("TestWorldUI");
  engine::CameraComponent& camera = *follower.cameraPlayer.Get();
  engine::Object& marker = follower.image.Get()->object();
  std::vector<float> xs;
  // Eight samples, 30 frames apart, cover 240 frames, so the marker is compared at different
  // points of the target's movement.
  for (int i = 0; i < 8; ++i) {
    Frames(30);
    // The target moved on in this frame's late work; the marker holds the last physics step's place.
    const Vec3 p = camera.WorldToScreenPoint(follower.go.Get()->transform().position());
    const Vec3 at = marker.transform().position();
    EXPECT_NEAR(at.x, p.x, 15.0f);
    // The camera's y counts down from the top of the 720-pixel screen, so a point at y = 200
    // belongs at 520 on the canvas.
    EXPECT_NEAR(at.y, 720.0f - p.y, 15.0f) << "screen canvases count up from the bottom";
    xs.push_back(at.x);
  }
  // Without this spread a target that never moved would pass every comparison above.
  EXPECT_GT(*std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end()), 100.0f)
      << "the target swings across the view and the marker goes with it";
  // Exactly on the point after a step of its own.
  follower.Follow();
  // No frame runs between the follow step and this reading, so the target cannot move on and the
  // tolerance drops from 15 pixels to a thousandth.
  const Vec3 p = camera.WorldToScreenPoint(follower.go.Get()->transform().position());
  EXPECT_NEAR(marker.transform().position().x, p.x, 1e-3f);
  EXPECT_NEAR(marker.transform().position().y, 720.0f - p.y, 1e-3f);
}

TEST_F(TestSceneTest, TheSpawnerCopiesAnObjectAtTheSceneRootAtItsWorldPose) {
  LoadTestScene("TestSpawn");
  Frames(1);
  ::Test& spawner = Find<::Test>("Spawner");  // the spawner, not the test fixture's base
  // A child object: its copy goes to the root and keeps the world pose.
  engine::Object& crate = *app->FindObject("Crate");
  engine::Object& band = *crate.FindDeep("BandX");
  // The offset is relative to the crate, so the check below compares world positions, not this
  // local value.
  band.transform().SetLocalPosition(Vec3(0.0f, 0.2f, 0.0f));
  engine::Object& copy = spawner.TestCreatGo(band);
  EXPECT_EQ(copy.parent(), nullptr);
  EXPECT_EQ(copy.scene(), &app->activeScene());
  EXPECT_NEAR(glm::distance(copy.transform().position(), band.transform().position()), 0.0f, 1e-4f);
  EXPECT_EQ(copy.name(), "BandX");
  // The source would itself pass the name and position checks, so the addresses prove that a new
  // object was made.
  EXPECT_NE(&copy, &band);
}

TEST_F(TestSceneTest, TheSpawnButtonDropsCopiesOfTheCrateOntoThePile) {
  LoadTestScene("TestSpawn");
  Frames(60);  // the crate settles
  engine::Object& button = *app->FindObject("SpawnBtn");
  const Vec2 centre = button.GetComponent<engine::ui::RectTransform>()->WorldRect().center();
  for (int i = 0; i < 3; ++i) {
    // The 60 frames after each click give that copy time to fall before the next one is dropped.
    script.Click(In(centre));
    Frames(60);
  }
  int crates = 0;
  for (const auto& root : app->activeScene().roots())
    if (root->name() == "Crate") {
      ++crates;
      EXPECT_NE(root->GetComponent<engine::Rigidbody>(), nullptr);
      EXPECT_LT(std::abs(root->transform().position().x), 4.0f) << "dropped on the pad";
      EXPECT_GT(root->transform().position().y, 0.3f) << "resting on the ground or the pile";
    }
  // The crate already in the scene plus one copy for each of the three clicks.
  EXPECT_EQ(crates, 4);
}
