/*
 * Runs the phone's pop-in and pop-out, its app pages, and the gestures that move and scale its
 * picture. Presses on the picture reach OnPhoneBgDown, which chooses between moving and resizing;
 * the drag then changes the pose through SetPose, and the release copies it into the saved record
 * for RefreshPanel to apply at the next showing. Both animations share isAnim and hiding_, so that
 * a phone reopened while it pops out is kept open.
 */
#include "game/taxi/UIPhonePanel.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/panels/PanelManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/DataManager.h"
#include "game/core/EventTriggerListener.h"
#include "game/core/UIAnimationHelper.h"
#include "engine/serial/ComponentRegistry.h"

void UIPhonePanel::Reflect(engine::TypeBuilder<UIPhonePanel>& t) {
  t.Field("phoneBg", &UIPhonePanel::phoneBg)
      .Field("WalletBtn", &UIPhonePanel::WalletBtn)
      .Field("TaxiBtn", &UIPhonePanel::TaxiBtn)
      .Field("MyCarBtn", &UIPhonePanel::MyCarBtn)
      .Field("btnChildPanels", &UIPhonePanel::btnChildPanels)
      .Field("TaxiPanel", &UIPhonePanel::TaxiPanel)
      .Field("WalletPanel", &UIPhonePanel::WalletPanel)
      .Field("HomeBtn", &UIPhonePanel::HomeBtn)
      .Field("CloseBtn", &UIPhonePanel::CloseBtn);
}

engine::Vec2 UIPhonePanel::ToCanvas(engine::Vec2 pixels) {
  // A canvas without a usable scale factor leaves the pixels as they are, which avoids a division
  // by zero. At a factor of 2, pixel 300 becomes canvas unit 150.
  const float perUnit = engine::panels::PanelManager::Get().canvas().scaleFactor();
  return perUnit > 0.0f ? pixels / perUnit : pixels;
}

engine::Vec2 UIPhonePanel::CanvasSize() { return engine::panels::PanelManager::Get().canvas().size(); }

// Points into the live record, so callers use it at once and check for null, which means there is
// no manager or no data yet.
PhoneUIData* UIPhonePanel::Record() {
  DataManager* manager = DataManager::InstanceNotAutoCreate();
  return manager && manager->data ? &manager->data->phoneUIData : nullptr;
}

void UIPhonePanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) {
  panelData_ = std::dynamic_pointer_cast<UIPhonePanelData>(data);
  if (!panelData_) panelData_ = std::make_shared<UIPhonePanelData>();
  // The callbacks hold a handle instead of a bare this, and test it, because they can outlive the
  // panel.
  engine::Handle<UIPhonePanel> self(this);
  if (engine::ui::Image* bg = phoneBg.Get()) {
    EventTriggerListener& listener = EventTriggerListener::Get(bg->object());
    listener.onDown = [self](engine::ui::PointerEventData& e) {
      if (self) self->OnPhoneBgDown(e);
    };
    listener.onDrag = [self](engine::ui::PointerEventData& e) {
      if (self) self->OnPhoneBgDrag(e);
    };
    listener.onUp = [self](engine::ui::PointerEventData& e) {
      if (self) self->OnPhoneBgUp(e);
    };
  }
  if (auto* b = CloseBtn.Get())
    b->onClick.AddListener([self] {
      if (self) self->OnCloseClick();
    });
  // One app at a time fills the screen of the phone.
  if (auto* b = TaxiBtn.Get())
    b->onClick.AddListener([self] {
      if (!self) return;
      self->OnHomeClick();
      if (PhoneTaxiPanel* app = self->TaxiPanel.Get()) app->OpenPanel();
    });
  if (auto* b = WalletBtn.Get())
    b->onClick.AddListener([self] {
      if (!self) return;
      PhoneWalletPanel* app = self->WalletPanel.Get();
      if (!app) return;
      self->OnHomeClick();
      app->OpenPanel();
    });
  if (auto* b = HomeBtn.Get())
    b->onClick.AddListener([self] {
      if (self) self->OnHomeClick();
    });
}

void UIPhonePanel::OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) {
  engine::Handle<UIPhonePanel> self(this);
  if (object().activeInHierarchy()) {
    // Opened again while it pops out: it stays.
    if (hiding_) {
      // The tweens keyed by this transform are stopped first, or they would go on shrinking the
      // phone after the scale is put back to 1. The flags are cleared here as well, without
      // counting on the stopped tween's callback.
      engine::TweenManager::Get().KillByKey(&transform());
      transform().SetLocalScale(engine::Vec3(1.0f));
      hiding_ = false;
      isAnim = false;
    }
    return;
  }
  hiding_ = false;
  isAnim = true;
  UIAnimationHelper::UIScaleAnimation_Show(transform(), [self] {
    if (self) self->isAnim = false;
  });
}

void UIPhonePanel::OnShow() { RefreshPanel(); }

void UIPhonePanel::RefreshPanel() {
  const PhoneUIData* record = Record();
  // A copy with default values stands in when there is no record, so the phone still gets a valid
  // pose.
  const PhoneUIData pose = record ? *record : PhoneUIData{};
  SetPose(pose.position, pose.scale);
}

void UIPhonePanel::OnCloseClick() {
  engine::Handle<UIPhonePanel> self(this);
  isAnim = true;
  // Set before the animation starts, because the callback tests it: if a reopening has cleared it
  // in the meantime, the phone is not hidden.
  hiding_ = true;
  UIAnimationHelper::UIScaleAnimation_Hide(transform(), [self] {
    if (!self) return;
    if (self->hiding_) {
      self->hiding_ = false;
      engine::panels::PanelManager::Get().Hide(*self);
    }
    self->isAnim = false;
  });
}

