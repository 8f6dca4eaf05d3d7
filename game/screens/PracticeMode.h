#pragma once
// The practice switch that both in-drive settings share: the toggle, its two confirmation tips,
// the reset button shown once practice is confirmed, and the reset to the course's start pose.
// Practice is the exam state `Exercise`, in which the judge ignores zones and collisions.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "game/core/Enums.h"

namespace PracticeMode {

// The controls of one settings panel; any of them may be missing.
struct Controls {
  engine::ui::Toggle* toggle = nullptr;
  engine::Object* tipPanelOn = nullptr;   // confirm entering practice
  engine::Object* tipPanelOff = nullptr;  // confirm leaving practice (and the drive)
  engine::Object* setCarPosBtn = nullptr;
  bool& isKnow;                           // practice was confirmed in this panel
};

bool IsExercise();
void EnterExercise();

// The toggle changed: on asks to confirm entering (unless practice already holds), off asks to
// confirm leaving (only once practice was confirmed here).
void OnToggle(const Controls& c, bool on);
// Confirm or cancel entering; cancel leaving. Confirming to leave ends the drive, which the
// panel does itself.
void ConfirmEnter(const Controls& c);
void CancelEnter(const Controls& c);
void CancelLeave(const Controls& c);
// The toggle follows the exam state as it is now (something else may have ended practice
// since the panel was last shown); practice that has ended is no longer confirmed here.
void Resync(const Controls& c);

struct Pose {
  engine::Vec3 position;
  engine::Quat rotation;
};
// The course's start pose in the two tests; none in any other mode.
std::optional<Pose> StartPose(Enums::CarCurrentSubject mode);
// Puts the object (and its rigid body, standing still) on the start pose of the current mode.
// Gear and score stay as they are. Nothing happens outside the two tests.
void ResetToStart(engine::Object& car);

}  // namespace PracticeMode
