/*
 * Wires the buttons of the driving screen and applies the saved settings to it. OnInit attaches
 * the handlers; OnOpen then sets what depends on the driving mode and the record. The settings
 * panel finds this screen through Current() and calls hideMirroe and ShowFps, so a change there
 * shows at once.
 */
#include "game/screens/UIGamePanel.h"

#include "engine/panels/PanelManager.h"
#include "game/core/CarSubject.h"
#include "game/core/DataManager.h"
#include "game/screens/UIGameSetPanel.h"
#include "game/taxi/UIPhonePanel.h"
#include "game/vehicle/CarLightManager.h"
#include "game/core/CarSubject.h"
#include "game/vehicle/cameras/DragRotateCamera.h"
#include "engine/serial/ComponentRegistry.h"

using engine::panels::PanelManager;

void UIGamePanel::Reflect(engine::TypeBuilder<UIGamePanel>& t) {
  t.Field("AlwaysShowTran", &UIGamePanel::AlwaysShowTran)
      .Field("ImageLeftMirror", &UIGamePanel::ImageLeftMirror)
      .Field("ImageRightMirror", &UIGamePanel::ImageRightMirror)
      .Field("UIGear", &UIGamePanel::UIGear)
      .Field("turnLeftBtn", &UIGamePanel::turnLeftBtn)
      .Field("turnRightBtn", &UIGamePanel::turnRightBtn)
      .Field("warnBtn", &UIGamePanel::warnBtn)
      .Field("SetingButton", &UIGamePanel::SetingButton)
      .Field("UISpeed", &UIGamePanel::UISpeed)
      .Field("FpsText", &UIGamePanel::FpsText)
      .Field("ScoreText", &UIGamePanel::ScoreText)
      .Field("SaiDaoShowTran", &UIGamePanel::SaiDaoShowTran)
      .Field("NavigationUIParent", &UIGamePanel::NavigationUIParent)
      .Field("NavigationTipItem", &UIGamePanel::NavigationTipItem)
      .Field("PhoneBtn", &UIGamePanel::PhoneBtn);
}

UIGamePanel* UIGamePanel::Current() {
  // Find may return no manager, so callers have to handle null in either case.
  PanelManager* panels = PanelManager::Find();
  return panels ? panels->Get<UIGamePanel>() : nullptr;
}

// Handlers are attached here and not in OnOpen: added again at each opening they would pile up,
// and one press would run them several times.
void UIGamePanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>&) {
  if (auto* b = SetingButton.Get()) b->onClick.AddListener([this] { OnSetingClick(); });
  // The light handlers capture nothing and look the manager up at the moment of the press.
  if (auto* b = turnLeftBtn.Get()) b->onClick.AddListener([] { CarLightManager::Instance().setTurnLeftLight(); });
  if (auto* b = turnRightBtn.Get()) b->onClick.AddListener([] { CarLightManager::Instance().setTurnRifgtLight(); });
  if (auto* b = warnBtn.Get()) b->onClick.AddListener([] { CarLightManager::Instance().setWarnLight(); });
  if (auto* b = PhoneBtn.Get()) b->onClick.AddListener([this] { OnPhoneClick(); });
}

void UIGamePanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) {
  SetPanelOfCarSubject();
  RefreshUI();
}

void UIGamePanel::SetPanelOfCarSubject() {
  if (auto* group = SaiDaoShowTran.Get())
    group->object().SetActive(CarSubject::Current() == Enums::CarCurrentSubject::SaiDao);
}

void UIGamePanel::RefreshUI() {
  // Every saved setting of the in-drive settings holds from the first frame of a drive, not only
  // once the settings panel has been opened.
  DataManager* dm = DataManager::InstanceNotAutoCreate();
  const Data* data = dm ? dm->data.get() : nullptr;
  // Without a record the mirrors, the counter and the drag speed keep whatever state they have.
  if (!data) return;
  hideMirroe(data->isHideMirro);
  ShowFps(data->isFps);
  // The action is a static callback that may be unset; calling an empty std::function would throw.
  if (DragRotateCamera::dragScreenAction) DragRotateCamera::dragScreenAction(data->dragScreenValue);
}

void UIGamePanel::hideMirroe(bool ison) {
  // The flag means hidden, hence the negation: true switches both mirror objects off.
  for (auto* mirror : {ImageLeftMirror.Get(), ImageRightMirror.Get()})
    if (mirror) mirror->object().SetActive(!ison);
}

void UIGamePanel::ShowFps(bool show) {
  if (auto* text = FpsText.Get()) text->object().SetActive(show);
}

void UIGamePanel::OnSetingClick() { PanelManager::Get().Open<UIGameSetPanel>(engine::panels::PanelLevel::Common); }

// One button both opens and closes the phone. No phone panel yet, or one that exists but is
// hidden, leads to Open; a shown one is closed; one in mid-animation ignores the press.
void UIGamePanel::OnPhoneClick() {
  PanelManager& panels = PanelManager::Get();
  if (UIPhonePanel* phone = panels.Get<UIPhonePanel>()) {
    // A press while the phone pops in or out would start the other animation halfway.
    if (phone->isAnim) return;
    if (phone->isShown()) {
      phone->OnCloseClick();
      return;
    }
  }
  panels.Open<UIPhonePanel>(engine::panels::PanelLevel::Common);
}
