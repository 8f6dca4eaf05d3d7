// Clips, controllers, avatars and the animator on real objects in a running App.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimError.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace {

using engine::Vec3;
using engine::anim::AnimError;
using engine::anim::Animator;
using engine::anim::AnimatorController;
using engine::anim::Avatar;
using nlohmann::json;

// Two states: "swing" turns the arm about x from 0 to 90 degrees over 1 s and back (looping);
// "raise" lifts the hips from 0.9 to 1.1 m in 0.5 s and holds.
json Controller(float crossFade = 0.2f) {
  // Each key is a time followed by x, y and z, so [1, 90, 0, 0] means 90 degrees about x at 1 s.
  // The fade is spliced in as text between two raw strings.
  return json::parse(R"({
    "defaultState": "swing", "crossFade": )" + std::to_string(crossFade) + R"(,
    "states": [
      { "name": "swing", "clip": { "length": 2, "loop": true, "tracks": [
          { "bone": "Arm", "rotation": [[0, 0, 0, 0], [1, 90, 0, 0], [2, 0, 0, 0]] } ] } },
      { "name": "raise", "clip": { "length": 0.5, "loop": false, "tracks": [
          { "bone": "Hips", "position": [[0, 0, 0.9, 0], [0.5, 0, 1.1, 0]] } ] } }
    ] })");
}

float ArmPitch(engine::Object& arm) {
  float x = arm.transform().localEulerAngles().x;
  // Angles above 180 are read as negative, so 359 becomes -1 and a check near zero does not fail
  // on the wrap.
  return x > 180.0f ? x - 360.0f : x;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Each test gets an App of its own, so the bodies and the elapsed time of one test do not reach
  // the next.
  void SetUp() override { app = std::make_unique<engine::App>(); }
  void TearDown() override { app.reset(); }

  // A body whose parts nest as given: the arm at `armPath` below the root.
  engine::Object& Body(const std::string& name, bool deepArm) {
    engine::Object& root = app->CreateObject(name);
    engine::Object& hips = root.AdoptChild(std::make_unique<engine::Object>("Hips"));
    // The same height as the first key of "raise", so that clip starts from the body's own pose.
    hips.transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    // The arm ends up at Hips/Spine/RightArm on a deep body and at Arm directly under the root on
    // a flat one; the avatars below name exactly these paths.
    engine::Object& holder = deepArm ? hips.AdoptChild(std::make_unique<engine::Object>("Spine")) : root;
    engine::Object& arm = holder.AdoptChild(std::make_unique<engine::Object>(deepArm ? "RightArm" : "Arm"));
    arm.transform().SetLocalPosition({0.3f, 0.5f, 0.0f});
    return root;
  }

  std::unique_ptr<engine::App> app;
};

TEST(AnimationClipTest, SamplesKeysByTimeLoopingOrHeld) {
  // The clips below are references into this controller, so it has to stay alive through the loop.
  const auto c = AnimatorController::FromJson(Controller(), "test");
  const auto& swing = c->FindState("swing")->clip;
  const auto& raise = c->FindState("raise")->clip;
  struct Case {
    const engine::anim::AnimationClip* clip;
    double elapsed;
    float expected;  // the arm's pitch or the hips' height
  };
  // At 2.5 s the 2 s loop is at local time 0.5, half-way to the 90-degree key, hence 45. At 0.25 s
  // "raise" is half-way from 0.9 to 1.1, hence 1.0.
  const Case cases[] = {
      {&swing, 0.0, 0.0f}, {&swing, 0.5, 45.0f}, {&swing, 1.0, 90.0f}, {&swing, 1.5, 45.0f},
      {&swing, 2.5, 45.0f},  // wrapped into the second loop
      {&raise, 0.25, 1.0f}, {&raise, 0.5, 1.1f}, {&raise, 3.0, 1.1f},  // held at its end
  };
  for (const Case& k : cases) {
    const float t = k.clip->LocalTime(k.elapsed);
    const auto pose = k.clip->tracks.front().Sample(t);
    // The track of "swing" has only rotation keys and that of "raise" only position keys, which
    // picks the branch. glm::angle gives the whole turn without its axis; that equals the pitch
    // here because the keys turn about x alone.
    const float got = pose.rotation ? glm::degrees(glm::angle(*pose.rotation)) : pose.position->y;
    EXPECT_NEAR(got, k.expected, 1e-3f) << k.clip->name << " at " << k.elapsed;
  }
}

