#pragma once
// A touch fly-through rig for looking round a scene on a phone: a stick on the screen moves
// the rig's "Player" object along its own forward and right, and dragging anywhere else turns
// it. Everything is found by name among the rig's children when it starts:
//
//   MobilePlayerMove's object
//     Canvas                (canvas)
//       DragImg             (the turning area, under the stick)
//       bigCircle           (the stick's pad; its width is the stick's diameter)
//         smallCircle       (the knob)
//     Player                (the moved object)
//       TestMoveCamera      (the one camera left on)
#include "engine/core/Component.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

class MobilePlayerMove : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> bigCircle, smallCircle, DragImg;
  engine::Handle<engine::Object> targetTran;       // the moved object, "Player"
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<engine::CameraComponent> TestMoveCamera;
  float dragRadius = 0.0f;                         // canvas units: half the pad's width
  engine::Vec2 InputAxis{0.0f};                    // the knob's offset over dragRadius, each part -1 .. 1
  float moveSpeed = 8.0f;                          // m/s at a full stick
  engine::Vec2 firstPoint{0.0f};                   // screen pixels (y up), the turning drag's last point
  float sensitivity = 10.0f;                       // degrees per pixel and second of turning drag

  const char* TypeName() const override { return "MobilePlayerMove"; }
  static void Reflect(engine::TypeBuilder<MobilePlayerMove>& t) {
    t.Field("moveSpeed", &MobilePlayerMove::moveSpeed).Field("sensitivity", &MobilePlayerMove::sensitivity);
  }

  // The knob's offset from the pad's centre kept within `radius`: a longer one is cut to the rim
  // in its own direction.
  static engine::Vec2 ClampToRadius(engine::Vec2 offset, float radius);

  // The knob dragged to a screen point (pixels, y up): it follows the pointer, held within the
  // pad, and the axis is its offset over the radius.
  void DragKnob(engine::Vec2 screen);
  // The knob let go: back to the centre, axis zero.
  void ReleaseKnob();
  // The turning area pressed and dragged (screen pixels, y up); `dt` the frame time, s.
  void PressLook(engine::Vec2 screen) { firstPoint = screen; }
  void DragLook(engine::Vec2 screen, float dt);
  // One frame of `dt` seconds of flying along the stick.
  void Fly(float dt);

 protected:
  void Start() override;
  void Update() override;
};
