#pragma once
// Base of the widgets that take input (buttons, toggles, sliders, text fields): an
// interactable switch, hover and press states per pointer, and the colour transition on a
// target graphic (normal, highlighted, pressed, disabled). Canvas groups above it can make
// it non-interactable.
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderTypes.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;  // defaults to a graphic on the same object
  render::Color normalColor{1.0f};
  render::Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  render::Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  render::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Its own switch and every canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const { return !pressing_.empty(); }
  bool isHovered() const { return !hovering_.empty(); }

  // Selection by the event system (a press on the widget selects it).
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // Each frame while selected, after the pointers.
  virtual void OnUpdateSelected(const Input& /*input*/) {}

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Applies the colour of the current state to the target graphic.
  void UpdateVisual();

  template <class T>
  static void ReflectSelectable(TypeBuilder<T>& t) {
    t.Field("interactable", static_cast<bool T::*>(&Selectable::interactable))
        .Field("targetGraphic", static_cast<Handle<Graphic> T::*>(&Selectable::targetGraphic))
        .Field("normalColor", static_cast<render::Color T::*>(&Selectable::normalColor))
        .Field("highlightedColor", static_cast<render::Color T::*>(&Selectable::highlightedColor))
        .Field("pressedColor", static_cast<render::Color T::*>(&Selectable::pressedColor))
        .Field("disabledColor", static_cast<render::Color T::*>(&Selectable::disabledColor));
  }

 private:
  std::vector<int> pressing_;  // pointer ids
  std::vector<int> hovering_;
};

}  // namespace engine::ui
