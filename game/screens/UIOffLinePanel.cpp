/*
 * Runs the retry cycle of the offline notice. A press on the button hides it, shows the tip and
 * starts CheckNet, which polls once per frame while a looping tween types the text. The check ends
 * by closing the panel or by bringing the button back for another try. OnHide stops both the
 * routine and the tween, then lets the watchdog continue.
 */
#include "game/screens/UIOffLinePanel.h"

#include "engine/core/Time.h"
#include "engine/panels/PanelManager.h"
#include "engine/tasks/Awaiters.h"
#include "game/core/CheckNetWork.h"
#include "game/core/LocalizationMgr.h"

void UIOffLinePanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>&) {
  if (auto* b = Retrybtn.Get()) b->onClick.AddListener([this] { OnRetry(); });
}

// Puts back the starting state, since an earlier check may have closed the panel with the button
// hidden and the tip shown.
void UIOffLinePanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) {
  if (auto* b = Retrybtn.Get()) b->object().SetActive(true);
  if (auto* p = tipPanel.Get()) p->object().SetActive(false);
}

void UIOffLinePanel::OnHide() {
  // Whatever way the notice goes, no check or typing outlives it.
  check_.Stop();
  StopTyping();
  if (CheckNetWork* watchdog = CheckNetWork::InstanceNotAutoCreate()) watchdog->ContinueCheck();
}

void UIOffLinePanel::OnRetry() {
  if (auto* b = Retrybtn.Get()) b->object().SetActive(false);
  if (auto* p = tipPanel.Get()) p->object().SetActive(true);
  check_.Stop();
  check_ = engine::tasks::StartRoutine(*this, CheckNet());
}

// Types the text once over kTypeSeconds and calls itself again on completion, so a full two-second
// check shows about two rounds. The callbacks hold handles, not raw pointers, because the panel or
// the text may be destroyed while the tween runs.
void UIOffLinePanel::StartTyping(const std::string& text) {
  engine::ui::Text* t = tipTxt.Get();
  if (!t) return;
  t->text.clear();
  engine::Handle<engine::ui::Text> target(t);
  engine::Handle<UIOffLinePanel> self(this);
  engine::TweenSpec spec;
  spec.duration = kTypeSeconds;
  spec.ease = engine::Ease::Linear;
  // Unscaled time keeps the text moving even when game time is paused.
  spec.unscaledTime = true;
  // Types the text from empty, then again from the start, without end.
  spec.onComplete = [self, text] {
    // StopTyping sets typing_ to 0, so a completion that arrives after it does not start another
    // round.
    if (UIOffLinePanel* panel = self.Get(); panel && panel->typing_ != 0) panel->StartTyping(text);
  };
  typing_ = engine::TweenText(
      *t, text,
      [target](const std::string& shown) {
        if (engine::ui::Text* tt = target.Get()) tt->text = shown;
      },
      spec);
}

void UIOffLinePanel::StopTyping() {
  if (typing_ != 0) engine::TweenManager::Get().Kill(typing_);
  typing_ = 0;
}

engine::tasks::Task<void> UIOffLinePanel::CheckNet() {
  const std::string checking = LocalizationMgr::Instance().GetLanguage("on examination") + "...";
  StopTyping();
  StartTyping(checking);
  const double started = engine::RealClock::Now();
  for (;;) {
    // The limit is tested before the network, and the first pass starts near 0 s, so each press
    // gets at least one check. The first frame past 2 s gives up without asking again.
    if (engine::RealClock::Now() - started > retryTime) {
      StopTyping();
      if (auto* t = tipTxt.Get()) t->text = LocalizationMgr::Instance().GetLanguage("CantFindLine");
      if (auto* b = Retrybtn.Get()) b->object().SetActive(true);
      co_return;
    }
    if (CheckNetWork::Instance().CheckNetwork(false)) {
      StopTyping();
      CloseSelf();
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}
