/*
 * Turns pointer events on a screen area into camera movement. A press stops the easing, the start
 * of a drag may re-base the orbit, each drag step goes through SetCamera, and the release hands
 * over to Update, which eases the heading back frame by frame. The flags isPointUp and isCanDrag
 * carry the state between these steps. Started areas share one settings hook, which passes to
 * another area when its owner is destroyed.
 */
#include "game/vehicle/cameras/DragRotateCamera.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/DataManager.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "engine/serial/ComponentRegistry.h"

namespace {

// Areas that have started and are not destroyed, oldest first, and the one the settings'
// hook reaches.
std::vector<engine::Handle<DragRotateCamera>>& StartedAreas() {
  static std::vector<engine::Handle<DragRotateCamera>> areas;
  return areas;
}
// Kept beside the hook because a std::function cannot tell which area it was bound to.
engine::Handle<DragRotateCamera>& HookOwner() {
  static engine::Handle<DragRotateCamera> owner;
  return owner;
}

void BindDragScreenAction(DragRotateCamera* area) {
  HookOwner().Reset(area);
  if (!area) {
    DragRotateCamera::dragScreenAction = nullptr;
    return;
  }
  // Captures a handle rather than a pointer, so a call after the area is gone does nothing.
  DragRotateCamera::dragScreenAction = [target = engine::Handle<DragRotateCamera>(area)](float value) {
    if (DragRotateCamera* live = target.Get()) live->setDragValue(value);
  };
}

engine::OrbitCamera* Orbit() { return GameCamera::Instance().playerOrbitCamera_Third.Get(); }

float FrameTime() { return engine::App::Current().time().deltaTime; }

}  // namespace

void DragRotateCamera::Reflect(engine::TypeBuilder<DragRotateCamera>& t) {
  t.Field("cameraCar", &DragRotateCamera::cameraCar)
      .Field("rotateSpeed", &DragRotateCamera::rotateSpeed)
      .Field("dragScreemTxt", &DragRotateCamera::dragScreemTxt);
}

void DragRotateCamera::Start() {
  if (!cameraCar) cameraCar.Reset(&GameCamera::Instance().object());
  // The saved sensitivity holds from the first drag of a drive, not only once the settings open.
  if (DataManager* dm = DataManager::InstanceNotAutoCreate(); dm && dm->data) rotateSpeed = dm->data->dragScreenValue;
  auto& areas = StartedAreas();
  // Dead handles are dropped before this area is added, so the list stays in start order with live
  // entries only.
  std::erase_if(areas, [](const engine::Handle<DragRotateCamera>& h) { return !h.Alive(); });
  areas.emplace_back(this);
  // A hook whose owner is still alive is left alone, so a second area does not take it over by
  // starting.
  if (!dragScreenAction || !HookOwner().Alive()) BindDragScreenAction(this);
}

void DragRotateCamera::OnDestroy() {
  auto& areas = StartedAreas();
  std::erase_if(areas, [this](const engine::Handle<DragRotateCamera>& h) { return !h.Alive() || h.Get() == this; });
  if (HookOwner().Get() == this) {
    DragRotateCamera* next = nullptr;
    // There is no break, so the usable area that started last inherits the hook. With none left,
    // the hook is cleared.
    for (auto& h : areas)
      if (h->IsUsable()) next = h.Get();
    BindDragScreenAction(next);
  }
}

void DragRotateCamera::setDragValue(float value) {
  rotateSpeed = value;
  if (DataManager* dm = DataManager::InstanceNotAutoCreate(); dm && dm->data) dm->data->dragScreenValue = value;
}

void DragRotateCamera::SetCamera(float horizontalSlip, float verticalSlip) {
  GameCamera& rig = GameCamera::Instance();
  const float dt = FrameTime();
  switch (rig.currentPlayerCameraType) {
    case PlayerCameraType::Third:
      if (engine::OrbitCamera* orbit = rig.playerOrbitCamera_Third.Get()) {
        // The slip already contains rotateSpeed, so the turn grows with its square. At speed 5, a
        // 10 pixel drag gives a slip of 50, and a 0.02 s frame turns 0.02 * 50 * 5 * 0.8 = 4
        // degrees.
        orbit->m_XAxis.Value += dt * horizontalSlip * rotateSpeed * 0.8f;
        const float y = orbit->m_YAxis.Value;
        // Moves a small fraction of the way towards the negated slip instead of adding to it. With
        // the same numbers the fraction is 0.001, so a slip of 50 takes 0.5 to 0.4495. The clamp
        // prevents overshoot on long frames.
        orbit->m_YAxis.Value = y + (-verticalSlip - y) * std::clamp(dt * rotateSpeed * 0.01f, 0.0f, 1.0f);
      }
      break;
    case PlayerCameraType::First:
      if (engine::VirtualCamera* first = rig.playerCamera_First.Get()) {
        const engine::Vec3 e = first->transform().localEulerAngles();
        first->transform().SetLocalEulerAngles(
            {e.x - dt * verticalSlip * rotateSpeed * 0.8f, e.y + dt * horizontalSlip * rotateSpeed * 0.8f, e.z});
      }
      break;
    case PlayerCameraType::None:
    // Drags have no effect in these modes.
    case PlayerCameraType::CarShape:
      break;
  }
}

