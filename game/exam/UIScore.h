#pragma once
// The score command: shows a score on the open game screen's score text, as a whole number
// ("100", "95", "75", "0"). Without an open, active game screen it shows nothing.
#include <string>

#include "engine/arch/Architecture.h"
#include "engine/core/Handle.h"

class GameScreen;

class UIScore : public engine::arch::ICommand {
 public:
  explicit UIScore(float value) : value(value) {}

  float value;
  engine::Handle<GameScreen> UIGamePanel;  // looked up when the command runs

  void Execute(engine::arch::Architecture& architecture) override;
  void setScoreTxt(float value);

  // The score as the game screen writes it.
  static std::string Format(float value);
};
