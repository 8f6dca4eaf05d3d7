#include "game/screens/UIGameSetPanel.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "game/core/EndGameComond.h"
#include "game/core/GameArchitecture.h"
#include "game/screens/UIGamePanel.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/cameras/DragRotateCamera.h"

namespace {
template <class T>
void Bind(const engine::Handle<engine::ui::Button>& button, T&& handler) {
  if (auto* b = button.Get()) b->onClick.AddListener(std::forward<T>(handler));
}
engine::Object* ObjectOf(engine::Component* c) { return c ? &c->object() : nullptr; }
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

std::string UIGameSetPanel::TwoDecimals(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return std::string(buffer, result.ptr);
}

PracticeMode::Controls UIGameSetPanel::Practice() {
  return {carStatetoggle.Get(), ObjectOf(tipPanelOn.Get()), ObjectOf(tipPanelOff.Get()), ObjectOf(setCarPosBtn.Get()),
          isKnow};
}

void UIGameSetPanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>&) { Init(); }

void UIGameSetPanel::Init() {
  if (!dataManager) dataManager.Reset(DataManager::InstanceNotAutoCreate());
  object().SetActive(false);  // the opening that follows shows it
  if (auto* reset = ObjectOf(setCarPosBtn.Get())) reset->SetActive(false);
  isKnow = false;
  Bind(closeBtn, [this] { closeClick(); });
  if (auto* s = dragSlider.Get()) s->onValueChanged.AddListener([this](float v) { setDragValue(v); });
  if (auto* t = carStatetoggle.Get()) t->onValueChanged.AddListener([this](bool on) { carstateToggle(on); });
  Bind(tipKnowBtn, [this] { tipKonwClick(); });
  Bind(tipCanselBtn, [this] { tipCanselClick(); });
  Bind(tipKnowBtnoff, [this] { tipKonwOffClick(); });
  Bind(tipCanselBtnoff, [this] { tipCanselOffClick(); });
  Bind(setCarPosBtn, [this] { setCarPosClick(); });
  if (auto* t = hideMirrortoggle.Get()) t->onValueChanged.AddListener([this](bool on) { hideMirroe(on); });
  if (auto* t = fpstoggle.Get()) t->onValueChanged.AddListener([this](bool on) { setFps(on); });
  Bind(BackHomeBtn, [this] { BackHomeClick(); });
  initData();
}

void UIGameSetPanel::initData() {
  DataManager* dm = dataManager.Get();
  if (!dm || !dm->data) {
    engine::Log::Error("dataManager空");
    return;
  }
  const Data& data = *dm->data;
  if (auto* s = dragSlider.Get()) s->SetValue(data.dragScreenValue);
  else engine::Log::Error("dataManager空3");
  if (UIGamePanel* game = UIGamePanel::Current()) game->hideMirroe(data.isHideMirro);
  if (auto* t = hideMirrortoggle.Get()) t->SetIsOn(data.isHideMirro);
  else engine::Log::Error("dataManager空4");
  if (auto* t = fpstoggle.Get()) t->SetIsOn(data.isFps);
  else engine::Log::Error("dataManager空5");
}

void UIGameSetPanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) {
  RefreshUI();
  PracticeMode::Resync(Practice());
}

void UIGameSetPanel::RefreshUI() {
  DataManager* dm = dataManager.Get();
  if (auto* text = dragScreenTxt.Get(); text && dm && dm->data) text->text = TwoDecimals(dm->data->dragScreenValue);
}

void UIGameSetPanel::setDragValue(float value) {
  if (DragRotateCamera::dragScreenAction) {
    DragRotateCamera::dragScreenAction(value);
  } else if (DataManager* dm = dataManager.Get(); dm && dm->data) {
    // No drag area on screen: the speed still reaches the record, for the next one.
    dm->data->dragScreenValue = value;
  }
  if (auto* text = dragScreenTxt.Get()) text->text = TwoDecimals(value);
}

void UIGameSetPanel::hideMirroe(bool ison) {
  if (UIGamePanel* game = UIGamePanel::Current()) game->hideMirroe(ison);
  if (DataManager* dm = dataManager.Get(); dm && dm->data) dm->data->isHideMirro = ison;
}

void UIGameSetPanel::setFps(bool show) {
  if (UIGamePanel* game = UIGamePanel::Current()) game->ShowFps(show);
  if (DataManager* dm = dataManager.Get(); dm && dm->data) dm->data->isFps = show;
}

void UIGameSetPanel::carstateToggle(bool on) { PracticeMode::OnToggle(Practice(), on); }
void UIGameSetPanel::tipKonwClick() { PracticeMode::ConfirmEnter(Practice()); }
void UIGameSetPanel::tipCanselClick() { PracticeMode::CancelEnter(Practice()); }
void UIGameSetPanel::tipCanselOffClick() { PracticeMode::CancelLeave(Practice()); }

void UIGameSetPanel::tipKonwOffClick() {
  if (auto* tip = ObjectOf(tipPanelOff.Get())) tip->SetActive(false);
  BackHomeClick();
}

void UIGameSetPanel::setCarPosClick() {
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) PracticeMode::ResetToStart(car->object());
}

void UIGameSetPanel::closeClick() {
  HideSelf();
  if (DataManager* dm = dataManager.Get()) dm->SaveData();
}

void UIGameSetPanel::BackHomeClick() {
  GetArchitecture().SendCommand(EndGameComond());
  CloseSelf();
}
