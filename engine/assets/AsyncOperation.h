#pragma once
// An asynchronous operation of the asset layer: a status, a progress from 0 to 1 and an
// error text, changed only on the main thread (by the runner's Update), so game code polls it
// or awaits it without locks. Completion callbacks run once, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::assets {

enum class OperationStatus { None, Processing, Succeed, Failed };

const char* ToString(OperationStatus status);

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  OperationStatus Status() const { return status_; }
  float Progress() const { return progress_; }
  const std::string& Error() const { return error_; }
  bool IsDone() const { return status_ == OperationStatus::Succeed || status_ == OperationStatus::Failed; }
  bool Succeeded() const { return status_ == OperationStatus::Succeed; }

  // Runs `callback` when the operation finishes; at once when it already has.
  void OnCompleted(std::function<void()> callback);

  // For operations stepped by an OperationRunner (custom operations): called once when the
  // runner starts it, then on every Update until it finishes; OnAbort when it is aborted.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnAbort() {}
  // Finishes a running operation as failed with "aborted"; runs OnAbort first.
  void Abort();

  // Used by the operation itself and by the systems that drive it (main thread only).
  void SetProcessing() { status_ = OperationStatus::Processing; }
  void SetProgress(float progress);
  void Succeed();
  void Fail(std::string error);

 private:
  void Finish(OperationStatus status);

  OperationStatus status_ = OperationStatus::None;
  float progress_ = 0.0f;
  std::string error_;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine::assets
