#pragma once
// What the in-drive settings panel and its scene twin do alike. Both have the shared controls
// under the same names and the same handlers for them, so these work on either; what only one
// of them has stays in its own class.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/screens/PracticeMode.h"

namespace InDriveSettings {

inline engine::Object* ObjectOf(engine::Component* c) { return c ? &c->object() : nullptr; }

template <class T>
void Bind(const engine::Handle<engine::ui::Button>& button, T&& handler) {
  if (auto* b = button.Get()) b->onClick.AddListener(std::forward<T>(handler));
}

// The saved record; none before the boot has read it.
inline Data* Record(const engine::Handle<DataManager>& dataManager) {
  DataManager* dm = dataManager.Get();
  return dm && dm->data ? dm->data.get() : nullptr;
}

template <class Settings>
PracticeMode::Controls Practice(Settings& s) {
  return {s.carStatetoggle.Get(), ObjectOf(s.tipPanelOn.Get()), ObjectOf(s.tipPanelOff.Get()), ObjectOf(s.setCarPosBtn.Get()),
          s.isKnow};
}

// The game's data manager where none was given, the car reset hidden, no practice confirmed yet,
// and the shared controls wired to their handlers.
template <class Settings>
void Start(Settings& s) {
  if (!s.dataManager) s.dataManager.Reset(DataManager::InstanceNotAutoCreate());
  if (auto* reset = ObjectOf(s.setCarPosBtn.Get())) reset->SetActive(false);
  s.isKnow = false;
  Bind(s.closeBtn, [&s] { s.closeClick(); });
  if (auto* slider = s.dragSlider.Get()) slider->onValueChanged.AddListener([&s](float v) { s.setDragValue(v); });
  if (auto* t = s.carStatetoggle.Get()) t->onValueChanged.AddListener([&s](bool on) { s.carstateToggle(on); });
  Bind(s.tipKnowBtn, [&s] { s.tipKonwClick(); });
  Bind(s.tipCanselBtn, [&s] { s.tipCanselClick(); });
  Bind(s.tipKnowBtnoff, [&s] { s.tipKonwOffClick(); });
  Bind(s.tipCanselBtnoff, [&s] { s.tipCanselOffClick(); });
  Bind(s.setCarPosBtn, [&s] { s.setCarPosClick(); });
  if (auto* t = s.hideMirrortoggle.Get()) t->onValueChanged.AddListener([&s](bool on) { s.hideMirroe(on); });
  if (auto* t = s.fpstoggle.Get()) t->onValueChanged.AddListener([&s](bool on) { s.setFps(on); });
}

// The saved drag speed, mirror switch and frame-counter switch into the controls.
template <class Settings>
void ShowSaved(Settings& s, const Data& data) {
  if (auto* slider = s.dragSlider.Get()) slider->SetValue(data.dragScreenValue);
  else engine::Log::Error("dataManager空3");
  if (auto* t = s.hideMirrortoggle.Get()) t->SetIsOn(data.isHideMirro);
  else engine::Log::Error("dataManager空4");
  if (auto* t = s.fpstoggle.Get()) t->SetIsOn(data.isFps);
  else engine::Log::Error("dataManager空5");
}

}  // namespace InDriveSettings
