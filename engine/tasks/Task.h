#pragma once
// Frame-bound coroutines. A Task is lazy: it starts when awaited, forgotten (Forget) or
// started as a routine, and then runs synchronously up to its first wait. Every resume
// happens on the main thread inside the frame loop's task stage.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine::tasks {

// Shared by every frame of one chain of awaits; the scheduler drops waiters whose chain died.
struct ChainState {
  bool cancelled = false;
  std::function<bool()> alive;  // asked before every resume; false cancels the chain
};

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::shared_ptr<ChainState> chain;
  std::exception_ptr error;
  bool started = false;
};

template <class P>
concept ChainPromise = std::is_base_of_v<PromiseBase, P>;

template <class T>
class Task;

namespace detail {

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

template <class Derived>
struct PromiseCommon : PromiseBase {
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseCommon<Promise<T>> {
  std::optional<T> value;
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct Promise<void> : PromiseCommon<Promise<void>> {
  Task<void> get_return_object();
  void return_void() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return h_ && h_.done(); }
  bool failed() const { return done() && h_.promise().error != nullptr; }
  std::exception_ptr error() const { return h_ ? h_.promise().error : nullptr; }

  // Starts a task nobody awaits as the root of its own chain (used by the scheduler).
  void StartAsRoot(std::shared_ptr<ChainState> chain) {
    h_.promise().chain = std::move(chain);
    h_.promise().started = true;
    h_.resume();
  }

  // The result of a finished task; rethrows its failure.
  decltype(auto) Result() {
    if (h_.promise().error) std::rethrow_exception(h_.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*h_.promise().value);
  }

  // Awaiting starts the task (when it has not started) and resumes when it completes.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    h_.promise().continuation = parent;
    if constexpr (ChainPromise<P>) h_.promise().chain = parent.promise().chain;
    if (h_.promise().started) return std::noop_coroutine();  // already running: just wait
    h_.promise().started = true;
    return h_;
  }
  decltype(auto) await_resume() { return Result(); }

 private:
  void Destroy() {
    if (h_) {
      h_.destroy();
      h_ = {};
    }
  }
  Handle h_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine::tasks
