/*
 * Connects the settings popup to the live data record and the sound manager. Every opening runs
 * Init, which loads the saved volumes into the sliders and, the first time only, binds the
 * controls. Slider moves change the record in memory; OnCloseSelf is what writes it out here.
 */
#include "game/screens/UISettingPanel.h"

#include "engine/core/App.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIAnimationHelper.h"
#include "engine/serial/ComponentRegistry.h"

void UISettingPanel::Reflect(engine::TypeBuilder<UISettingPanel>& t) {
  t.Field("CloseButton", &UISettingPanel::CloseButton)
      .Field("ExitGameButton", &UISettingPanel::ExitGameButton)
      .Field("DeleteDataButton", &UISettingPanel::DeleteDataButton)
      .Field("BeiJingSlider", &UISettingPanel::BeiJingSlider)
      .Field("YinXiaoSlider", &UISettingPanel::YinXiaoSlider);
}

void UISettingPanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) { Init(); }

void UISettingPanel::OnShow() { UIAnimationHelper::UIScaleAnimation_Show(transform()); }

void UISettingPanel::Init() {
  // Set before the handlers are bound, so showing the record does not write it back.
  if (Data* data = DataManager::Instance().data.get()) {
    if (auto* s = BeiJingSlider.Get()) s->SetValue(data->beiJIngVolume);
    if (auto* s = YinXiaoSlider.Get()) s->SetValue(data->yinXiaoVolume);
  }
  // Init runs at every opening; without this flag each one would add another set of listeners.
  if (bound_) return;
  bound_ = true;
  if (auto* s = BeiJingSlider.Get()) s->onValueChanged.AddListener([this](float v) { setBeiJing(v); });
  if (auto* s = YinXiaoSlider.Get()) s->onValueChanged.AddListener([this](float v) { setYinXiao(v); });
  if (auto* b = CloseButton.Get()) b->onClick.AddListener([this] { OnCloseSelf(); });
  if (auto* b = ExitGameButton.Get()) b->onClick.AddListener([this] { exitClick(); });
  if (auto* b = DeleteDataButton.Get()) b->onClick.AddListener([this] { deletaDataClcik(); });
}

// The music volume is applied at once, so the player hears the change while dragging, even when
// there is no record to store it in.
void UISettingPanel::setBeiJing(float v) {
  SoundManager::Instance().SetBGMVolume(v);
  if (Data* data = DataManager::Instance().data.get()) data->beiJIngVolume = v;
}

// Only the record changes here; nothing is sent to the sound manager.
void UISettingPanel::setYinXiao(float v) {
  if (Data* data = DataManager::Instance().data.get()) data->yinXiaoVolume = v;
}

void UISettingPanel::OnCloseSelf() {
  // Saved before the animation starts, so the settings are kept even if the animation does not
  // finish.
  DataManager::Instance().SaveData();
  // The panel hides only when the animation ends, and it may be gone by then, so the callback
  // checks a handle instead of using this.
  engine::Handle<UISettingPanel> self(this);
  UIAnimationHelper::UIScaleAnimation_Hide(transform(), [self] {
    if (UISettingPanel* panel = self.Get()) panel->HideSelf();
  });
}

void UISettingPanel::exitClick() { engine::App::Current().RequestQuit(); }

void UISettingPanel::deletaDataClcik() {
  DataManager::Instance().DeleteData();
  engine::App::Current().RequestQuit();
}
