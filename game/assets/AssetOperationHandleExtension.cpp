/*
 * Pumps the asset runtime in a loop on the calling thread until the handle is done or the time
 * limit passes; with no runtime or no operation the handle comes back at once.
 */
#include "game/assets/AssetOperationHandleExtension.h"

#include <chrono>
#include <thread>

#include "engine/assets/AssetRuntime.h"
#include "engine/core/Log.h"

engine::assets::AssetHandle AssetOperationHandleExtension::WaitForAsyncOperationComplete(engine::assets::AssetHandle handle) {
  auto* runtime = engine::assets::AssetRuntime::Find();
  if (!runtime || !handle.Operation()) return handle;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLimitSeconds);
  while (!handle.IsDone()) {
    if (std::chrono::steady_clock::now() > limit) {
      // Running out of time is only logged, so callers must check the returned handle for
      // completion themselves.
      engine::Log::Error("等待资源加载超时：" + handle.Address());
      break;
    }
    runtime->Update();
    // Checked again so that the update which finishes the load is not followed by a needless
    // sleep.
    if (!handle.IsDone()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return handle;
}
