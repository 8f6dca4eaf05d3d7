/*
 * Shows tips one at a time on a banner that slides between two marks. setAnimation either starts
 * the slide in at once or, while isShowing is set, queues the text and starts a showSaveContent
 * routine that polls each frame for its turn. The slide's end starts backStartPos, which holds,
 * slides back and clears isShowing, and that lets the next text out. run_ ties these delayed steps
 * to one message, so steps left over from a message taken away do nothing.
 */
#include "game/screens/UITip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"

using engine::tasks::Scheduler;

void UITip::Awake() {
  // The first live banner keeps both handles; a second one waking while it lives leaves them
  // alone.
  if (!instance.Alive()) {
    instance.Reset(this);
    current.Reset(this);
  }
}

void UITip::Update() { ListenForFailedSaves(); }

void UITip::ListenForFailedSaves() {
  if (instance.Get() != this || !GameArchitecture::Exists()) return;
  // The banner is the one listener; a new container (tests make them) is listened to again.
  GameArchitecture& architecture = GetArchitecture();
  // Update comes here each frame, so this count is also what stops a second registration.
  if (architecture.HandlerCount(typeid(Events::RecordNotSaved)) > 0) return;
  engine::Handle<UITip> self(this);
  failedSaves_ = architecture.RegisterEvent<Events::RecordNotSaved>([self](const Events::RecordNotSaved&) {
    if (UITip* tip = self.Get()) tip->setAnimation(recordNotSavedText);
  });
}

void UITip::OnDestroy() {
  // The handler is removed only while the container exists, so a teardown that ends it earlier is
  // tolerated.
  if (failedSaves_.valid() && GameArchitecture::Exists()) GetArchitecture().UnRegisterEvent(failedSaves_);
  failedSaves_ = {};
}

void UITip::HideAll() {
  allNeedShowTxt.clear();
  ++run_;  // the running message's hold and return routines end without acting
  isShowing = false;
  if (engine::Object* banner = uiTip.Get()) {
    // The slide is killed before the banner is placed, or it would go on moving it away from the
    // start mark.
    engine::TweenManager::Get().KillByKey(&banner->transform());
    ReadMarks();
    banner->transform().SetPosition(startPos);
  }
}

void UITip::ReadMarks() {
  if (engine::Object* s = TipStartPos.Get()) startPos = s->transform().position();
  if (engine::Object* e = TipEndPos.Get()) endPos = e->transform().position();
}

void UITip::Start() {
  ReadMarks();
  if (engine::Object* banner = uiTip.Get()) {
    banner->transform().SetPosition(startPos);
    showContent.Reset(banner->GetComponentInChildren<engine::ui::Text>(true));
  }
  audioTip.Reset(object().GetComponent<engine::AudioSourceComponent>());
}

void UITip::setAnimation(const std::string& content) {
  if (isShowing) {
    // Only waiting texts are compared. The text on screen is not in the queue, so sending it again
    // queues it once more.
    if (std::find(allNeedShowTxt.begin(), allNeedShowTxt.end(), content) != allNeedShowTxt.end()) return;
    allNeedShowTxt.push_back(content);
    Scheduler::Get().Forget(showSaveContent(), engine::tasks::AliveWhile(*this), "tip queue");
    return;
  }
  // Set before the slide starts, so a tip sent during it goes to the queue. The missing-banner
  // exit below must clear it, or later tips would wait forever.
  isShowing = true;
  if (engine::ui::Text* text = showContent.Get()) text->text = content;
  if (engine::AudioSourceComponent* sound = audioTip.Get()) sound->Play();
  engine::Object* banner = uiTip.Get();
  if (!banner) {
    isShowing = false;
    return;
  }
  engine::EventLog::Emit("tip", {{"text", content}});
  ReadMarks();
  engine::TweenManager::Get().KillByKey(&banner->transform());
  engine::Handle<UITip> self(this);
  // Example: this message gets run 1 and HideAll raises run_ to 2; the hold of run 1 then wakes,
  // sees 2 and ends without moving the banner.
  const int run = ++run_;
  engine::TweenPosition(banner->transform(), endPos, {.duration = duration, .onComplete = [self, run] {
                          if (UITip* tip = self.Get(); tip && tip->run_ == run)
                            Scheduler::Get().Forget(tip->backStartPos(run), engine::tasks::AliveWhile(*tip), "tip return");
                        }});
}

engine::tasks::Task<void> UITip::backStartPos(int run) {
  co_await engine::tasks::WaitSeconds{holdSeconds};
  if (run_ != run) co_return;
  engine::Object* banner = uiTip.Get();
  if (!banner) {
    isShowing = false;
    co_return;
  }
  ReadMarks();
  engine::Handle<UITip> self(this);
  engine::TweenPosition(banner->transform(), startPos, {.duration = duration, .onComplete = [self, run] {
                          // The banner is free only once it is back, so one message takes about
                          // 0.5 + 0.6 + 0.5 = 1.6 s.
                          if (UITip* tip = self.Get(); tip && tip->run_ == run) tip->isShowing = false;
                        }});
}

engine::tasks::Task<void> UITip::showSaveContent() {
  for (;;) {
    if (allNeedShowTxt.empty()) co_return;
    if (!isShowing) {
      std::string next = allNeedShowTxt.front();
      // Taken out before setAnimation, which sets isShowing at once; other waiting routines then
      // see the banner as busy and leave the next text queued.
      allNeedShowTxt.pop_front();
      setAnimation(next);
    }
    co_await engine::tasks::NextFrame();
  }
}
