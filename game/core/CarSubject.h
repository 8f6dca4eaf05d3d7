#pragma once
// The mode the game is in: `None` from process start until the first drive, the drive's mode
// from its home button to the end command, `Animation` after it. The home buttons and the end
// command set it; the car, the gear lever, the sun, the game screen, the score and the judge
// read it. Every change is reported as a `mode` event.
#include <string_view>

#include "game/core/Enums.h"
#include "game/core/SceneSingleton.h"

class CarSubject : public SceneSingleton<CarSubject> {
 public:
  using Mode = Enums::CarCurrentSubject;

  const char* TypeName() const override { return "CarSubject"; }
  void OnInit() override {}

  Mode currentSubject() const { return currentSubject_; }
  void setCurrenSubject(Mode mode);

  bool isSubjectTwo() const { return currentSubject_ == Mode::SubjectTwo; }
  bool IsSubjectExam() const { return currentSubject_ == Mode::SubjectTwo || currentSubject_ == Mode::SubjectThree; }

  // The mode of the live holder without creating one (`None` when there is none).
  static Mode Current();

 private:
  Mode currentSubject_ = Mode::None;
};

// The member's name ("SubjectTwo"), or "" for a value outside the enum.
std::string_view CarCurrentSubjectName(Enums::CarCurrentSubject mode);