void DragRotateCamera::LogCamera() {
  const engine::OrbitCamera* orbit = Orbit();
  const std::string value = orbit ? std::to_string(orbit->m_XAxis.Value) : "none";
  engine::Log::Warning(value + "||" + value);
}

void DragRotateCamera::PointerDown(engine::Vec2 position) {
  // Stops the ease-back in Update. isCanDrag is left as it was, which is how BeginDrag tells a
  // press at rest from one during easing.
  isPointUp = false;
  firstPos = position;
  if (action) action(false);
}

void DragRotateCamera::BeginDrag(engine::Vec2 position) {
  // At rest the orbit keeps its car-relative binding and firstPos stays at the press position.
  if (isCanDrag) return;
  firstPos = position;
  if (engine::OrbitCamera* orbit = Orbit()) orbit->SetBindingMode(engine::BindingMode::WorldSpace);
  isCanDrag = false;
  // One frame later the world heading is put behind the car; drags turn the camera from then on.
  auto rebase = [](engine::Handle<DragRotateCamera> self) -> engine::tasks::Task<void> {
    if (engine::OrbitCamera* orbit = Orbit()) engine::Log::Warning(std::to_string(orbit->m_XAxis.Value));
    co_await engine::tasks::NextFrame();
    // The area may have been destroyed during the wait. The handle is a parameter, so it lives in
    // the coroutine's own frame.
    DragRotateCamera* area = self.Get();
    if (!area) co_return;
    engine::OrbitCamera* orbit = Orbit();
    if (orbit) {
      // In world space the heading is absolute: for a car turned to 90 degrees the value must be
      // 90.
      if (CarControler* car = CarControler::InstanceNotAutoCreate())
        orbit->m_XAxis.Value = car->transform().localEulerAngles().y;
    }
    area->isCanDrag = true;
    if (orbit) engine::Log::Warning(std::to_string(orbit->m_XAxis.Value));
  };
  engine::tasks::Scheduler::Get().Forget(rebase(engine::Handle<DragRotateCamera>(this)), engine::tasks::AliveWhile(*this),
                                         "DragRotateCamera.rebase");
}

void DragRotateCamera::Drag(engine::Vec2 position) {
  if (!isCanDrag) return;
  secendPos = position;
  const engine::Vec2 d = position - firstPos;
  // firstPos stays put on tiny moves, so they add up: two steps of 0.3 pixels the same way turn
  // the camera by 0.6 on the second.
  if (glm::length(d) < 0.5f) return;
  SetCamera(rotateSpeed * d.x, rotateSpeed * d.y);
  firstPos = secendPos;
}

void DragRotateCamera::PointerUp() {
  isPointUp = true;
  isCanDrag = false;
  // With the binding locked to the car again, heading 0 lies behind it, the value Update eases
  // towards.
  if (engine::OrbitCamera* orbit = Orbit()) orbit->SetBindingMode(engine::BindingMode::LockToTargetWithWorldUp);
  if (action) action(true);
}

void DragRotateCamera::Update() {
  if (!isPointUp) return;
  engine::OrbitCamera* orbit = Orbit();
  if (!orbit) return;
  float& value = orbit->m_XAxis.Value;
  if (std::fabs(value) > 0.001f) {
    isCanDrag = false;
    // Takes the shorter way round. With a 0.02 s frame the step is a fifth of the gap: 200 goes to
    // 232 on its way to 360, and 90 goes to 72 on its way to 0.
    const float target = value > 180.0f ? 360.0f : 0.0f;
    value += (target - value) * std::clamp(FrameTime() * 10.0f, 0.0f, 1.0f);
  } else {
    // Once the heading has settled, the next drag can turn the orbit at once, without the re-base.
    isCanDrag = true;
  }
}

void DragRotateCamera::OnPointerDown(engine::ui::PointerEventData& eventData) { PointerDown(eventData.position); }
void DragRotateCamera::OnBeginDrag(engine::ui::PointerEventData& eventData) { BeginDrag(eventData.position); }
void DragRotateCamera::OnDrag(engine::ui::PointerEventData& eventData) { Drag(eventData.position); }
void DragRotateCamera::OnPointerUp(engine::ui::PointerEventData& eventData) { (void)eventData; PointerUp(); }
