#pragma once
// Resumes suspended tasks from the frame loop and keeps started-and-forgotten tasks alive.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"

namespace engine::tasks {

// Names a started task so it can be stopped; stopping drops it without resuming it again.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<ChainState> chain) : chain_(std::move(chain)) {}
  // Running: started, not finished and not stopped.
  bool Running() const {
    auto c = chain_.lock();
    return c && !c->cancelled;
  }
  void Stop() {
    if (auto c = chain_.lock()) c->cancelled = true;
    chain_.reset();
  }

 private:
  std::weak_ptr<ChainState> chain_;
};

class Scheduler : public AppService {
 public:
  Scheduler();
  ~Scheduler() override;

  // The scheduler of the running App (created, with its frame hook, on first use).
  static Scheduler& Get();

  // Starts a task nobody awaits. It runs now up to its first wait. `alive` (optional) is
  // asked before every resume; once it answers false the task is dropped, never resumed.
  RoutineHandle Forget(Task<void> task, std::function<bool()> alive = {}, std::string label = {});

  // Suspends `h` until `ready` answers true (asked once per frame, in the task stage).
  void Park(std::coroutine_handle<> h, const std::shared_ptr<ChainState>& chain, std::function<bool()> ready);

  // Failures of forgotten tasks go here (default: an error log line).
  using FailureHandler = std::function<void(const std::string& label, std::exception_ptr)>;
  void SetFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }

  // Drops every chain (their frames are destroyed without resuming).
  void CancelAll();
  std::size_t RootCount() const { return roots_.size(); }
  std::size_t WaiterCount() const { return waiters_.size(); }

  void Tick();
  void OnAppEnding() override { CancelAll(); }

 private:
  struct Root {
    Task<void> task;
    std::shared_ptr<ChainState> chain;
    std::string label;
  };
  struct Waiter {
    std::coroutine_handle<> h;
    bool chained = false;
    std::weak_ptr<ChainState> chain;
    std::function<bool()> ready;
  };
  void ReapFinished();

  std::vector<std::unique_ptr<Root>> roots_;
  std::vector<Waiter> waiters_;
  FailureHandler failureHandler_;
  int hookId_ = 0;
  bool ticking_ = false;
};

// Owner checks for Forget: the target must still exist (and, for routines, be active and enabled).
std::function<bool()> AliveWhile(const Lifetime& owner);
std::function<bool()> AliveWhileActive(Component& component);

// Starts a routine owned by `owner`: it stops when the component is disabled or destroyed.
RoutineHandle StartRoutine(Component& owner, Task<void> routine);

}  // namespace engine::tasks
