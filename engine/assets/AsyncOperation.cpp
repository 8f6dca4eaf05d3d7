/*
 * Holds an operation's completion callbacks and runs them when it ends. Succeed and Fail both go
 * through Finish, which sets the final status before it calls anything, so a callback sees IsDone
 * as true and another one registered from inside it runs at once.
 */
#include "engine/assets/AsyncOperation.h"

#include <algorithm>

namespace engine::assets {

const char* ToString(OperationStatus status) {
  switch (status) {
    case OperationStatus::None: return "none";
    case OperationStatus::Processing: return "processing";
    case OperationStatus::Succeed: return "succeed";
    case OperationStatus::Failed: return "failed";
  }
  return "?";
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (!callback) return;
  if (IsDone()) {
    callback();
  } else {
    callbacks_.push_back(std::move(callback));
  }
}

void AsyncOperation::Abort() {
  if (IsDone()) return;
  OnAbort();
  Fail("aborted");
}

void AsyncOperation::SetProgress(float progress) { progress_ = std::clamp(progress, 0.0f, 1.0f); }

void AsyncOperation::Succeed() {
  error_.clear();
  progress_ = 1.0f;
  Finish(OperationStatus::Succeed);
}

void AsyncOperation::Fail(std::string error) {
  error_ = std::move(error);
  Finish(OperationStatus::Failed);
}

void AsyncOperation::Finish(OperationStatus status) {
  // A second finish stops here, so the first final status stays and no callback runs twice.
  if (IsDone()) return;
  status_ = status;
  // A callback may drop the last reference to this operation: hold one while they run.
  auto keep = weak_from_this().lock();
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) callback();
}

}  // namespace engine::assets