TEST(AnimationClipTest, MalformedDocumentsAreRefusedWithTheirAddress) {
  // One fault each, in order: no states, a repeated name, an unknown default state, a negative
  // fade, a zero length, key times running backwards, a key past the clip's end, and a scale key
  // one number short.
  const char* bad[] = {
      R"({"states": []})",
      R"({"states": [{"name": "a"}, {"name": "a"}]})",
      R"({"defaultState": "b", "states": [{"name": "a"}]})",
      R"({"crossFade": -1, "states": [{"name": "a"}]})",
      R"({"states": [{"name": "a", "clip": {"length": 0}}]})",
      R"({"states": [{"name": "a", "clip": {"length": 1, "tracks": [{"bone": "x", "position": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}]}}]})",
      R"({"states": [{"name": "a", "clip": {"length": 1, "tracks": [{"bone": "x", "rotation": [[2, 0, 0, 0]]}]}}]})",
      R"({"states": [{"name": "a", "clip": {"length": 1, "tracks": [{"bone": "x", "scale": [[0, 1, 1]]}]}}]})",
  };
  for (const char* text : bad) {
    try {
      AnimatorController::FromJson(json::parse(text), "Broken");
      // Reached only when nothing was thrown; the failure is recorded and the loop goes on to the
      // remaining documents.
      ADD_FAILURE() << "accepted " << text;
    } catch (const AnimError& e) {
      EXPECT_NE(std::string(e.what()).find("'Broken'"), std::string::npos) << e.what();
    }
  }
  // An empty bone table is refused, and so is a bone whose path is a number instead of a string.
  EXPECT_THROW(Avatar::FromJson(json::parse(R"({"bones": {}})"), "A"), AnimError);
  EXPECT_THROW(Avatar::FromJson(json::parse(R"({"bones": {"Arm": 3}})"), "A"), AnimError);
}

TEST_F(AnimatorTest, OneControllerDrivesBodiesOfDifferentBuildThroughTheirAvatars) {
  auto controller = AnimatorController::FromJson(Controller(), "ctl");
  auto flat = Avatar::FromJson(json::parse(R"({"bones": {"Arm": "Arm", "Hips": "Hips"}})"), "flat");
  auto deep = Avatar::FromJson(json::parse(R"({"bones": {"Arm": "Hips/Spine/RightArm", "Hips": "Hips"}})"), "deep");
  engine::Object& a = Body("A", false);
  engine::Object& b = Body("B", true);
  auto& animA = a.AddComponent<Animator>();
  auto& animB = b.AddComponent<Animator>();
  animA.SetAvatar(flat);
  animB.SetAvatar(deep);
  animA.SetController(controller);
  animB.SetController(controller);
  EXPECT_EQ(animA.currentState(), "swing");  // the default state
  EXPECT_EQ(animB.boundBoneCount(), 2u);

  app->RunSeconds(0.5);
  engine::Object& armA = *a.FindDeep("Arm");
  engine::Object& armB = *b.FindDeep("RightArm");
  // Half a second at 90 degrees a second is 45. The 2-degree tolerance leaves about 0.02 s for
  // frame timing, while the two arms, driven by the same frames, must agree much more closely.
  EXPECT_NEAR(ArmPitch(armA), 45.0f, 2.0f);
  EXPECT_NEAR(ArmPitch(armB), ArmPitch(armA), 1e-3f);
  // The swing leaves the arm's position as the body has it.
  EXPECT_NEAR(armB.transform().localPosition().x, 0.3f, 1e-6f);
}

