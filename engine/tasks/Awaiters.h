#pragma once
// Things a task can wait for. All are measured by the frame loop of the running App.
#include <coroutine>
#include <functional>

#include "engine/tasks/Scheduler.h"

namespace engine::tasks {

namespace detail {
template <class P>
std::shared_ptr<ChainState> ChainOf(std::coroutine_handle<P> h) {
  if constexpr (ChainPromise<P>) return h.promise().chain;
  return nullptr;
}
}  // namespace detail

// Resumes once `ready` is true, checked in the task stage from the next frame on.
struct WaitUntil {
  std::function<bool()> ready;
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Scheduler::Get().Park(h, detail::ChainOf(h), std::move(ready));
  }
  void await_resume() const {}
};

// Resumes `count` frames later (1: the next frame).
struct WaitFrames {
  int count = 1;
  bool await_ready() const { return count <= 0; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    const auto target = App::Current().time().frameCount + count;
    Scheduler::Get().Park(h, detail::ChainOf(h), [target] { return App::Current().time().frameCount >= target; });
  }
  void await_resume() const {}
};

inline WaitFrames NextFrame() { return WaitFrames{1}; }

// Resumes after `seconds` of scaled game time.
struct WaitSeconds {
  double seconds = 0.0;
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    const double end = App::Current().time().time + seconds - 1e-9;
    Scheduler::Get().Park(h, detail::ChainOf(h), [end] { return App::Current().time().time >= end; });
  }
  void await_resume() const {}
};

// Resumes after `seconds` of real time.
struct WaitRealSeconds {
  double seconds = 0.0;
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    const double end = RealClock::Now() + seconds;
    Scheduler::Get().Park(h, detail::ChainOf(h), [end] { return RealClock::Now() >= end; });
  }
  void await_resume() const {}
};

}  // namespace engine::tasks
