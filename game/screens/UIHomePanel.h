#pragma once
// The home menu over the home scene: the closed-ground test, the road test, free driving,
// settings, the garage and the removal of ads. Every opening plays the home music and asks for
// an interstitial and the banner; hiding stops the music and tells the display car to let go
// of the car model. Without a network the home screen does not stay: the game quits.
#include "engine/panels/PanelManager.h"
#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/screens/Button_Scale.h"

class UIHomePanel : public engine::panels::UIPanel {
 public:
  engine::Handle<Button_Scale> SubjectTwoButton;
  engine::Handle<Button_Scale> SubjectThreeButton;
  engine::Handle<Button_Scale> SaiDaoBtn;
  engine::Handle<Button_Scale> SetButton;
  engine::Handle<Button_Scale> CarShapBtn;
  engine::Handle<Button_Scale> RemoveAdBtn;

  const char* TypeName() const override { return "UIHomePanel"; }
  static void Reflect(engine::TypeBuilder<UIHomePanel>& t);

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnHide() override;

  void subject2Click();
  void subject3Click();
  void SaoDaoClick();
  void SetClick();
  void CarShapClick();
  void RemoveAdClick();
  void ShowAD();

  // Opens the panel T at the common level, then hides the home panel.
  template <class T>
  void OnOpenOtherPanel_HideSelf() {
    engine::panels::PanelManager::Get().Open<T>();
    HideSelf();
  }

  // Ends the game because no network is reachable: says why on standard error, in the event log
  // and, where a player sits at a window, in a message box they close; then asks for the quit
  // (the record is saved on the way out).
  static void QuitOffline();
  // The native box draws with the system's fonts, which cannot be trusted with Chinese (X11's
  // boxes show it as garbage where no such font is installed), so its words are English.
  static constexpr const char* kOfflineTitle = "roadtest";
  static constexpr const char* kOfflineText = "No network connection.\nThe game needs one to run, so it quits now.";
};
