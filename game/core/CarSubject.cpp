/*
 * Switches the game's mode and reports it by name: setting the mode already held returns early, so
 * a `mode` event goes out only for a real change.
 */
#include "game/core/CarSubject.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"

void CarSubject::setCurrenSubject(Mode mode) {
  if (mode == currentSubject_) return;
  currentSubject_ = mode;
  engine::EventLog::Emit("mode", {{"value", std::string(CarCurrentSubjectName(mode))}});
}

CarSubject::Mode CarSubject::Current() {
  const CarSubject* live = InstanceNotAutoCreate();
  return live ? live->currentSubject() : Mode::None;
}

std::string_view CarCurrentSubjectName(Enums::CarCurrentSubject mode) {
  switch (mode) {
    case Enums::CarCurrentSubject::None: return "None";
    case Enums::CarCurrentSubject::Animation: return "Animation";
    case Enums::CarCurrentSubject::SubjectTwo: return "SubjectTwo";
    case Enums::CarCurrentSubject::SubjectThree: return "SubjectThree";
    case Enums::CarCurrentSubject::SaiDao: return "SaiDao";
  }
  // There is no default case above, so compilers that check enum switches can warn about a member
  // without a name.
  return "";
}
