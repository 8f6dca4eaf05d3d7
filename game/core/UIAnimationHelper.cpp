#include "game/core/UIAnimationHelper.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void UIAnimationHelper::RestartScaleTween(engine::Transform& t, float from, float to, float seconds, engine::Ease ease,
                                          std::function<void()> oncomplete) {
  // A new scale tween replaces the old, so two never fight; the object's other tweens (a slide
  // of the same panel) run on.
  engine::TweenManager::Get().KillByKey(&t, engine::TweenChannel::Scale);
  t.SetLocalScale(engine::Vec3(from));
  engine::TweenLocalScale(t, engine::Vec3(to),
                          {.duration = seconds, .ease = ease, .onComplete = std::move(oncomplete)});
}

void UIAnimationHelper::UIScaleAnimation_Show(engine::Transform& tranAnimation, std::function<void()> oncomplete) {
  RestartScaleTween(tranAnimation, 0.1f, 1.0f, kDuration, engine::Ease::OutBack, std::move(oncomplete));
}

void UIAnimationHelper::UIScaleAnimation_Hide(engine::Transform& tranAnimation, std::function<void()> oncomplete) {
  engine::Handle<engine::Object> target(&tranAnimation.object());
  RestartScaleTween(tranAnimation, 1.0f, 0.0f, kDuration, engine::Ease::InCubic,
                    [target, oncomplete = std::move(oncomplete)] {
                      // Full size again for the next showing, although it ends invisible.
                      if (engine::Object* o = target.Get()) o->transform().SetLocalScale(engine::Vec3(1.0f));
                      if (oncomplete) oncomplete();
                    });
}
