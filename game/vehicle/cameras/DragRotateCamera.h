#pragma once
// The screen area on which a drag turns the current player camera: the orbit camera round the
// car, or the first-person camera on its mount. After every drag the orbit camera eases back
// behind the car. The drag sensitivity starts from the saved value and is changed by the
// in-drive settings through `dragScreenAction`.
//
// Drag states: idle and never dragged (isPointUp false, isCanDrag false); pressed; dragging;
// released and easing back (isPointUp true, isCanDrag false); at rest behind the car (isPointUp
// true, isCanDrag true). A drag begun at rest turns the orbit relative to the car; a drag begun
// in any other state first re-bases the orbit to world space behind the car, one frame later.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/StaticResets.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

class DragRotateCamera : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IPointerUpHandler {
 public:
  engine::Handle<engine::Object> cameraCar;  // the rig's object when left empty; nothing reads it
  engine::Vec2 firstPos{0.0f};               // pixels, y up: the pointer last used for turning
  engine::Vec2 secendPos{0.0f};              // pixels, y up: the pointer of the current drag event
  float rotateSpeed = 5.0f;                  // drag sensitivity (the saved value replaces it at start)
  engine::Handle<engine::ui::Text> dragScreemTxt;  // not used
  bool isPointUp = false;  // no pointer is down on the area: the ease-back runs
  bool isCanDrag = false;  // drags turn the camera

  // Told false when a pointer goes down on an area and true when it is released (the view
  // button listens). Bound by the view button while it lives.
  static inline std::function<void(bool)> action;
  // The drag-sensitivity setter that the settings call: setDragValue of a live area, bound
  // when an area starts and unbound when it is destroyed.
  static inline std::function<void(float)> dragScreenAction;

  const char* TypeName() const override { return "DragRotateCamera"; }
  static void Reflect(engine::TypeBuilder<DragRotateCamera>& t);

  // Sets the sensitivity and the saved record's drag value (saved when the settings close).
  void setDragValue(float value);
  // Turns the current player camera by a pointer movement already multiplied by rotateSpeed.
  void SetCamera(float horizontalSlip, float verticalSlip);
  // The orbit's heading, twice, joined by "||", as a warning.
  void LogCamera();

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

  // The same steps for a pointer at a screen position (pixels, y up).
  void PointerDown(engine::Vec2 position);
  void BeginDrag(engine::Vec2 position);
  void Drag(engine::Vec2 position);
  void PointerUp();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
ENGINE_RESET_FOR_TESTS(DragRotateCamera, engine::ResetOrder::State, [] {
  DragRotateCamera::action = nullptr;
  DragRotateCamera::dragScreenAction = nullptr;
});
