#pragma once
// The examination's score: 100 at every start mark, lowered only by penalties. Below the pass
// mark (80 on the closed ground, 90 everywhere else) the examination fails; the mark itself
// passes. Every change is shown on the game screen through the score command.
#include "game/core/Enums.h"

class CarScore {
 public:
  static CarScore& instance();

  float score = 100.0f;

  // Takes the penalty, shows the new score, and fails the examination below the pass mark.
  void setScoreData(Enums::SubjectScore value);
  // 100 points again, shown.
  void initScore();

  // The pass mark of a mode: 80 for the closed ground, 90 for every other mode.
  static float PassMark(Enums::CarCurrentSubject mode);
  static bool IsBelowPassMark(float score, Enums::CarCurrentSubject mode) { return score < PassMark(mode); }

  // Tests start from a fresh score.
  static void ResetForTests();

 private:
  CarScore() = default;
  void Show();
};
