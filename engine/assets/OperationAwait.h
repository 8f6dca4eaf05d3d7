#pragma once
// Waiting in a task for an asset operation or a load: resumes in the first task stage after
// the operation finished (at once when it has already).
//
// The awaiters are named locals, not temporaries in the co_await expression: GCC 12 destroys
// such temporaries twice when they hold captures.
#include <memory>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Task.h"

namespace engine::assets {

inline tasks::Task<void> WaitForOperation(std::shared_ptr<AsyncOperation> operation) {
  if (operation && !operation->IsDone()) {
    tasks::WaitUntil done{[operation] { return operation->IsDone(); }};
    co_await done;
  }
}

// A handle without a load (a default handle) is done at once.
inline tasks::Task<void> WaitForHandle(AssetHandle handle) {
  if (handle.Operation() && !handle.IsDone()) {
    tasks::WaitUntil done{[handle] { return handle.IsDone(); }};
    co_await done;
  }
}

}  // namespace engine::assets
