#pragma once
// Runs the asset layer's background work and hands results to the main thread.
//
// - RunOnWorker: short I/O jobs on a small pool of worker threads, highest priority first.
// - StartThread: a long job (a download) on its own thread; it should watch Stopping().
// - PostToMain: a function run by the next Update on the main thread (thread-safe).
// - Start: a custom operation stepped by every Update until it finishes.
//
// Shutdown (also done by the destructor) stops the workers, joins every thread and drops
// main-thread functions that have not run.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "engine/assets/AsyncOperation.h"

namespace engine::assets {

class OperationRunner {
 public:
  explicit OperationRunner(int workerThreads = 2);
  ~OperationRunner();
  OperationRunner(const OperationRunner&) = delete;
  OperationRunner& operator=(const OperationRunner&) = delete;

  void RunOnWorker(std::function<void()> job, int priority = 0);
  void StartThread(std::function<void()> job);
  void PostToMain(std::function<void()> fn);
  void Start(std::shared_ptr<AsyncOperation> operation);

  // Main thread, once per frame: runs posted functions, then steps custom operations.
  void Update();
  void Shutdown();

  bool Stopping() const { return stopping_.load(); }
  const std::atomic<bool>& StopFlag() const { return stopping_; }
  // Jobs queued or running on workers and threads, plus posts not yet run (tests use it to
  // pump until quiet).
  int PendingWork() const;

 private:
  struct Job {
    int priority = 0;
    std::uint64_t order = 0;
    std::function<void()> run;
    bool operator<(const Job& other) const {
      return priority != other.priority ? priority < other.priority : order > other.order;
    }
  };
  void WorkerLoop();

  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::priority_queue<Job> jobs_;
  std::uint64_t nextOrder_ = 0;
  std::deque<std::function<void()>> mainQueue_;
  std::vector<std::thread> workers_;
  std::vector<std::thread> threads_;
  std::atomic<int> busy_{0};
  std::vector<std::shared_ptr<AsyncOperation>> custom_;
  bool shutDown_ = false;
};

}  // namespace engine::assets
