/*
 * Connects two inputs in Start and disconnects them in OnDestroy: the button's click, which
 * toggles the mode held by the GameCamera singleton, and the static DragRotateCamera::action,
 * which passes its bool to iscanRoat. That callback is one slot for all instances, so ActionOwner
 * remembers who filled it last.
 */
#include "game/vehicle/cameras/UICameraPos.h"

#include "game/vehicle/cameras/DragRotateCamera.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "engine/serial/ComponentRegistry.h"

namespace {
// The view button whose listener the drag area's `action` calls.
engine::Handle<UICameraPos>& ActionOwner() {
  static engine::Handle<UICameraPos> owner;
  return owner;
}
}  // namespace

void UICameraPos::Reflect(engine::TypeBuilder<UICameraPos>& t) {
  t.Field("btn_CaameraPos", &UICameraPos::btn_CaameraPos)
      .Field("duration", &UICameraPos::duration)
      .Field("smoothVaue", &UICameraPos::smoothVaue)
      .Field("m_smoothLastPos", &UICameraPos::m_smoothLastPos);
}

void UICameraPos::Start() {
  // The listener captures `this`, so its id is kept for OnDestroy to remove it.
  if (engine::ui::Button* button = btn_CaameraPos.Get()) clickListener_ = button->onClick.AddListener([this] { onBtnClick(); });
  ActionOwner().Reset(this);
  // Captures a handle, so a call after this component is gone does nothing.
  DragRotateCamera::action = [self = engine::Handle<UICameraPos>(this)](bool isRota) {
    if (UICameraPos* live = self.Get()) live->iscanRoat(isRota);
  };
  iscanRotateCam = true;
}

void UICameraPos::OnDestroy() {
  if (engine::ui::Button* button = btn_CaameraPos.Get()) button->onClick.RemoveListener(clickListener_);
  // Only the current owner clears the slot: if a second button has started since, its callback
  // survives this one's destruction.
  if (ActionOwner().Get() == this) {
    ActionOwner().Reset();
    DragRotateCamera::action = nullptr;
  }
}

void UICameraPos::onBtnClick() {
  if (GameCamera::Instance().currentPlayerCameraType != PlayerCameraType::First) firstPerson();
  else secendPerson();
}

void UICameraPos::firstPerson() { GameCamera::Instance().SetPlayerCameraActive(PlayerCameraType::First); }

void UICameraPos::secendPerson() { GameCamera::Instance().SetPlayerCameraActive(PlayerCameraType::Third); }
