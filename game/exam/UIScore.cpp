#include "game/exam/UIScore.h"

#include <charconv>

#include "engine/panels/PanelManager.h"
#include "engine/ui/Text.h"

void UIScore::Execute(engine::arch::Architecture& /*architecture*/) { setScoreTxt(value); }

void UIScore::setScoreTxt(float shown) {
  if (!UIGamePanel) {
    if (auto* panels = engine::panels::PanelManager::Find()) UIGamePanel.Reset(panels->Find("UIGamePanel"));
  }
  engine::panels::UIPanel* panel = UIGamePanel.Get();
  if (!panel || !panel->object().activeInHierarchy()) return;
  // The game screen names its widgets after its fields.
  engine::Object* holder = panel->object().FindDeep("ScoreText");
  auto* text = holder ? holder->GetComponent<engine::ui::Text>() : nullptr;
  if (text) text->text = Format(shown);
}

std::string UIScore::Format(float value) {
  // The shortest general form, whatever the C library's locale: whole scores show no decimals.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  return std::string(buffer, result.ptr);
}
