/*
 * Drives App frame by frame with chosen frame lengths and checks which callbacks run, how often
 * and in what order. Small components count or record their calls, and the tests compare the
 * totals or the recorded sequence after RunFrame. Together they cover fixed steps against game
 * time, time scaling, the order of stages, and objects or components that come and go while frames
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"

using namespace engine;

namespace {
struct StepCounter : Component {
  int fixed = 0, updates = 0;
  void FixedUpdate() override {
    ++fixed;
    // During a fixed step deltaTime reads as the fixed step, whatever the length of the frame
    // around it.
    EXPECT_FLOAT_EQ(App::Current().time().deltaTime, Time::kFixedDeltaTime);
  }
  void Update() override { ++updates; }
};
}  // namespace

// Time too short for a step is carried over. The first 0.02 s gives one step, 0.01 s gives none,
// the next 0.01 s completes the second, and 0.1 s adds five, making 7. Update runs once per frame,
// hence 4.
TEST(FrameLoop, FixedStepsFollowGameTime) {
  App app;
  auto& c = app.CreateObject("o").AddComponent<StepCounter>();
  app.RunFrame(0.02f);
  EXPECT_EQ(c.fixed, 1);
  app.RunFrame(0.01f);
  EXPECT_EQ(c.fixed, 1);
  app.RunFrame(0.01f);
  EXPECT_EQ(c.fixed, 2);
  app.RunFrame(0.1f);
  EXPECT_EQ(c.fixed, 7);
  EXPECT_EQ(c.updates, 4);
}

TEST(FrameLoop, TimeScaleScalesGameTimeOnly) {
  App app;
  auto& c = app.CreateObject("o").AddComponent<StepCounter>();
  app.time().timeScale = 0.0f;
  app.RunFrame(0.1f);
  EXPECT_EQ(c.fixed, 0);
  EXPECT_DOUBLE_EQ(app.time().time, 0.0);
  // The expected value is the float 0.1f widened to double, as passed to RunFrame; the literal 0.1
  // would differ by more than this comparison allows.
  EXPECT_DOUBLE_EQ(app.time().unscaledTime, 0.1f);
  EXPECT_EQ(c.updates, 1);
}

TEST(FrameLoop, StagesRunInFrameOrder) {
  // Declared before the App so that it outlives the components and hooks that write to it.
  std::vector<std::string> order;
  App app;
  struct Probe : Component {
    std::vector<std::string>* o;
    explicit Probe(std::vector<std::string>* v) : o(v) {}
    void FixedUpdate() override { o->push_back("fixed"); }
    void Update() override { o->push_back("update"); }
    void LateUpdate() override { o->push_back("late"); }
  };
  app.CreateObject("p").AddComponent<Probe>(&order);
  // Listed out of frame order, so the result can only come from the stages and not from the order
  // of registration.
  const std::pair<FrameStage, const char*> stages[] = {
      {FrameStage::EndOfFrame, "end"}, {FrameStage::Input, "input"}, {FrameStage::PhysicsStep, "physics"},
      {FrameStage::Tasks, "tasks"}, {FrameStage::Tweens, "tweens"}, {FrameStage::PostLateUpdate, "postlate"},
      {FrameStage::Audio, "audio"}, {FrameStage::Render, "render"}};
  // The name is copied into n because C++17 does not let a lambda capture a structured binding
  // directly.
  for (auto& [stage, name] : stages) app.AddStageHook(stage, [&order, n = name] { order.push_back(n); });
  // Long enough for exactly one fixed step, so "fixed" and "physics" appear once each.
  app.RunFrame(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"input", "fixed", "physics", "update", "tasks", "tweens", "late",
                                             "postlate", "audio", "render", "end"}));
}

TEST(FrameLoop, ComponentsAddedAndRemovedDuringUpdateAreSafe) {
  App app;
  struct Spawner : Component {
    int spawned = 0;
    void Update() override {
      // Destroy takes effect at the end of the frame, so each spawner gets a single Update and
      // leaves one child behind.
      if (spawned++ < 3) {
        Object& o = App::Current().CreateObject("child");
        o.AddComponent<StepCounter>();
        App::Current().Destroy(object());
      }
    }
  };
  for (int i = 0; i < 50; ++i) app.CreateObject("s").AddComponent<Spawner>();
  for (int i = 0; i < 5; ++i) app.RunFrame();
  // All 50 spawners are gone and their 50 children remain as roots.
  EXPECT_EQ(app.activeScene().roots().size(), 50u);
}

// Components that run nothing each frame are left out of the frame loop but keep the rest of
// their life; those that do run keep the order in which they went live.
TEST(FrameLoop, PassiveComponentsKeepTheirLifeAndTheOthersTheirOrder) {
  std::vector<std::string> log;
  struct Runner : Component {
    std::vector<std::string>* log;
    std::string name;
    Runner(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Update() override { log->push_back(name); }
  };
  struct Holder : PassiveComponent {
    std::vector<std::string>* log;
    explicit Holder(std::vector<std::string>* l) : log(l) {}
    void OnEnable() override { log->push_back("holder on"); }
    void Start() override { log->push_back("holder start"); }
    void OnDisable() override { log->push_back("holder off"); }
  };
  App app;
  Object& o = app.CreateObject("o");
  auto& a = o.AddComponent<Runner>(&log, "a");
  auto& holder = o.AddComponent<Holder>(&log);
  o.AddComponent<Runner>(&log, "b");
  app.RunFrame();
  // The holder's Start still runs in the first frame, ahead of the Updates, though it takes no
  // part in later ones.
  EXPECT_EQ(log, (std::vector<std::string>{"holder on", "holder start", "a", "b"}));

  log.clear();
  a.SetEnabled(false);
  a.SetEnabled(true);  // goes live again after b
  holder.SetEnabled(false);
  app.RunFrame();
  // The holder's OnDisable was logged inside SetEnabled, before the frame ran.
  EXPECT_EQ(log, (std::vector<std::string>{"holder off", "b", "a"}));

  log.clear();
  holder.SetEnabled(true);
  o.SetActive(false);
  o.SetActive(true);
  app.RunFrame();
  // There is no second "holder start": Start runs once in a component's life, while OnEnable
  // follows each activation.
  EXPECT_EQ(log, (std::vector<std::string>{"holder on", "holder off", "holder on", "a", "b"}))
      << "an object made active again wakes its components in their order on it";
}
