#pragma once
// An on/off switch: a click flips it; `onValueChanged` fires only when the value really
// changes. Its `graphic` (a check mark) is shown while it is on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Handle<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  const char* TypeName() const override { return "Toggle"; }
  static void Reflect(TypeBuilder<Toggle>& t);

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  template <class T>
  static void ReflectToggle(TypeBuilder<T>& t) {
    ReflectSelectable(t);
    t.Field("isOn", static_cast<bool T::*>(&Toggle::isOn_)).Field("graphic", static_cast<Handle<Graphic> T::*>(&Toggle::graphic));
  }

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine::ui
