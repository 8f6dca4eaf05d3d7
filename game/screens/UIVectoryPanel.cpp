/*
 * Wires the two buttons: retry just closes the panel, while home sends EndGameRequested to the
 * rest of the game and then closes it.
 */
#include "game/screens/UIVectoryPanel.h"

#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"

void UIVectoryPanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>&) {
  if (auto* b = retryBtn.Get()) b->onClick.AddListener([this] { retryClick(); });
  if (auto* b = backHmoeBtn.Get()) b->onClick.AddListener([this] { backHomeClick(); });
}

void UIVectoryPanel::backHomeClick() {
  GetArchitecture().SendEvent(Events::EndGameRequested{});
  CloseSelf();
}
