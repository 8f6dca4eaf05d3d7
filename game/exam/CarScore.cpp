/*
 * Keeps one score, made on first use, that penalties lower and initScore refills. Each change is
 * logged and sent to the screen. After a penalty the score is then held against the pass mark of
 * the current mode, and one below it ends the examination.
 */
#include "game/exam/CarScore.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/StaticResets.h"
#include "game/core/GameArchitecture.h"
#include "game/exam/CarStateManager.h"
#include "game/exam/UIScore.h"
#include "game/core/CarSubject.h"

namespace {
std::unique_ptr<CarScore>& Instance() {
  static std::unique_ptr<CarScore> score;
  return score;
}
}  // namespace

CarScore& CarScore::instance() {
  auto& score = Instance();
  if (!score) score.reset(new CarScore());
  return *score;
}

void CarScore::ResetForTests() { Instance().reset(); }
ENGINE_RESET_FOR_TESTS(CarScore, engine::ResetOrder::State, [] { CarScore::ResetForTests(); });

float CarScore::PassMark(Enums::CarCurrentSubject mode) {
  return mode == Enums::CarCurrentSubject::SubjectTwo ? 80.0f : 90.0f;
}

void CarScore::setScoreData(Enums::SubjectScore value) {
  // The penalty's enum value is the number of points taken; nothing stops the score at zero.
  score -= static_cast<float>(static_cast<int>(value));
  Show();
  if (IsBelowPassMark(score, CarSubject::Current())) CarStateManager::Instance().setGameOver();
}

void CarScore::initScore() {
  score = 100.0f;
  Show();
}

void CarScore::Show() {
  engine::EventLog::Emit("score", {{"value", score}});
  GetArchitecture().SendCommand(UIScore(score));
}
