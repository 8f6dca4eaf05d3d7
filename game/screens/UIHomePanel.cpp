/*
 * Turns presses on the home menu into game starts and panel openings. OnInit prepares the ad SDK
 * and binds the buttons; OnOpen starts the music, then either asks for ads or, without a network,
 * quits. The three start buttons pass the chosen mode on twice, in a StartGameRequested event and
 * in CarSubject, and do not hide the panel themselves. Only the garage button hides it here, which
 * leads to OnHide and the end of the music.
 */
#include "game/screens/UIHomePanel.h"

#include <iostream>

#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/SystemMessageBox.h"
#include "game/ads/ADModel.h"
#include "game/ads/UIRemoveAdPanel.h"
#include "game/core/CarSubject.h"
#include "game/core/EventTool.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/SoundDefine.h"
#include "game/core/SoundManager.h"
#include "game/screens/UISettingPanel.h"
#include "engine/serial/ComponentRegistry.h"

using engine::panels::PanelManager;
using Mode = Enums::CarCurrentSubject;

namespace {
// A button field left empty in the template is skipped, so the panel still works without that
// button.
void Bind(const engine::Handle<Button_Scale>& button, std::function<void()> handler) {
  if (Button_Scale* b = button.Get()) b->onClick.AddListener(std::move(handler));
}
}  // namespace

void UIHomePanel::Reflect(engine::TypeBuilder<UIHomePanel>& t) {
  t.Field("SubjectTwoButton", &UIHomePanel::SubjectTwoButton)
      .Field("SubjectThreeButton", &UIHomePanel::SubjectThreeButton)
      .Field("SaiDaoBtn", &UIHomePanel::SaiDaoBtn)
      .Field("SetButton", &UIHomePanel::SetButton)
      .Field("CarShapBtn", &UIHomePanel::CarShapBtn)
      .Field("RemoveAdBtn", &UIHomePanel::RemoveAdBtn);
}

// The SDK is initialised here so that it comes before the ads OnOpen asks for. No listener ids are
// kept, so running this twice on one panel would make one click act twice.
void UIHomePanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>&) {
  GetArchitecture().GetModel<ADModel>().InitSDK();
  Bind(SubjectTwoButton, [this] { subject2Click(); });
  Bind(SubjectThreeButton, [this] { subject3Click(); });
  Bind(SaiDaoBtn, [this] { SaoDaoClick(); });
  Bind(SetButton, [this] { SetClick(); });
  Bind(CarShapBtn, [this] { CarShapClick(); });
  Bind(RemoveAdBtn, [this] { RemoveAdClick(); });
}

void UIHomePanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) {
  SoundManager::Instance().PlayBGM(SoundDefine::HomeBG, 1.0f, 1.0f);
  // The offline path returns before ShowAD, so no ad is requested for a game that is about to
  // quit.
  if (engine::NetworkReachability::Current() == engine::Reachability::NotReachable) {
    QuitOffline();
    return;
  }
  ShowAD();
}

void UIHomePanel::OnHide() {
  // Takes the sound manager only if there is one, so hiding the panel during shutdown does not
  // create it anew.
  if (SoundManager* sound = SoundManager::InstanceIfExists()) sound->StopBGM(true);
  GetArchitecture().SendEvent(Events::AnimCarMove(false));
}

void UIHomePanel::ShowAD() {
  ADModel& ads = GetArchitecture().GetModel<ADModel>();
  ads.ShowInterstitial();
  ads.ShowBanner();
}

void UIHomePanel::subject2Click() {
  EventTool::s_clicksubject2();
  // The event carries the mode itself. CarSubject is set only on the next line, so a handler that
  // runs during the send would still read the previous mode there.
  GetArchitecture().SendEvent(Events::StartGameRequested{Mode::SubjectTwo});
  CarSubject::Instance().setCurrenSubject(Mode::SubjectTwo);
  GetArchitecture().GetModel<ADModel>().ShowBanner();
}

void UIHomePanel::subject3Click() {
  EventTool::s_clicksubject3();
  GetArchitecture().SendEvent(Events::StartGameRequested{Mode::SubjectThree});
  CarSubject::Instance().setCurrenSubject(Mode::SubjectThree);
  GetArchitecture().GetModel<ADModel>().ShowBanner();
}

void UIHomePanel::SaoDaoClick() {
  // Here CarSubject is set before the event goes out, the reverse of the two test modes; this
  // start also logs no click and asks for no banner.
  CarSubject::Instance().setCurrenSubject(Mode::SaiDao);
  GetArchitecture().SendEvent(Events::StartGameRequested{Mode::SaiDao});
}

void UIHomePanel::SetClick() { PanelManager::Get().Open<UISettingPanel>(); }

void UIHomePanel::CarShapClick() {
  EventTool::s_clickshape();
  // The garage stands above the screens: its panel is opened by the name it is registered under.
  PanelManager::Get().Open("UIChangeCarAppearancePanel");
  HideSelf();
}

void UIHomePanel::RemoveAdClick() {
  EventTool::s_removeAD();
  PanelManager::Get().Open<UIRemoveAdPanel>();
}

void UIHomePanel::QuitOffline() {
  std::cerr << "roadtest: no network is reachable, and the home screen needs one; quitting\n";
  // Both records are written before the message box, which holds execution until the player closes
  // it; the quit is requested last.
  engine::EventLog::Emit("quit", {{"reason", "offline"}});
  // In a window a player would otherwise see it close and nothing more: the notice waits for
  // them to close it (it shows only where a player sits at the run).
  engine::SystemMessageBox::Get().Show(engine::MessageBoxKind::Error, kOfflineTitle, kOfflineText);
  engine::App::Current().RequestQuit();
}
