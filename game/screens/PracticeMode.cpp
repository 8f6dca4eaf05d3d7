/*
 * Free functions that move a settings panel between driving and practice. The exam state in
 * CarStateManager is the truth; the toggle and `isKnow` are the panel's copies of it, which Resync
 * brings back in line. A toggle change only opens a tip, and the tip's buttons then call the
 * confirm or cancel function.
 */
#include "game/screens/PracticeMode.h"

#include "engine/physicsscene/Rigidbody.h"
#include "game/core/CarSubject.h"
#include "game/exam/CarStateManager.h"

namespace PracticeMode {
namespace {

void Show(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

bool IsExercise() {
  const CarStateManager* states = CarStateManager::InstanceNotAutoCreate();
  // A missing manager counts as not practising.
  return states && states->carState() == Enums::CarState::Exercise;
}

void EnterExercise() { CarStateManager::Instance().SetCarState(Enums::CarState::Exercise); }

void OnToggle(const Controls& c, bool on) {
  if (on) {
    if (!IsExercise()) Show(c.tipPanelOn, true);
  } else if (c.isKnow) {
    Show(c.tipPanelOff, true);
  }
}

void ConfirmEnter(const Controls& c) {
  Show(c.tipPanelOn, false);
  // The state has to change before the toggle: a toggle handler that runs OnToggle then finds
  // practice in force and does not open the tip again.
  EnterExercise();
  if (c.toggle) c.toggle->SetIsOn(true);
  c.isKnow = true;
  Show(c.setCarPosBtn, true);
}

void CancelEnter(const Controls& c) {
  Show(c.tipPanelOn, false);
  if (c.toggle) c.toggle->SetIsOn(false);
  c.isKnow = false;
}

void CancelLeave(const Controls& c) {
  Show(c.tipPanelOff, false);
  if (c.toggle) c.toggle->SetIsOn(true);
}

void Resync(const Controls& c) {
  const bool exercise = IsExercise();
  // Set silently, since a notification would reach OnToggle and could open a confirmation nobody
  // asked for.
  if (c.toggle) c.toggle->SetIsOnWithoutNotify(exercise);
  if (!exercise) {
    c.isKnow = false;
    Show(c.setCarPosBtn, false);
  }
}

std::optional<Pose> StartPose(Enums::CarCurrentSubject mode) {
  switch (mode) {
    case Enums::CarCurrentSubject::SubjectTwo: return Pose{{22.5f, 0.09f, -60.9f}, engine::QuatIdentity()};
    case Enums::CarCurrentSubject::SubjectThree:
      return Pose{{446.0f, 0.0f, 510.0f}, engine::EulerToQuat({0.0f, 180.0f, 0.0f})};
    default: return std::nullopt;
  }
}

void ResetToStart(engine::Object& car) {
  const std::optional<Pose> pose = StartPose(CarSubject::Current());
  if (!pose) return;
  // A car put back on its mark stands there: carrying its old speed onto the start line would
  // throw it off the course again.
  if (auto* body = car.GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::Vec3(0.0f));
    body->SetAngularVelocity(engine::Vec3(0.0f));
    body->Teleport(pose->position, pose->rotation);
  } else {
    car.transform().SetPositionAndRotation(pose->position, pose->rotation);
  }
}

}  // namespace PracticeMode
