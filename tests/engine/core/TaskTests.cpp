/*
 * Runs small coroutines under an App and checks when the scheduler resumes, finishes or drops
 * them. Scheduler::Forget takes a task as a root and runs it at once to its first wait; the App's
 * frames then resume it, and RootCount shows whether it has left. A lambda coroutine reads its
 * captures from the lambda object, so that object has to outlive the last resume.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Deferred.h"
#include "engine/tasks/Scheduler.h"

using namespace engine;
using namespace engine::tasks;

namespace {
Task<int> Answer(std::vector<std::string>& log) {
  log.push_back("answer begins");
  co_await NextFrame();
  log.push_back("answer ends");
  co_return 42;
}

Task<void> Outer(std::vector<std::string>& log, int& out) {
  log.push_back("outer begins");
  out = co_await Answer(log);
  log.push_back("outer ends");
}
}  // namespace

TEST(Tasks, ForgetRunsToFirstWaitThenResumesNextFrame) {
  App app;
  std::vector<std::string> log;
  int value = 0;
  Scheduler::Get().Forget(Outer(log, value));
  EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "answer begins"}));
  // One frame is enough for both levels: when Answer returns, Outer goes on in the same frame.
  app.RunFrame();
  EXPECT_EQ(value, 42);
  EXPECT_EQ(log.back(), "outer ends");
  EXPECT_EQ(Scheduler::Get().RootCount(), 0u);
}

TEST(Tasks, WaitFramesAndSeconds) {
  App app;  // 1/60 s frames
  int framesDone = -1;
  double secondsDone = -1;
  auto frames = [&]() -> Task<void> {
    co_await WaitFrames{3};
    framesDone = static_cast<int>(App::Current().time().frameCount);
  };
  auto seconds = [&]() -> Task<void> {
    co_await WaitSeconds{0.5};
    secondsDone = App::Current().time().time;
  };
  Scheduler::Get().Forget(frames());
  Scheduler::Get().Forget(seconds());
  app.RunFrames(40);
  EXPECT_EQ(framesDone, 3);
  // 0.5 s is 30 frames of 1/60 s. Rounding in the summed time may cost one more, so a frame of
  // lateness is allowed but no earliness; the 40 frames last about 0.67 s.
  EXPECT_NEAR(secondsDone, 0.5, 1.0 / 60.0 + 1e-9);
  EXPECT_GE(secondsDone, 0.5 - 1e-9);
}

TEST(Tasks, DeferredStartsOnlyWhenAwaitedAndRunsInOrder) {
  App app;
  std::vector<std::string> log;
  auto step = [&log](std::string name) {
    // name is copied into the inner lambda because the parameter is gone once step returns, before
    // the Deferred runs.
    return Deferred([&log, name]() -> Task<void> {
      log.push_back(name + " started");
      co_await NextFrame();
      log.push_back(name + " done");
    });
  };
  std::vector<Deferred> list;
  list.push_back(step("a"));
  list.push_back(step("b"));
  EXPECT_TRUE(log.empty()) << "building the list starts nothing";
  auto run = [&]() -> Task<void> {
    for (auto& d : list) co_await d.Run();
  };
  Scheduler::Get().Forget(run());
  EXPECT_EQ(log, (std::vector<std::string>{"a started"}));
  app.RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a started", "a done", "b started", "b done"}));
}

TEST(Tasks, FailureStopsTheChainAndIsReported) {
  App app;
  std::vector<std::string> log;
  std::string reported;
  Scheduler::Get().SetFailureHandler([&](const std::string& label, std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      reported = label + ": " + ex.what();
    }
  });
  auto failing = [&]() -> Task<void> {
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  auto chain = [&]() -> Task<void> {
    // The exception leaves failing() and is thrown again at this co_await, so the next line is not
    // reached and the root, labelled boot, fails with it.
    co_await failing();
    log.push_back("after failure");
  };
  Scheduler::Get().Forget(chain(), {}, "boot");
  app.RunFrames(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(reported, "boot: boom");
}

TEST(Tasks, NeverResumesOnADestroyedOwnerAndRoutinesStopWhenDisabled) {
  App app;
  struct Owner : Component {
    int ticks = 0;
    Task<void> Loop() {
      for (;;) {
        ++ticks;
        co_await NextFrame();
      }
    }
  };
  Object& a = app.CreateObject("a");
  auto& ownerA = a.AddComponent<Owner>();
  Scheduler::Get().Forget(ownerA.Loop(), AliveWhile(ownerA));
  app.RunFrames(2);
  // One pass runs inside Forget and one in each of the two frames: 1 + 2 = 3.
  EXPECT_EQ(ownerA.ticks, 3);
  app.Destroy(a);
  app.RunFrames(3);  // resuming would touch freed memory (the sanitizer build catches it)
  EXPECT_EQ(Scheduler::Get().RootCount(), 0u);

  Object& b = app.CreateObject("b");
  auto& ownerB = b.AddComponent<Owner>();
  StartRoutine(ownerB, ownerB.Loop());
  app.RunFrame();
  ownerB.SetEnabled(false);
  const int ticks = ownerB.ticks;
  app.RunFrames(3);
  EXPECT_EQ(ownerB.ticks, ticks);
  // No roots left, as well as a steady count, shows that the routine was ended and not just
  // paused.
  EXPECT_EQ(Scheduler::Get().RootCount(), 0u);
}

TEST(Tasks, EndingTheAppDropsSuspendedTasks) {
  bool resumed = false;
  {
    // The inner scope ends the App with the 100 s wait still pending; resumed lives outside it so
    // it can be read afterwards.
    App app;
    auto t = [&]() -> Task<void> {
      co_await WaitSeconds{100};
      resumed = true;
    };
    Scheduler::Get().Forget(t());
  }
  EXPECT_FALSE(resumed);
}

TEST(Tasks, AStoppedRoutineIsNeverResumedAgain) {
  App app;
  int steps = 0;
  auto loop = [&]() -> Task<void> {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  };
  RoutineHandle h = Scheduler::Get().Forget(loop());
  app.RunFrames(2);
  EXPECT_TRUE(h.Running());
  h.Stop();
  EXPECT_FALSE(h.Running());
  const int at = steps;
  app.RunFrames(3);
  EXPECT_EQ(steps, at);
  EXPECT_EQ(Scheduler::Get().RootCount(), 0u);
}
