#include "game/screens/UINoNetWorkPanel.h"

#include "engine/core/App.h"

void UINoNetWorkPanel::Start() {
  if (engine::ui::Button* b = button.Get()) listener_ = b->onClick.AddListener([] { engine::App::Current().RequestQuit(); });
}

void UINoNetWorkPanel::OnDestroy() {
  // The button may outlive the notice (a button elsewhere in the scene): it must not quit then.
  if (engine::ui::Button* b = button.Get(); b && listener_) b->onClick.RemoveListener(listener_);
  listener_ = 0;
}
