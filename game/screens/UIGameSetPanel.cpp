/*
 * Settings panel of a drive, built on the helpers in InDriveSettings and PracticeMode that it
 * shares with its scene twin. A control's handler applies the change to the running game and puts
 * it into the record in memory; closeClick then calls SaveData. Init fills the controls once,
 * while OnOpen refreshes the speed text and the practice state each time, since those may have
 * changed while the panel was hidden.
 */
#include "game/screens/UIGameSetPanel.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/screens/InDriveSettings.h"
#include "game/screens/UIGamePanel.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/cameras/DragRotateCamera.h"
#include "engine/serial/ComponentRegistry.h"

namespace {
using InDriveSettings::Bind;
using InDriveSettings::ObjectOf;
}  // namespace

void UIGameSetPanel::Reflect(engine::TypeBuilder<UIGameSetPanel>& t) {
  t.Field("closeBtn", &UIGameSetPanel::closeBtn)
      .Field("dragSlider", &UIGameSetPanel::dragSlider)
      .Field("dragScreenTxt", &UIGameSetPanel::dragScreenTxt)
      .Field("carStatetoggle", &UIGameSetPanel::carStatetoggle)
      .Field("setCarPosBtn", &UIGameSetPanel::setCarPosBtn)
      .Field("hideMirrortoggle", &UIGameSetPanel::hideMirrortoggle)
      .Field("fpstoggle", &UIGameSetPanel::fpstoggle)
      .Field("BackHomeBtn", &UIGameSetPanel::BackHomeBtn)
      .Field("tipPanelOn", &UIGameSetPanel::tipPanelOn)
      .Field("tipKnowBtn", &UIGameSetPanel::tipKnowBtn)
      .Field("tipCanselBtn", &UIGameSetPanel::tipCanselBtn)
      .Field("tipPanelOff", &UIGameSetPanel::tipPanelOff)
      .Field("tipKnowBtnoff", &UIGameSetPanel::tipKnowBtnoff)
      .Field("tipCanselBtnoff", &UIGameSetPanel::tipCanselBtnoff);
}

// Fixed notation with two digits, independent of the locale: 1.5 gives "1.50". The longest float
// needs 39 digits before the point, so with sign, point and decimals it takes 43 characters and
// fits the buffer.
std::string UIGameSetPanel::TwoDecimals(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return std::string(buffer, result.ptr);
}

// Built anew for each call, so the pointers are those the handles resolve to now. `isKnow` goes in
// by reference, which lets PracticeMode write this panel's member.
PracticeMode::Controls UIGameSetPanel::Practice() { return InDriveSettings::Practice(*this); }

void UIGameSetPanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>&) { Init(); }

void UIGameSetPanel::Init() {
  object().SetActive(false);  // the opening that follows shows it
  // Start comes before initData because it supplies `dataManager` where none was given, and
  // initData reads the record through it.
  InDriveSettings::Start(*this);
  Bind(BackHomeBtn, [this] { BackHomeClick(); });
  initData();
}

void UIGameSetPanel::initData() {
  const Data* data = InDriveSettings::Record(dataManager);
  if (!data) {
    engine::Log::Error("dataManager空");
    return;
  }
  if (UIGamePanel* game = UIGamePanel::Current()) game->hideMirroe(data->isHideMirro);
  InDriveSettings::ShowSaved(*this, *data);
}

void UIGameSetPanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) {
  RefreshUI();
  PracticeMode::Resync(Practice());
}

void UIGameSetPanel::RefreshUI() {
  const Data* data = InDriveSettings::Record(dataManager);
  // Without a record the text keeps its last content.
  if (auto* text = dragScreenTxt.Get(); text && data) text->text = TwoDecimals(data->dragScreenValue);
}

void UIGameSetPanel::setDragValue(float value) {
  if (DragRotateCamera::dragScreenAction) {
    DragRotateCamera::dragScreenAction(value);
  } else if (Data* data = InDriveSettings::Record(dataManager)) {
    // No drag area on screen: the speed still reaches the record, for the next one.
    data->dragScreenValue = value;
  }
  if (auto* text = dragScreenTxt.Get()) text->text = TwoDecimals(value);
}

void UIGameSetPanel::hideMirroe(bool ison) {
  // The game screen may be absent; the choice is still recorded, and UIGamePanel::RefreshUI
  // applies it when that screen opens.
  if (UIGamePanel* game = UIGamePanel::Current()) game->hideMirroe(ison);
  if (Data* data = InDriveSettings::Record(dataManager)) data->isHideMirro = ison;
}

void UIGameSetPanel::setFps(bool show) {
  if (UIGamePanel* game = UIGamePanel::Current()) game->ShowFps(show);
  if (Data* data = InDriveSettings::Record(dataManager)) data->isFps = show;
}

void UIGameSetPanel::carstateToggle(bool on) { PracticeMode::OnToggle(Practice(), on); }
void UIGameSetPanel::tipKonwClick() { PracticeMode::ConfirmEnter(Practice()); }
void UIGameSetPanel::tipCanselClick() { PracticeMode::CancelEnter(Practice()); }
void UIGameSetPanel::tipCanselOffClick() { PracticeMode::CancelLeave(Practice()); }

// Confirming to leave practice ends the whole drive, so this goes the same way as the home button
// instead of through PracticeMode.
void UIGameSetPanel::tipKonwOffClick() {
  if (auto* tip = ObjectOf(tipPanelOff.Get())) tip->SetActive(false);
  BackHomeClick();
}

void UIGameSetPanel::setCarPosClick() {
  // The car is looked up at the press; with none in the scene nothing happens.
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) PracticeMode::ResetToStart(car->object());
}

void UIGameSetPanel::closeClick() {
  // Hides the panel rather than closing it, so `isKnow` lasts until the next opening, where Resync
  // checks it against the exam state.
  HideSelf();
  if (DataManager* dm = dataManager.Get()) dm->SaveData();
}

void UIGameSetPanel::BackHomeClick() {
  GetArchitecture().SendEvent(Events::EndGameRequested{});
  CloseSelf();
}
