/*
 * Turns pointer events into a stick deflection: the event handlers forward to PointerDown, Drag
 * and PointerUp, which move the objects that Base and Knob find by child order on each call. Drag
 * alone writes rockerPos and drugdata, so both keep their last values after a release until the
 * next drag.
 */
#include "game/vehicle/controls/Rocker.h"

#include <string>

#include "engine/core/Log.h"

engine::Object* Rocker::Base() const {
  const auto& children = object().children();
  return children.empty() ? nullptr : children.front().get();
}

engine::Object* Rocker::Knob() const {
  engine::Object* base = Base();
  if (!base || base->children().empty()) return nullptr;
  return base->children().front().get();
}

void Rocker::PointerDown(engine::Vec2 position) {
  engine::Object* base = Base();
  if (!base) return;
  base->SetActive(true);
  base->transform().SetPosition({position.x, position.y, 0.0f});
  // Recentres the knob, which may still hold the offset of the previous drag.
  if (engine::Object* knob = Knob()) knob->transform().SetPosition(base->transform().position());
}

void Rocker::Drag(engine::Vec2 position) {
  engine::Object* base = Base();
  engine::Object* knob = Knob();
  if (!base || !knob) return;
  const engine::Vec3 centre = base->transform().position();
  const engine::Vec3 pointer{position.x, position.y, 0.0f};
  const engine::Vec2 offset{pointer.x - centre.x, pointer.y - centre.y};
  if (glm::length(offset) <= range) {
    knob->transform().SetPosition(pointer);
  } else {
    // Pulls the knob back to the rim in the pointer's direction. With range 100 and offset (300,
    // 400), length 500, the direction is (0.6, 0.8) and the edge (60, 80).
    const engine::Vec2 edge = glm::normalize(offset) * range;
    knob->transform().SetPosition({centre.x + edge.x, centre.y + edge.y, centre.z});
    const engine::Vec3 local = knob->transform().localPosition();
    engine::Log::Info("Rocker knob " + std::to_string(local.x) + ", " + std::to_string(local.y) + ", " + std::to_string(local.z));
  }
  const engine::Vec3 local = knob->transform().localPosition();
  rockerPos = {local.x, local.y};
  const engine::Vec3 k = knob->transform().position();
  // Measured from world positions, unlike rockerPos: an offset of (30, 40) with range 100 gives
  // 0.5. The test avoids dividing by a zero range.
  drugdata = range > 0.0f ? glm::length(engine::Vec2{k.x - centre.x, k.y - centre.y}) / range : 0.0f;
}

void Rocker::PointerUp() {
  engine::Object* base = Base();
  if (!base) return;
  base->SetActive(false);
  base->transform().SetPosition(engine::Vec3(0.0f));
}

void Rocker::OnPointerDown(engine::ui::PointerEventData& eventData) {
  eventData.useDragThreshold = false;
  PointerDown(eventData.position);
}
void Rocker::OnDrag(engine::ui::PointerEventData& eventData) { Drag(eventData.position); }
void Rocker::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) { PointerUp(); }
