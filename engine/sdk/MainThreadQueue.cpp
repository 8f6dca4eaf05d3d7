/*
 * Passes work from other threads to the main thread through one mutex-guarded queue shared by the
 * whole process. Post appends under the lock, and a pump component on a persistent object calls
 * Drain in its Update. Work posted before AttachToCurrentApp waits in the queue.
 */
#include "engine/sdk/MainThreadQueue.h"

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"

namespace engine::sdk {
namespace {

struct QueueState {
  std::mutex mutex;
  std::deque<std::function<void()>> work;
};

QueueState& queue() {
  static QueueState q;
  return q;
}

// Drains the queue each frame; lives on a persistent object of the runtime.
class MainThreadPump : public Component {
 public:
  void Update() override { MainThreadQueue::Drain(); }
};

Handle<MainThreadPump>& pump() {
  static Handle<MainThreadPump> p;
  return p;
}

}  // namespace

void MainThreadQueue::AttachToCurrentApp() {
  // The handle dies with its runtime, so a later App gets a new pump while a second call under the
  // same App does nothing.
  if (!App::HasCurrent() || pump().Alive()) return;
  App& app = App::Current();
  Object& holder = app.CreateObject("[MainThreadQueue]");
  app.MarkPersistent(holder);
  pump().Reset(&holder.AddComponent<MainThreadPump>());
}

void MainThreadQueue::Post(std::function<void()> work) {
  {
    std::lock_guard lock(queue().mutex);
    queue().work.push_back(std::move(work));
  }
}

void MainThreadQueue::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(queue().mutex);
    batch.swap(queue().work);
  }
  // Runs outside the lock, so the work itself may call Post; std::mutex cannot be locked twice by
  // one thread.
  for (auto& w : batch) w();
}

std::size_t MainThreadQueue::Pending() {
  std::lock_guard lock(queue().mutex);
  return queue().work.size();
}

void MainThreadQueue::Clear() {
  std::lock_guard lock(queue().mutex);
  queue().work.clear();
}
ENGINE_RESET_FOR_TESTS(MainThreadQueue, ResetOrder::Queues, [] { MainThreadQueue::Clear(); });

}  // namespace engine::sdk
