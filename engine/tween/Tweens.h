#pragma once
// Tweens: a value driven from its start to an end over a duration, bound to a target whose
// death kills the tween. Run once per frame by the frame loop's tween stage.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

using TweenId = int;

// What a tween drives on its target, so that a new tween of one kind replaces only its own kind
// (a pop of the scale must not stop a slide of the same object).
enum class TweenChannel { Value, Position, Rotation, Scale };

struct TweenSpec {
  float duration = 0.3f;  // s
  float delay = 0.0f;     // s before the value starts moving
  Ease ease = Ease::OutQuad;
  bool unscaledTime = false;
  std::function<void()> onComplete;
};

class TweenManager : public AppService {
 public:
  TweenManager();
  ~TweenManager() override;
  static TweenManager& Get();

  // Drives `apply(progress)` with the eased progress 0..1. `target` bounds its life.
  TweenId Start(const Lifetime& target, TweenSpec spec, std::function<void(float)> apply, const void* key = nullptr,
                TweenChannel channel = TweenChannel::Value);
  // Stops a tween without completing it. Returns whether it was running.
  bool Kill(TweenId id);
  // Stops every tween started with this key (a target object's address, say).
  int KillByKey(const void* key);
  // Stops the tweens started with this key that drive `channel` (a transform's scale, say).
  int KillByKey(const void* key, TweenChannel channel);
  bool IsRunning(TweenId id) const;
  std::size_t Count() const { return tweens_.size(); }

  void Tick();

 private:
  struct Entry {
    TweenId id;
    std::weak_ptr<char> target;
    const void* key;
    TweenChannel channel;
    TweenSpec spec;
    std::function<void(float)> apply;
    float elapsed = 0.0f;
    bool dead = false;
  };
  std::vector<Entry> tweens_;
  TweenId nextId_ = 1;
  int hookId_ = 0;
};

// Shorthands, keyed by their transform (or target) and channel; each kills nothing by itself
// (callers kill the previous tween when they must).
TweenId TweenLocalPosition(Transform& t, Vec3 end, TweenSpec spec);
TweenId TweenPosition(Transform& t, Vec3 end, TweenSpec spec);
TweenId TweenLocalScale(Transform& t, Vec3 end, TweenSpec spec);
TweenId TweenLocalRotation(Transform& t, Quat end, TweenSpec spec);
TweenId TweenFloat(const Lifetime& target, float from, float to, std::function<void(float)> set, TweenSpec spec);
TweenId TweenColor(const Lifetime& target, Vec4 from, Vec4 to, std::function<void(Vec4)> set, TweenSpec spec);
// Reveals `text` one character (UTF-8 code point) at a time.
TweenId TweenText(const Lifetime& target, std::string text, std::function<void(const std::string&)> set, TweenSpec spec);

}  // namespace engine
