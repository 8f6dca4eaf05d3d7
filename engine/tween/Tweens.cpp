/*
 * Keeps a list of running tweens and advances them once per frame. The shorthands at the end
 * capture a start and an end value in a callback and hand it to Start; Tick turns elapsed time
 * into eased progress and calls it. Killing, finishing or losing the target only marks an entry
 * dead, and Tick erases dead entries after its loop, so callbacks may start or kill tweens freely.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

TweenManager::TweenManager() {
  hookId_ = App::Current().AddStageHook(FrameStage::Tweens, [this] { Tick(); });
}

TweenManager::~TweenManager() {
  if (App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
}

TweenManager& TweenManager::Get() { return App::Current().Service<TweenManager>(); }

TweenId TweenManager::Start(const Lifetime& target, TweenSpec spec, std::function<void(float)> apply, const void* key,
                            TweenChannel channel) {
  const TweenId id = nextId_++;
  // Without a key the tween is filed under the address of the target's Lifetime part, which in a
  // class with several bases can differ from the object's own address. KillByKey needs that same
  // address.
  tweens_.push_back({id, target.LifetimeToken(), key ? key : &target, channel, std::move(spec), std::move(apply)});
  return id;
}

// The entry stays in the list, and in Count(), until the end of the next Tick; onComplete is not
// called.
bool TweenManager::Kill(TweenId id) {
  for (auto& e : tweens_)
    if (e.id == id && !e.dead) {
      e.dead = true;
      return true;
    }
  return false;
}

int TweenManager::KillByKey(const void* key) {
  int n = 0;
  for (auto& e : tweens_)
    if (e.key == key && !e.dead) {
      e.dead = true;
      ++n;
    }
  return n;
}

int TweenManager::KillByKey(const void* key, TweenChannel channel) {
  int n = 0;
  for (auto& e : tweens_)
    if (e.key == key && e.channel == channel && !e.dead) {
      e.dead = true;
      ++n;
    }
  return n;
}

bool TweenManager::IsRunning(TweenId id) const {
  for (const auto& e : tweens_)
    if (e.id == id) return !e.dead;
  return false;
}

void TweenManager::Tick() {
  const Time& time = App::Current().time();
  // Callbacks may start tweens: iterate by index over the entries present now.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (tweens_[i].dead) continue;
    if (tweens_[i].target.expired()) {
      tweens_[i].dead = true;
      continue;
    }
    tweens_[i].elapsed += tweens_[i].spec.unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    // With delay 0.1, duration 0.3 and 0.25 s elapsed, active is 0.15 and t is 0.5, which OutQuad
    // turns into 0.75. A duration of zero or less jumps to the end on the first tick past the
    // delay.
    const float active = tweens_[i].elapsed - tweens_[i].spec.delay;
    if (active < 0.0f) continue;
    const float d = tweens_[i].spec.duration;
    const float t = d <= 0.0f ? 1.0f : std::min(1.0f, active / d);
    // Called through a copy, because a callback that starts a tween can reallocate tweens_ and
    // move the stored function while it runs. Entries are indexed afresh each time for the same
    // reason.
    auto apply = tweens_[i].apply;
    apply(Evaluate(tweens_[i].spec.ease, t));
    // apply may have killed this very tween, which must then not report completion.
    if (t >= 1.0f && !tweens_[i].dead) {
      // Marked before onComplete, so the callback already sees IsRunning as false.
      tweens_[i].dead = true;
      if (auto done = tweens_[i].spec.onComplete) done();
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Entry& e) { return e.dead; }), tweens_.end());
}

namespace {
template <class V>
V Lerp(const V& a, const V& b, float t) {
  return a + (b - a) * t;
}
}  // namespace

// The start is read at this call, not when the delay ends, so movement during the delay is
// overwritten. The raw pointer is used only after Tick has found the object's token alive.
TweenId TweenLocalPosition(Transform& t, Vec3 end, TweenSpec spec) {
  const Vec3 start = t.localPosition();
  Transform* tr = &t;
  return TweenManager::Get().Start(t.object(), std::move(spec), [tr, start, end](float k) { tr->SetLocalPosition(Lerp(start, end, k)); }, tr,
                                   TweenChannel::Position);
}

// Works in world space but shares the Position channel with TweenLocalPosition, so killing that
// channel stops both kinds.
TweenId TweenPosition(Transform& t, Vec3 end, TweenSpec spec) {
  const Vec3 start = t.position();
  Transform* tr = &t;
  return TweenManager::Get().Start(t.object(), std::move(spec), [tr, start, end](float k) { tr->SetPosition(Lerp(start, end, k)); }, tr,
                                   TweenChannel::Position);
}

TweenId TweenLocalScale(Transform& t, Vec3 end, TweenSpec spec) {
  const Vec3 start = t.localScale();
  Transform* tr = &t;
  return TweenManager::Get().Start(t.object(), std::move(spec), [tr, start, end](float k) { tr->SetLocalScale(Lerp(start, end, k)); }, tr,
                                   TweenChannel::Scale);
}

TweenId TweenLocalRotation(Transform& t, Quat end, TweenSpec spec) {
  const Quat start = t.localRotation();
  Transform* tr = &t;
  // slerp takes the shorter arc between the two rotations.
  return TweenManager::Get().Start(t.object(), std::move(spec), [tr, start, end](float k) { tr->SetLocalRotation(glm::slerp(start, end, k)); }, tr,
                                   TweenChannel::Rotation);
}

TweenId TweenFloat(const Lifetime& target, float from, float to, std::function<void(float)> set, TweenSpec spec) {
  return TweenManager::Get().Start(target, std::move(spec), [set = std::move(set), from, to](float k) { set(from + (to - from) * k); });
}

TweenId TweenColor(const Lifetime& target, Vec4 from, Vec4 to, std::function<void(Vec4)> set, TweenSpec spec) {
  return TweenManager::Get().Start(target, std::move(spec), [set = std::move(set), from, to](float k) { set(Lerp(from, to, k)); });
}

TweenId TweenText(const Lifetime& target, std::string text, std::function<void(const std::string&)> set, TweenSpec spec) {
  // Byte offsets where each code point ends, so a cut never splits a character.
  std::vector<std::size_t> ends;
  // For the bytes of "aé" (61 C3 A9) this records 1 and 3, as A9 is a continuation byte.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) ends.push_back(i + 1);
  return TweenManager::Get().Start(target, std::move(spec), [set = std::move(set), text = std::move(text), ends](float k) {
    // The small addend keeps rounding from holding back a character that is due. With ends {1, 3},
    // k = 0.5 shows one character and k = 1 both; the min below covers curves that pass 1. Empty
    // text gives count 0, so ends is not indexed.
    const std::size_t count = static_cast<std::size_t>(k * static_cast<float>(ends.size()) + 1e-4f);
    set(count == 0 ? std::string() : text.substr(0, ends[std::min(count, ends.size()) - 1]));
  });
}

}  // namespace engine
