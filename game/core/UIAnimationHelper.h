#pragma once
// The pop-in and pop-out scale animations of popups. A new scale animation on an object
// replaces the one still running on it.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

struct UIAnimationHelper {
  static constexpr float kDuration = 0.2f;  // s

  // From 0.1 to 1 with a slight overshoot; then `oncomplete`.
  static void UIScaleAnimation_Show(engine::Transform& tranAnimation, std::function<void()> oncomplete = {});
  // From 1 to 0, slow then fast; then back to scale 1 and `oncomplete`.
  static void UIScaleAnimation_Hide(engine::Transform& tranAnimation, std::function<void()> oncomplete = {});

  // Kills the running scale tween of `t` and starts one from `from` to `to`.
  static void RestartScaleTween(engine::Transform& t, float from, float to, float seconds, engine::Ease ease,
                                std::function<void()> oncomplete);
};
