#pragma once
// Blocking wait for a load: pumps the asset system on the calling (main) thread until the
// handle's load has finished. For tools and set-up code; game code awaits instead.
#include "engine/assets/AssetHandle.h"

struct AssetOperationHandleExtension {
  // Longest wait before giving up and returning the unfinished handle, in seconds.
  static constexpr double kLimitSeconds = 30.0;
  static engine::assets::AssetHandle WaitForAsyncOperationComplete(engine::assets::AssetHandle handle);
};