void UIPhonePanel::OnHomeClick() {
  engine::ui::RectTransform* apps = btnChildPanels.Get();
  if (!apps) return;
  std::vector<PhoneChildPanelBase*> open;
  // Pages are found by searching below btnChildPanels, so a new app page has to sit under it to be
  // closed by the home button and before another app opens.
  apps->object().GetComponentsInChildren<PhoneChildPanelBase>(open, false);
  for (PhoneChildPanelBase* app : open) app->ClosePanel();
}

engine::Vec2 UIPhonePanel::PhonePosition() {
  engine::ui::Image* bg = phoneBg.Get();
  return bg ? bg->rectTransform().anchoredPosition() : engine::Vec2(0.0f);
}

float UIPhonePanel::PhoneScale() const {
  const engine::ui::Image* bg = phoneBg.Get();
  return bg ? bg->transform().localScale().x : 1.0f;
}

void UIPhonePanel::SetPose(engine::Vec2 position, float scale) {
  engine::ui::Image* bg = phoneBg.Get();
  if (!bg) return;
  engine::ui::RectTransform& rect = bg->rectTransform();
  // The whole phone stays on the screen; a phone larger than the screen keeps its centre there.
  const engine::Vec2 half = (CanvasSize() - rect.size() * scale) * 0.5f;
  // On a canvas 1920 wide, a phone 400 wide at scale 2 leaves half = (1920 - 800) / 2 = 560, so x
  // is held within -560 and 560. The test for a positive half also keeps std::clamp from getting a
  // lower bound above its upper one.
  for (int i = 0; i < 2; ++i) position[i] = half[i] > 0.0f ? std::clamp(position[i], -half[i], half[i]) : 0.0f;
  rect.SetAnchoredPosition(position);
  bg->transform().SetLocalScale(engine::Vec3(scale));
}

void UIPhonePanel::OnPhoneBgDown(engine::ui::PointerEventData& e) {
  const float now = static_cast<float>(engine::RealClock::Now());
  // The first condition makes the starting value of -10 count as no earlier press. Presses at 5.00
  // s and 5.15 s make a double tap; at 5.00 s and 5.30 s they are two single ones.
  if (firstDownTime > 0.0f && now - firstDownTime < kDoubleTapSeconds) {
    OnDoubleClick();
    return;
  }
  firstDownTime = now;
  const engine::Vec2 p = ToCanvas(e.position);
  firstPoint = p;
  const engine::Vec2 pos = PhonePosition();
  // Signed distance of the press from the phone's centre line: negative on the left half, positive
  // on the right. The drag reads the sign to know which edge is pulled.
  offsetMiddle = p.x - CanvasSize().x * 0.5f - pos.x;
  engine::ui::Image* bg = phoneBg.Get();
  const float w = bg ? bg->rectTransform().size().x : 1.0f;
  // The distance is taken as a share of the scaled half width. With a width of 400, scale 1 and
  // edgeRatio 0.75, a press up to 150 units from the centre line moves the phone and one at 160
  // resizes it.
  isMoveMode = std::fabs(offsetMiddle) / (w * 0.5f * PhoneScale()) <= edgeRatio;
}

void UIPhonePanel::OnPhoneBgDrag(engine::ui::PointerEventData& e) {
  engine::ui::Image* bg = phoneBg.Get();
  if (!bg) return;
  const engine::Vec2 p = ToCanvas(e.position);
  const engine::Vec2 d = p - firstPoint;
  if (isMoveMode) {
    // The share of the pointer's step that is applied grows with the frame time: about two thirds
    // at 60 frames a second, and the whole step from 25 ms a frame upwards.
    const float t = std::clamp(engine::App::Current().time().deltaTime * 40.0f, 0.0f, 1.0f);
    SetPose(PhonePosition() + d * t, PhoneScale());
    // Read back after SetPose, so that a double tap later restores the clamped position and not
    // the one asked for.
    beforeDoublePos = PhonePosition();
  } else {
    const float w = bg->rectTransform().size().x;
    const float s = offsetMiddle > 0.0f ? 1.0f : -1.0f;
    // Pulling either edge outwards enlarges the phone. With w = 400, 20 units to the right on the
    // right edge, or 20 to the left on the left edge, give k = 420 / 400 = 1.05.
    const float k = (s * d.x + w) / w;
    float scale = PhoneScale() * k;
    if (scale < kMinScale) scale = kMinScale;
    else if (scale > kMaxScale) scale = kMaxScale;
    SetPose(PhonePosition(), scale);
    beforeDoubleScale = PhoneScale();
  }
  // The next drag event measures from here, so d is the step since the last event and not the
  // distance from the press.
  firstPoint = p;
}

void UIPhonePanel::OnPhoneBgUp(engine::ui::PointerEventData&) {
  // Stored at release, after a drag as well as after a double tap, whose pose is set during the
  // press.
  if (PhoneUIData* record = Record()) {
    record->position = PhonePosition();
    record->scale = PhoneScale();
  }
}

void UIPhonePanel::OnDoubleClick() {
  // The position alone decides: a phone resized at the centre counts as centred and gets the
  // remembered pose. Before a first drag that pose is the centre at scale 1.
  const bool offCentre = glm::length(PhonePosition()) > 0.001f;
  engine::Log::Warning(offCentre ? "True" : "False");
  if (offCentre) SetPose({0.0f, 0.0f}, kCentredScale);
  else SetPose(beforeDoublePos, beforeDoubleScale);
}
