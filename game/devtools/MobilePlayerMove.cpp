/*
 * Wires two touch controls to one moved object. Start finds the parts by name and attaches pointer
 * listeners to the knob and the turning area. Knob events only set InputAxis, which Update turns
 * into movement through Fly every frame, while turning drags rotate the object directly. Parts
 * that are not found leave empty handles, which the handlers test before use.
 */
#include "game/devtools/MobilePlayerMove.h"

#include "engine/graphics/RenderService.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Passes a null parent through, so lookups can be chained in Start without a check at each level.
engine::Object* Child(engine::Object* parent, const char* name) { return parent ? parent->FindDeep(name) : nullptr; }

}  // namespace

void MobilePlayerMove::Start() {
  engine::Object& self = object();
  engine::Object* canvasObject = Child(&self, "Canvas");
  engine::Object* player = Child(&self, "Player");
  canvas.Reset(canvasObject ? canvasObject->GetComponent<engine::ui::Canvas>() : nullptr);
  targetTran.Reset(player);
  engine::Object* eye = Child(player, "TestMoveCamera");
  TestMoveCamera.Reset(eye ? eye->GetComponent<engine::CameraComponent>() : nullptr);
  engine::Object* pad = Child(canvasObject, "bigCircle");
  engine::Object* knob = Child(pad, "smallCircle");
  engine::Object* lookArea = Child(canvasObject, "DragImg");
  bigCircle.Reset(pad ? pad->GetComponent<engine::ui::Image>() : nullptr);
  smallCircle.Reset(knob ? knob->GetComponent<engine::ui::Image>() : nullptr);
  DragImg.Reset(lookArea ? lookArea->GetComponent<engine::ui::Image>() : nullptr);

  if (engine::ui::Image* image = bigCircle.Get()) dragRadius = image->rectTransform().size().x / 2.0f;
  if (engine::ui::Image* image = smallCircle.Get()) image->rectTransform().SetAnchoredPosition(Vec2(0.0f));

  // This rig's camera is the only one that draws.
  for (engine::CameraComponent* camera : engine::RenderService::Get().Cameras())
    if (camera != TestMoveCamera.Get()) camera->object().SetActive(false);

  if (knob) {
    auto& trigger = knob->GetOrAddComponent<engine::ui::EventTrigger>();
    trigger.drag.AddListener([this](engine::ui::PointerEventData& e) { DragKnob(e.position); });
    trigger.pointerUp.AddListener([this](engine::ui::PointerEventData&) { ReleaseKnob(); });
  }
  if (lookArea) {
    auto& trigger = lookArea->GetOrAddComponent<engine::ui::EventTrigger>();
    trigger.pointerDown.AddListener([this](engine::ui::PointerEventData& e) { PressLook(e.position); });
    trigger.drag.AddListener([this](engine::ui::PointerEventData& e) {
      DragLook(e.position, engine::App::Current().time().deltaTime);
    });
  }
}

Vec2 MobilePlayerMove::ClampToRadius(Vec2 offset, float radius) {
  const float length = glm::length(offset);
  // With radius 25, an offset of (30, 40) has length 50 and becomes (15, 20). The second test
  // keeps a zero length out of the division.
  if (length > radius && length > 0.0f) return offset / length * radius;
  return offset;
}

void MobilePlayerMove::DragKnob(Vec2 screen) {
  engine::ui::Image* pad = bigCircle.Get();
  engine::ui::Image* knob = smallCircle.Get();
  if (!pad || !knob || !(dragRadius > 0.0f)) return;
  // The pad's own units, measured from its centre (its pivot), so the rim is where it is drawn.
  const std::optional<Vec2> local = pad->rectTransform().ScreenToLocal(screen);
  if (!local) return;
  const Vec2 offset = ClampToRadius(*local, dragRadius);
  knob->rectTransform().SetAnchoredPosition(offset);
  // An offset of (15, 20) on a radius of 25 gives (0.6, 0.8). The clamp bounds the axis's length
  // at 1, so a diagonal push is no faster than a straight one.
  InputAxis = offset / dragRadius;
}

void MobilePlayerMove::ReleaseKnob() {
  if (engine::ui::Image* knob = smallCircle.Get()) knob->rectTransform().SetAnchoredPosition(Vec2(0.0f));
  // Fly reads the axis every frame, so without this reset the object would go on moving after
  // release.
  InputAxis = Vec2(0.0f);
}

void MobilePlayerMove::DragLook(Vec2 screen, float dt) {
  engine::Object* target = targetTran.Get();
  if (!target) return;
  const Vec3 e = target->transform().eulerAngles();
  // Dragging up lowers the x angle and dragging right raises the y angle; z is kept. At
  // sensitivity 10 and a 0.02 s frame, 20 pixels to the right add 4 degrees.
  target->transform().SetEulerAngles(
      Vec3(e.x - (screen.y - firstPoint.y) * dt * sensitivity, e.y + (screen.x - firstPoint.x) * dt * sensitivity, e.z));
  // Moving the reference point makes each event turn by its own step, not by the whole distance
  // since the press.
  firstPoint = screen;
}

void MobilePlayerMove::Fly(float dt) {
  engine::Object* target = targetTran.Get();
  if (!target || InputAxis == Vec2(0.0f)) return;
  engine::Transform& t = target->transform();
  // The axis keeps its value between drag events, so a knob held still keeps the object moving.
  // Half a stick forward at speed 8 covers 0.08 m in a 0.02 s frame.
  t.Translate(t.forward() * InputAxis.y * moveSpeed * dt);
  t.Translate(t.right() * InputAxis.x * moveSpeed * dt);
}

void MobilePlayerMove::Update() { Fly(engine::App::Current().time().deltaTime); }
