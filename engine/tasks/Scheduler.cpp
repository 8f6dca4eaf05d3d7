/*
 * Runs coroutines from the frame loop. Forget stores a task in roots_ and starts it, awaiters use
 * Park to leave a handle and a condition in waiters_, and Tick, hooked to the task stage, resumes
 * those whose condition holds. The chain state links the two lists: once it is cancelled, Tick
 * drops the waiter and ReapFinished destroys the root with the frames it holds.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tasks {

Scheduler::Scheduler() {
  hookId_ = App::Current().AddStageHook(FrameStage::Tasks, [this] { Tick(); });
}

Scheduler::~Scheduler() {
  CancelAll();
  if (App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
}

Scheduler& Scheduler::Get() { return App::Current().Service<Scheduler>(); }

RoutineHandle Scheduler::Forget(Task<void> task, std::function<bool()> alive, std::string label) {
  if (!task.valid()) return {};
  auto root = std::make_unique<Root>();
  root->chain = std::make_shared<ChainState>();
  root->chain->alive = std::move(alive);
  root->label = std::move(label);
  root->task = std::move(task);
  Root& r = *root;
  roots_.push_back(std::move(root));
  // Taken while r is sure to exist: a task that finishes without waiting may be destroyed by
  // ReapFinished below. `alive` is not asked before this first run, only in Tick.
  RoutineHandle handle(r.chain);
  r.task.StartAsRoot(r.chain);
  // During a tick the caller may itself be a cancelled root still executing, so destruction is
  // left to the end of Tick.
  if (!ticking_) ReapFinished();
  return handle;
}

void Scheduler::Park(std::coroutine_handle<> h, const std::shared_ptr<ChainState>& chain, std::function<bool()> ready) {
  // The flag tells a waiter that had no chain, which is resumed unchecked, from one whose chain
  // has since been destroyed.
  waiters_.push_back({h, chain != nullptr, chain, std::move(ready)});
}

void Scheduler::Tick() {
  ticking_ = true;
  std::vector<Waiter> batch;
  // Resumed tasks park again while the loop runs; swapping the list out keeps them from growing
  // the vector being walked.
  batch.swap(waiters_);
  std::vector<Waiter> keep;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    Waiter& w = batch[i];
    if (w.chained) {
      // Skip a waiter whose chain died, was cancelled, or whose owner is gone.
      auto chain = w.chain.lock();
      if (!chain || chain->cancelled) continue;
      // Asked each tick, even when the wait is not over. A false answer is final: the root is
      // reaped below, so an owner enabled again later does not revive it.
      if (chain->alive && !chain->alive()) {
        chain->cancelled = true;
        continue;
      }
    }
    bool ready = false;
    try {
      ready = w.ready();
    } catch (const std::exception& e) {
      Log::Error(std::string("task wait condition failed: ") + e.what());
      // Resuming after a failed condition lets the task go on instead of failing the same check
      // every frame.
      ready = true;
    }
    if (!ready) {
      keep.push_back(std::move(w));
      continue;
    }
    w.h.resume();
  }
  // Waiters parked during this tick wait for the next one.
  keep.insert(keep.end(), std::make_move_iterator(waiters_.begin()), std::make_move_iterator(waiters_.end()));
  waiters_.swap(keep);
  ticking_ = false;
  ReapFinished();
}

void Scheduler::ReapFinished() {
  for (std::size_t i = 0; i < roots_.size();) {
    Root& r = *roots_[i];
    if (r.task.done() || r.chain->cancelled) {
      if (r.task.done() && r.task.failed()) {
        if (failureHandler_) {
          failureHandler_(r.label, r.task.error());
        } else {
          try {
            std::rethrow_exception(r.task.error());
          } catch (const std::exception& e) {
            Log::Error("unobserved task failure" + (r.label.empty() ? "" : " in " + r.label) + ": " + e.what());
          } catch (...) {
            Log::Error("unobserved task failure" + (r.label.empty() ? "" : " in " + r.label));
          }
        }
      }
      // The next root slides into slot i, so i stays put. A root cancelled before it finished goes
      // without a failure report.
      roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void Scheduler::CancelAll() {
  for (auto& r : roots_) r->chain->cancelled = true;
  waiters_.clear();
  // Destroying the root frames destroys the awaited children they hold.
  roots_.clear();
}

std::function<bool()> AliveWhile(const Lifetime& owner) {
  std::weak_ptr<char> token = owner.LifetimeToken();
  return [token] { return !token.expired(); };
}

std::function<bool()> AliveWhileActive(Component& component) {
  Handle<Component> h(&component);
  return [h] {
    Component* c = h.Get();
    return c && c->isActiveAndEnabled() && c->IsUsable();
  };
}

RoutineHandle StartRoutine(Component& owner, Task<void> routine) {
  return Scheduler::Get().Forget(std::move(routine), AliveWhileActive(owner), owner.name());
}

}  // namespace engine::tasks
