/*
 * Runs the garage screen from opening to closing. OnInit wires the input and gathers the tab pages
 * into a map by type, which opening, closing and tab selection then walk. Opening raises
 * maskClick, waits for the appearance manager's set-up, passes the car's colour to the picker and
 * fades the interface in before the mask goes. Dragging turns the car that CarManager currently
 * names, looked up again on each use rather than kept here.
 */
#include "game/garage/UIChangeCarAppearancePanel.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/panels/PanelManager.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/vehicle/cameras/HomeView.h"
#include "game/garage/CarChangeAppearanceManager.h"
#include "game/garage/SelectChangeItemBase.h"
#include "game/core/EventTriggerListener.h"
#include "game/screens/UIHomePanel.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/cameras/GameCamera.h"

void UIChangeCarAppearancePanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) {
  // Data of another type, or none, is replaced by a default record, so mPrivateData is not null
  // after this.
  mPrivateData = std::dynamic_pointer_cast<UIChangeCarAppearancePanelData>(data);
  if (!mPrivateData) mPrivateData = std::make_shared<UIChangeCarAppearancePanelData>();
  InitUIEvent();
  InitComponent();
}

void UIChangeCarAppearancePanel::InitUIEvent() {
  if (auto* b = CloseBtn.Get()) b->onClick.AddListener([this] { HideSelf(); });
  if (auto* drag = DragImg.Get()) {
    auto& listener = EventTriggerListener::Get(drag->object());
    listener.onDrag = [this](engine::ui::PointerEventData& e) { OnDragCar(e); };
    listener.onDown = [this](engine::ui::PointerEventData& e) { OnDownCar(e); };
  }
}

void UIChangeCarAppearancePanel::InitComponent() {
  // A map that is already filled is kept. Pages are keyed by type, so of two with the same type
  // the later one takes the place.
  if (ChangeAppearanceChildPanels.empty() && childPanelParent) {
    std::vector<ChangeCarAppearanceChildPanelBase*> pages;
    childPanelParent->object().GetComponentsInChildren<ChangeCarAppearanceChildPanelBase>(pages, true);
    for (auto* page : pages) {
      page->SetPanel(*this);
      ChangeAppearanceChildPanels[page->ChangeAppearanceChildPanelType].Reset(page);
    }
  }
  // A pass of its own, so that the pages found above are all registered and know their panel
  // before the first InitSelf runs.
  for (auto& [type, page] : ChangeAppearanceChildPanels)
    if (page) page->InitSelf();
}

void UIChangeCarAppearancePanel::OnOpenPanel() {
  engine::tasks::Scheduler::Get().Forget(OnShowAnim(), engine::tasks::AliveWhile(*this), "garage opening");
  for (auto& [type, page] : ChangeAppearanceChildPanels)
    if (page) page->OnPanelOpen();
}

engine::tasks::Task<void> UIChangeCarAppearancePanel::OnShowAnim() {
  // A fade still running from the last opening starts over.
  if (fadeTween_) engine::TweenManager::Get().Kill(fadeTween_);
  fadeTween_ = 0;
  if (auto* group = bgCanvasGroup.Get()) group->alpha = 0.0f;
  if (auto* mask = maskClick.Get()) mask->object().SetActive(true);
  co_await CarChangeAppearanceManager::Instance().InitSelf();
  // Comes after the wait, so the colour is read from the car that is current once the set-up is
  // done.
  ShowCurrentCarColor();
  if (auto* group = bgCanvasGroup.Get()) {
    // The tween goes on after this coroutine has ended, so its callbacks hold handles and test
    // them on each call instead of keeping raw pointers.
    engine::Handle<engine::ui::CanvasGroup> g(group);
    engine::Handle<engine::ui::Image> mask(maskClick);
    engine::TweenSpec spec;
    spec.duration = kFadeSeconds;
    spec.onComplete = [mask] {
      if (auto* m = mask.Get()) m->object().SetActive(false);
    };
    fadeTween_ = engine::TweenManager::Get().Start(*group, spec, [g](float p) {
      if (auto* c = g.Get()) c->alpha = p;
    });
  } else if (auto* mask = maskClick.Get()) {
    // Without a group there is no tween whose completion would lower the mask, so it is lowered
    // here.
    mask->object().SetActive(false);
  }
}

