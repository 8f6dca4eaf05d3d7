/*
 * Tracks which pointers hover over or press a widget and tints its graphic to match. Pointer
 * events update the id lists, and UpdateVisual picks the colour from them and from IsInteractable.
 * LateUpdate repeats that choice each frame, because the interactable switches here and in the
 * canvas groups are plain fields that change without a call.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRoles.h"

namespace engine::ui {
namespace {

// Keeps ids unique, so one removal ends a pointer's state while other pointers keep theirs.
void AddId(std::vector<int>& ids, int id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
void RemoveId(std::vector<int>& ids, int id) { std::erase(ids, id); }

}  // namespace

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const Object* o = &object(); o; o = o->parent()) {
    bool stop = false;
    for (const auto& c : o->components()) {
      const auto* g = UiRoles::Part<const CanvasGroup>(c.get(), UiRoles::Of(*c).canvasGroup);
      if (!g || !g->enabled()) continue;
      if (!g->interactable) return false;
      // Acted on after the loop, so the remaining groups on this same object still count.
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return true;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic.Reset(object().GetComponent<Graphic>());
}

void Selectable::OnEnable() { UpdateVisual(); }

void Selectable::OnDisable() {
  pressing_.clear();
  hovering_.clear();
  if (Graphic* g = targetGraphic.Get()) g->SetTint(normalColor);
}

void Selectable::LateUpdate() { UpdateVisual(); }

void Selectable::UpdateVisual() {
  Graphic* g = targetGraphic.Get();
  if (!g) {
    // Code may add the graphic after the widget.
    g = object().GetComponent<Graphic>();
    if (!g) return;
    targetGraphic.Reset(g);
  }
  // The order is the priority: disabled beats pressed, and pressed beats hovered.
  if (!IsInteractable()) g->SetTint(disabledColor);
  else if (isPressed()) g->SetTint(pressedColor);
  else if (isHovered()) g->SetTint(highlightedColor);
  else g->SetTint(normalColor);
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
  AddId(hovering_, eventData.pointerId);
  UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
  RemoveId(hovering_, eventData.pointerId);
  UpdateVisual();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (IsInteractable()) AddId(pressing_, eventData.pointerId);
  UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Removed without asking IsInteractable, so a widget disabled during a press does not stay
  // pressed.
  RemoveId(pressing_, eventData.pointerId);
  UpdateVisual();
}

}  // namespace engine::ui
