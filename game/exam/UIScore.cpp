#include "game/exam/UIScore.h"

#include <charconv>

#include "engine/ui/Text.h"
#include "game/vehicle/GameScreen.h"

void UIScore::Execute(engine::arch::Architecture& /*architecture*/) { setScoreTxt(value); }

void UIScore::setScoreTxt(float shown) {
  if (!UIGamePanel) UIGamePanel.Reset(GameScreen::Current());
  GameScreen* panel = UIGamePanel.Get();
  if (!panel || !panel->object().activeInHierarchy()) return;
  if (engine::ui::Text* text = panel->ScoreLabel()) text->text = Format(shown);
}

std::string UIScore::Format(float value) {
  // The shortest general form, whatever the C library's locale: whole scores show no decimals.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  return std::string(buffer, result.ptr);
}
