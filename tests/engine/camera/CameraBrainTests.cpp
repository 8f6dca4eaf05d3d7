/*
 * Drives a camera brain frame by frame and checks which virtual camera it shows and where the base
 * camera ends up. Tests change priorities or switch objects on and off, run frames, then read the
 * base camera's x, which tells how far a blend has come because the cameras stand 10 apart. The
 * frame in which a blend starts shows it at zero progress, and each later one adds 1/60 s, so 31
 * frames reach the middle of a one-second blend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraService.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/App.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A base camera with a brain and fixed virtual cameras along the x axis: camera i stands at
// x = 10 i, looks along +z turned by 90 i degrees and has a field of view of 40 + 40 i.
struct BrainFixture : ::testing::Test {
  // Declared first because the members below are created from it; it is also destroyed after them.
  App app;
  Object& baseCamera = app.CreateObject("baseCamera");
  CameraBrain& brain = baseCamera.AddComponent<CameraBrain>();
  std::vector<VirtualCamera*> cameras;
  std::vector<std::string> activations;

  BrainFixture() {
    // Zero time makes changes immediate, so a test that wants a blend sets its own time.
    brain.defaultBlend = {0.0f, Ease::Linear};
    brain.onCameraActivated = [this](VirtualCameraBase* in, VirtualCameraBase* out) {
      // Logs the incoming camera, then the outgoing one: "B<C" means B took over from C.
      activations.push_back((in ? in->name() : "none") + "<" + (out ? out->name() : "none"));
    };
  }
  VirtualCamera& AddCamera(int priority, bool active = true) {
    // The index comes from the list, so clearing the list starts again with A at x = 0.
    const int i = static_cast<int>(cameras.size());
    Object& o = app.CreateObject(std::string(1, static_cast<char>('A' + i)));
    // Set before the component is added, so a camera created inactive does not count as activated
    // until its object is switched on.
    o.SetActive(active);
    o.transform().SetPosition({10.0f * i, 0, 0});
    o.transform().SetEulerAngles({0, 90.0f * i, 0});
    auto& camera = o.AddComponent<VirtualCamera>();
    camera.priority = priority;
    camera.lens.fieldOfView = 40.0f + 40.0f * i;
    cameras.push_back(&camera);
    return camera;
  }
  float X() const { return baseCamera.transform().position().x; }
};

}  // namespace

TEST_F(BrainFixture, ShowsTheHighestPriorityAndOnTiesTheLatestActivated) {
  VirtualCamera& a = AddCamera(10);
  VirtualCamera& b = AddCamera(20);
  VirtualCamera& c = AddCamera(20);
  brain.defaultBlend = {1.0f, Ease::Linear};
  app.RunFrame();
  EXPECT_FLOAT_EQ(X(), 20.0f) << "with nothing live before, the first camera is cut to";
  brain.defaultBlend = {0.0f, Ease::Linear};
  struct Step {
    const char* what;
    std::function<void()> act;
    VirtualCameraBase* live;
  };
  // The steps build on each other and cannot be reordered: disabling A falls back to B, not C,
  // only because B was put forward two steps earlier.
  const Step steps[] = {
      {"B and C tie; C came later", [] {}, &c},
      {"C switched off", [&] { c.object().SetActive(false); }, &b},
      {"C switched on again is the latest", [&] { c.object().SetActive(true); }, &c},
      {"B put forward", [&] { b.Prioritize(); }, &b},
      {"A raised above both", [&] { a.priority = 30; }, &a},
      {"A's component disabled", [&] { a.SetEnabled(false); }, &b},
  };
  for (const Step& s : steps) {
    s.act();
    app.RunFrame();
    EXPECT_EQ(brain.ActiveVirtualCamera(), s.live) << s.what;
    EXPECT_EQ(CameraService::Get().HighestPriorityCamera(), s.live) << s.what;
    ExpectNear(baseCamera.transform().position(), s.live->State().position);
    EXPECT_FLOAT_EQ(brain.State().lens.fieldOfView, s.live->lens.fieldOfView) << s.what;
    EXPECT_TRUE(s.live->IsLive()) << s.what;
  }
  EXPECT_FALSE(c.IsLive());

  // With nothing live the base camera stays where it was and the game may move it.
  b.object().SetActive(false);
  // Both go off before the next frame, so the brain never turns to C in between and the log gets a
  // single "none<B".
  c.object().SetActive(false);
  app.RunFrame();
  EXPECT_EQ(brain.ActiveVirtualCamera(), nullptr);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  baseCamera.transform().SetPosition({0, 5, 0});
  app.RunFrame();
  ExpectNear(brain.State().position, {0, 5, 0});
  // The first step changes nothing and leaves no entry.
  const std::vector<std::string> expected = {"C<none", "B<C", "C<B", "B<C", "A<B", "B<A", "none<B"};
  EXPECT_EQ(activations, expected);
}

TEST_F(BrainFixture, BlendsOverTheBlendTimeWithItsEase) {
  struct Case {
    Ease ease;
    float halfway;  // eased share at half the blend time
  };
  for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::InCubic, 0.125f}}) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // Removes the cameras of the previous case so that they cannot compete with the new A and B.
    for (VirtualCamera* cam : cameras) app.DestroyImmediate(cam->object());
    cameras.clear();
    brain.defaultBlend = {0.0f, Ease::Linear};
    VirtualCamera& a = AddCamera(10);
    VirtualCamera& b = AddCamera(5, false);
    app.RunFrame();
    ASSERT_FLOAT_EQ(X(), 0.0f);
    brain.defaultBlend = {1.0f, c.ease};
    b.priority = 20;
    b.object().SetActive(true);
    app.RunFrame();
    ASSERT_TRUE(brain.IsBlending());
    EXPECT_EQ(brain.ActiveBlend()->from.Get(), &a);
    EXPECT_EQ(brain.ActiveBlend()->to.Get(), &b);
    EXPECT_NEAR(X(), 0.0f, 1e-4f) << "a blend starts where the old camera stands";
    EXPECT_TRUE(a.IsLive()) << "the outgoing camera is still shown";
    app.RunFrames(30);
    // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75, so x is 7.5 and the field of view 70;
    // InCubic gives 0.5 cubed = 0.125, so x is 1.25 and the field of view 45.
    EXPECT_NEAR(X(), 10.0f * c.halfway, 1e-3f);
    EXPECT_NEAR(brain.State().lens.fieldOfView, 40.0f + 40.0f * c.halfway, 1e-3f);
    // The turn is eased by the same share as the position: 0.75 of 90 degrees is 67.5.
    const float halfTurn = glm::radians(90.0f * c.halfway);
    ExpectNear(baseCamera.transform().forward(), {std::sin(halfTurn), 0, std::cos(halfTurn)});
    // The outgoing camera is followed while it stays on.
    a.object().transform().SetPosition({0, 4, 0});
    app.RunFrame();
    // A's share of its height of 4 is what shows: about 1.9 for Linear, 0.9 for OutQuad and 3.4
    // for InCubic. A pose frozen at the start of the blend would leave y at 0.
    EXPECT_GT(baseCamera.transform().position().y, 0.5f);
    // With the 30 and the 1 before, 60 frames have now followed the starting one, which is the
    // full second.
    app.RunFrames(29);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_FALSE(a.IsLive());
    ExpectNear(baseCamera.transform().position(), {10, 0, 0});
    EXPECT_FLOAT_EQ(brain.State().lens.fieldOfView, 80.0f);
  }
}

TEST_F(BrainFixture, ZeroTimeAndCutJumpAndAChangeMidBlendStartsFromThePoseReached) {
  AddCamera(10);
  VirtualCamera& b = AddCamera(5);
  VirtualCamera& c = AddCamera(5, false);
  app.RunFrame();
  b.priority = 20;  // blend time 0: a cut
  app.RunFrame();
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_FLOAT_EQ(X(), 10.0f);

  brain.defaultBlend = {1.0f, Ease::Linear};
  b.priority = 0;  // back to A over a second
  // The first frame starts the blend at x = 10 and the other 30 bring it half way to 0.
  app.RunFrames(31);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  c.priority = 30;
  c.object().SetActive(true);
  app.RunFrame();
  EXPECT_NEAR(X(), 5.0f, 1e-3f) << "no jump when the blend changes course";
  EXPECT_EQ(brain.ActiveBlend()->from.Get(), nullptr) << "it starts from a frozen pose";
  app.RunFrames(30);
  EXPECT_NEAR(X(), 12.5f, 1e-3f);  // half way from 5 to 20

  // The blend time is still one second, so the jump to C comes from the cut alone.
  brain.Cut();
  app.RunFrame();
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_FLOAT_EQ(X(), 20.0f);
}

TEST_F(BrainFixture, CamerasDestroyedDuringABlendLeaveItFromTheirLastPose) {
  VirtualCamera& a = AddCamera(10);
  VirtualCamera& b = AddCamera(20, false);
  VirtualCamera& c = AddCamera(30, false);
  app.RunFrame();
  brain.defaultBlend = {1.0f, Ease::Linear};
  b.object().SetActive(true);
  app.RunFrames(31);
  ASSERT_NEAR(X(), 5.0f, 1e-3f);
  app.Destroy(a.object());  // the outgoing camera goes: the blend goes on from its last pose
  // 45 of 60 steps are done, giving 0.75 * 10 = 7.5, as if A still stood at x = 0.
  app.RunFrames(15);
  EXPECT_NEAR(X(), 7.5f, 1e-3f);
  app.Destroy(b.object());  // the incoming camera goes: the brain turns to the next one
  // C is switched on before the next frame, so the brain has a camera to turn to as soon as B is
  // gone.
  c.object().SetActive(true);
  app.RunFrame();
  EXPECT_EQ(brain.ActiveVirtualCamera(), &c);
  EXPECT_NEAR(X(), 7.5f, 0.2f);
  app.Destroy(c.object());
  app.RunFrames(3);
  EXPECT_EQ(brain.ActiveVirtualCamera(), nullptr);
  EXPECT_FALSE(brain.IsBlending());
  // With no camera left, the base camera must stay at the point it had reached.
  const float held = X();
  app.RunFrames(3);
  EXPECT_FLOAT_EQ(X(), held);
}

TEST_F(BrainFixture, BlendsRunOnGameTimeUnlessToldToIgnoreItsScale) {
  AddCamera(10);
  VirtualCamera& b = AddCamera(5);
  app.RunFrame();
  brain.defaultBlend = {1.0f, Ease::Linear};
  app.time().timeScale = 0.0f;
  b.priority = 20;
  // The first of these frames starts the blend; the rest add no time to it.
  app.RunFrames(30);
  EXPECT_NEAR(X(), 0.0f, 1e-4f) << "paused game time holds the blend";
  brain.ignoreTimeScale = true;
  // The blend already under way goes over to unscaled time without restarting, and 30 frames take
  // it half way.
  app.RunFrames(30);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}
