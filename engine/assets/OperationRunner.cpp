/*
 * Moves work between worker threads, dedicated threads and the main thread. Jobs run off the main
 * thread and bring results back with PostToMain, whose functions run in the next Update. One mutex
 * guards the queues and the thread list, but not custom_, so Start, Update and PendingWork belong
 * on the same thread. After Shutdown begins, new jobs, threads and posts are dropped silently.
 */
#include "engine/assets/OperationRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine::assets {

OperationRunner::OperationRunner(int workerThreads) {
  // At least one worker exists even for a count of 0. The threads start in the body, when all
  // members they use are initialised.
  for (int i = 0; i < std::max(1, workerThreads); ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

OperationRunner::~OperationRunner() { Shutdown(); }

void OperationRunner::RunOnWorker(std::function<void()> job, int priority) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // nextOrder_ keeps equal priorities first in, first out: priorities 0, 5, 0 queued in that
    // order run as second, first, third.
    jobs_.push(Job{priority, nextOrder_++, std::move(job)});
  }
  wake_.notify_one();
}

void OperationRunner::StartThread(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  // Counted before the thread starts, so PendingWork sees the job at once.
  ++busy_;
  threads_.emplace_back([this, job = std::move(job)] {
    try {
      job();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("asset thread failed: ") + e.what());
    }
    --busy_;
  });
}

void OperationRunner::PostToMain(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  mainQueue_.push_back(std::move(fn));
}

void OperationRunner::Start(std::shared_ptr<AsyncOperation> operation) {
  if (!operation || operation->IsDone()) return;
  operation->SetProcessing();
  operation->OnStart();
  // An operation that finishes inside OnStart is never stepped.
  if (!operation->IsDone()) custom_.push_back(std::move(operation));
}

void OperationRunner::Update() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping the queue out lets the functions run without the lock, so they may post again; such
    // posts wait for the next Update.
    batch.swap(mainQueue_);
  }
  for (auto& fn : batch) fn();
  // Step a copy: an operation's step may start another one.
  auto running = custom_;
  for (auto& op : running) {
    if (!op->IsDone()) op->OnUpdate();
  }
  std::erase_if(custom_, [](const auto& op) { return op->IsDone(); });
}

void OperationRunner::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (shutDown_) return;
    shutDown_ = true;
    // Set under the mutex so that a worker about to wait cannot miss the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    // Joining happens without the lock, because a job still running may need it to post. A job
    // must not call Shutdown itself, as a thread cannot join itself.
    threads.swap(threads_);
  }
  for (auto& thread : threads) thread.join();
  std::lock_guard lock(mutex_);
  mainQueue_.clear();
  while (!jobs_.empty()) jobs_.pop();
}

int OperationRunner::PendingWork() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(jobs_.size() + mainQueue_.size() + custom_.size()) + busy_.load();
}

void OperationRunner::WorkerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = jobs_.top();
      jobs_.pop();
      // Raised under the same lock as the pop, so PendingWork never finds the job in neither
      // count. It falls only after run has returned, when any result is already posted.
      ++busy_;
    }
    try {
      job.run();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("asset worker job failed: ") + e.what());
    }
    --busy_;
  }
}

}  // namespace engine::assets