void UIChangeCarAppearancePanel::ShowCurrentCarColor() {
  CarModel* model = CarManager::Instance().currentAppearanceCarModel.Get();
  if (model && SelectColorPanel) SelectColorPanel->InitPanelColor(model->GetCarColor());
}

void UIChangeCarAppearancePanel::OnHidePanel() {
  for (auto& [type, page] : ChangeAppearanceChildPanels)
    if (page) page->OnPanelClose();
  engine::panels::PanelManager::Get().Open<UIHomePanel>();
  if (GameCamera* camera = GameCamera::InstanceNotAutoCreate()) camera->SetPlayerCameraActive(PlayerCameraType::None);
  // With the garage camera off nothing drives the view any more: it goes back to the home mark.
  HomeView::Apply();
  GetArchitecture().SendEvent(Events::AnimCarMove(true));
}

void UIChangeCarAppearancePanel::OnSelectChildPanel(SelectChangeItemBase& button) {
  engine::Log::Warning("子界面" + button.object().name());
  if (SelectChangeItemBase* current = currentClickSelectChangeItemBase.Get()) {
    // Compared by type, not by button, so choosing the tab already shown changes nothing. On the
    // first selection there is no current button and this block is skipped.
    if (current->ChangeAppearanceChildPanelType == button.ChangeAppearanceChildPanelType) return;
    current->OnClickSelect(false);
  }
  currentClickSelectChangeItemBase.Reset(&button);
  button.OnClickSelect(true);
  for (auto& [type, page] : ChangeAppearanceChildPanels)
    if (page) page->object().SetActive(type == button.ChangeAppearanceChildPanelType);
}

// Sets the drag's starting point; without it the first move of a new drag would be measured from
// the end of the last one and the car would jump.
void UIChangeCarAppearancePanel::OnDownCar(engine::ui::PointerEventData& e) { lastDragPos = {e.position.x, e.position.y, 0.0f}; }

void UIChangeCarAppearancePanel::OnDragCar(engine::ui::PointerEventData& e) {
  // The distance since the last event, not since the press, as lastDragPos moves along below. For
  // 10 pixels to the right in a 0.02 s frame the angle is 20 * 0.02 * 10 = 4 degrees, applied as
  // -4.
  const float dx = e.position.x - lastDragPos.x;
  const float dt = engine::App::Current().time().deltaTime;
  RotaeCar(dx > 0.0f, kTurnDegreesPerPixelSecond * dt * std::abs(dx));
  lastDragPos = {e.position.x, e.position.y, 0.0f};
}

void UIChangeCarAppearancePanel::RotaeCar(bool isLeftRotate, float angle) {
  CarModel* model = CarManager::Instance().currentAppearanceCarModel.Get();
  if (!model || angle == 0.0f) return;
  // About the car's own up axis; a drag to the right turns it about -up.
  const float degrees = isLeftRotate ? -angle : angle;
  engine::Transform& t = model->transform();
  t.SetRotation(t.rotation() * glm::angleAxis(glm::radians(degrees), engine::kUp));
}

GameArchitecture& UIChangeCarAppearancePanel::GetArchitecture() { return ::GetArchitecture(); }

void UIChangeCarAppearancePanel::RunAfterSwap(std::function<void()> action) {
  if (!CarManager::Instance().IsSwapping()) {
    action();
    return;
  }
  // The action is a parameter because the coroutine's frame owns its parameters; a capture would
  // live in the lambda object, which is gone once RunAfterSwap returns.
  auto wait = [](std::function<void()> a) -> engine::tasks::Task<void> {
    co_await engine::tasks::WaitUntil{[] { return !CarManager::Instance().IsSwapping(); }};
    a();
  };
  engine::tasks::Scheduler::Get().Forget(wait(std::move(action)), engine::tasks::AliveWhile(*this), "garage after swap");
}
