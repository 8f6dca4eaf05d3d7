/*
 * Offers three ways on after a failed test: restart, go home, or retry the current item. The first
 * two hide the panel and send an event for the game to act on; the third calls RetryPlay, at once
 * or after a rewarded video. `retryCount` is static, so an earned retry outlives the panel, and
 * OnOpen reads it to decide whether the video badge shows.
 */
#include "game/screens/UIGameOverPanel.h"

#include "engine/core/Random.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/CarSubject.h"
#include "game/core/DataManager.h"
#include "game/core/Events.h"
#include "game/core/EventTool.h"
#include "game/ads/ADModel.h"
#include "game/core/GameArchitecture.h"
#include "game/vehicle/InitGameSystem.h"
#include "game/core/UIAnimationHelper.h"
#include "game/taxi/CarTaskSystem.h"
#include "engine/serial/ComponentRegistry.h"

void UIGameOverPanel::Reflect(engine::TypeBuilder<UIGameOverPanel>& t) {
  t.Field("tipStrs", &UIGameOverPanel::tipStrs)
      .Field("Retrybtn", &UIGameOverPanel::Retrybtn)
      .Field("BackHomeBtn", &UIGameOverPanel::BackHomeBtn)
      .Field("carPosBtn", &UIGameOverPanel::carPosBtn)
      .Field("adImg", &UIGameOverPanel::adImg)
      .Field("tipTxt", &UIGameOverPanel::tipTxt);
}

std::vector<std::string> UIGameOverPanel::DefaultTips() {
  return {"别灰心！下次一定过",
          "失败只是成功路上的一小步！",
          "失败只是暂时的，实力是永久的！",
          "行百里者半九十!",
          "梅花香自苦寒来，宝剑锋从磨砺出!",
          "驾考嘛，不就是多花点钱给交警队做点贡献嘛！下次考场见～",
          "再考几次都没关系，毕竟老司机都是练出来的！",
          "拿驾照就像刷副本，失败几次只是因为你在练熟悉度呢！",
          "驾考失败？那是系统卡了，你再去刷新一下成绩试试！",
          "没考过不是因为你不行，是因为系统检测到你潜力无限，需要再试一次才放心！"};
}

void UIGameOverPanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>&) {
  if (auto* b = Retrybtn.Get()) b->onClick.AddListener([this] { retryClick(); });
  if (auto* b = BackHomeBtn.Get()) b->onClick.AddListener([this] { backHomeClick(); });
  if (auto* b = carPosBtn.Get()) b->onClick.AddListener([this] { carPosClick(); });
}

void UIGameOverPanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) {
  UIAnimationHelper::UIScaleAnimation_Show(transform());
  if (auto* img = adImg.Get()) img->object().SetActive(retryCount <= 0);
  if (auto* b = carPosBtn.Get()) b->object().SetActive(true);
  RefreshTipTxt();
  DataManager& data = DataManager::Instance();
  data.loseTimes += 1;
  // Counting from 0, the first failure leaves 1 and shows nothing; the second makes 2, resets the
  // count and shows the interstitial.
  if (data.loseTimes > 1) {
    data.loseTimes = 0;
    GetArchitecture().GetModel<ADModel>().ShowInterstitial();
  }
}

void UIGameOverPanel::RefreshTipTxt() {
  engine::ui::Text* text = tipTxt.Get();
  // An empty list leaves the text as it is; there would be no valid index to draw.
  if (!text || tipStrs.empty()) return;
  // Drawn below the list's length, whatever list the template holds.
  const int count = static_cast<int>(tipStrs.size());
  text->text = tipStrs[static_cast<std::size_t>(engine::Random::Shared().Range(0, count))];
}

void UIGameOverPanel::retryClick() {
  EventTool::s_clickgameoveragain();
  // Hidden before the command closes every panel, so the hide never lands on a closed panel.
  HideSelf();
  GetArchitecture().SendEvent(Events::StartGameAgainRequested{});
}

void UIGameOverPanel::backHomeClick() {
  EventTool::s_clickbackhome();
  HideSelf();
  GetArchitecture().SendEvent(Events::EndGameRequested{});
}

// With a count of 0 the press asks for a video, which retries and sets 1. The next press retries
// free and goes back to 0, so the one after asks for a video again.
void UIGameOverPanel::carPosClick() {
  if (retryCount <= 0) {
    // The video ends at some later time, when the panel may be gone; the handle then yields null
    // where a captured `this` would dangle.
    engine::Handle<UIGameOverPanel> self(this);
    GetArchitecture().GetModel<ADModel>().ShowReward([self](bool watched) {
      if (!watched) return;  // no video: the ad model has said so; the panel stays
      if (UIGameOverPanel* panel = self.Get()) panel->RetryPlay();
      // Outside the panel check, so a watched video earns the free retry even if the panel has
      // vanished.
      retryCount = 1;
    });
  } else {
    RetryPlay();
    retryCount -= 1;
  }
}

void UIGameOverPanel::RetryPlay() {
  EventTool::s_retryproject();
  HideSelf();
  // The running taxi order would otherwise go on under the relaunched car.
  if (CarSubject::Current() == Enums::CarCurrentSubject::SaiDao) GetArchitecture().GetSystem<CarTaskSystem>().StopAllTask();
  // The relaunch is a task handed to the scheduler and not awaited, so this returns while the game
  // may still be starting.
  engine::tasks::Scheduler::Get().Forget(GetArchitecture().GetSystem<InitGameSystem>().InitGame(), {}, "RetryPlay");
}
