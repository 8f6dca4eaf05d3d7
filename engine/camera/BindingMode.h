#pragma once
// How an orbit camera's heading is read.
namespace engine {

enum class BindingMode {
  // The heading is a world heading: 0 puts the camera on the target's -z side, whichever
  // way the target faces.
  WorldSpace,
  // The heading is relative to the target's own heading about the world's up (its pitch and
  // roll are ignored): 0 puts the camera behind the target and it swings round as the
  // target turns.
  LockToTargetWithWorldUp,
};

}  // namespace engine