TEST_F(AnimatorTest, ANewStateCrossFadesFromTheLastPoseAndUnknownStatesChangeNothing) {
  engine::Object& body = Body("A", false);
  auto& anim = body.AddComponent<Animator>();
  // No avatar is set, so the clips' bone names have to match the body's own part names, Arm and
  // Hips.
  anim.SetController(AnimatorController::FromJson(Controller(0.2f), "ctl"));
  engine::Object& arm = *body.FindDeep("Arm");
  engine::Object& hips = *body.FindDeep("Hips");
  // Advance moves the animator by an exact time without running App frames, which allows the tight
  // tolerances.
  anim.Advance(1.0f);
  ASSERT_NEAR(ArmPitch(arm), 90.0f, 1e-3f);

  // Swallows whatever is logged while the unknown state is refused; passing nullptr afterwards
  // takes this sink out again.
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  EXPECT_FALSE(anim.Play("fly"));
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(anim.currentState(), "swing");

  ASSERT_TRUE(anim.Play("raise"));
  EXPECT_TRUE(anim.IsInTransition());
  anim.Advance(0.1f);  // half-way through the fade
  // The arm (not in "raise") eases back to its bound pose; the hips rise from their own.
  const float swingNow = 90.0f - 9.0f;  // the swing kept going 0.1 s
  // 0.1 s into a 0.2 s fade the weight is one half, so 81 degrees blends with the bound 0 to 40.5.
  // A swing frozen at 90 would give 45 and miss the tolerance.
  EXPECT_NEAR(ArmPitch(arm), swingNow * 0.5f, 0.5f);
  const float raiseNow = 0.9f + 0.2f * (0.1f / 0.5f);
  // At 0.1 s "raise" alone stands at 0.94 m; half of that 0.04 m rise puts the hips at 0.92.
  EXPECT_NEAR(hips.transform().localPosition().y, 0.9f + (raiseNow - 0.9f) * 0.5f, 1e-3f);
  // This brings the total to 0.3 s, past the 0.2 s fade, so only "raise" counts and the arm is
  // back at its bound pose.
  anim.Advance(0.2f);
  EXPECT_FALSE(anim.IsInTransition());
  EXPECT_NEAR(ArmPitch(arm), 0.0f, 1e-3f);

  // Playing the current state again does not restart it.
  const double t = anim.stateTime();
  EXPECT_TRUE(anim.Play("raise"));
  EXPECT_DOUBLE_EQ(anim.stateTime(), t);
}

TEST_F(AnimatorTest, AStateAskedForBeforeTheControllerStartsWithItAndASwapRestoresBoundPoses) {
  engine::Object& body = Body("A", false);
  auto& anim = body.AddComponent<Animator>();
  // False because there is no controller yet, but the name is remembered: the controller set next
  // starts in "raise" instead of its default "swing", with no fade.
  EXPECT_FALSE(anim.Play("raise"));
  anim.SetController(AnimatorController::FromJson(Controller(), "ctl"));
  EXPECT_EQ(anim.currentState(), "raise");
  EXPECT_FALSE(anim.IsInTransition());
  anim.Advance(0.5f);
  engine::Object& hips = *body.FindDeep("Hips");
  // Proves that the hips have left their bound height, without which the restore check below would
  // pass trivially.
  ASSERT_NEAR(hips.transform().localPosition().y, 1.1f, 1e-4f);

  anim.SetController(nullptr);
  EXPECT_NEAR(hips.transform().localPosition().y, 0.9f, 1e-6f);
  app->RunFrames(3);  // without a controller nothing moves
  EXPECT_NEAR(hips.transform().localPosition().y, 0.9f, 1e-6f);
}

}  // namespace
