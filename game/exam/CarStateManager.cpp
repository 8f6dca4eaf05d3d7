#include "game/exam/CarStateManager.h"

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "game/core/SoundDefine.h"
#include "game/core/SoundManager.h"

namespace {
// A result panel that cannot open leaves the examination's state as it is. The panels belong
// to the screens; the judge names them as they are registered.
void OpenResultPanel(const char* panelName) {
  try {
    engine::panels::PanelManager::Get().Open(panelName, engine::panels::PanelLevel::Common);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("打开结果面板失败：") + e.what());
  }
}
}  // namespace

void CarStateManager::SetCarState(CarState state) {
  if (state == carState_) return;
  carState_ = state;
  engine::EventLog::Emit("state", {{"value", std::string(Name(state))}});
}

void CarStateManager::setGameOver() {
  if (carState_ == CarState::GameOver) return;
  SetCarState(CarState::GameOver);
  SoundManager::Instance().PlaySound2D(SoundDefine::KSBHG, 1.0f);
  OpenResultPanel("UIGameOverPanel");
}

void CarStateManager::setVectory() {
  SetCarState(CarState::Vectory);
  OpenResultPanel("UIVectoryPanel");
}

std::string_view CarStateManager::Name(CarState state) {
  switch (state) {
    case CarState::Testing: return "Testing";
    case CarState::Idle: return "Idle";
    case CarState::GameOver: return "GameOver";
    case CarState::Vectory: return "Vectory";
    case CarState::CompleteOneTest: return "CompleteOneTest";
    case CarState::Exercise: return "Exercise";
  }
  return "";
}
