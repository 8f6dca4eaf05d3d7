#pragma once
// The in-game phone of the taxi town: a phone picture holding the app buttons and the app
// pages. It pops in and out; the player drags it around, resizes it by dragging near its left
// or right edge, and double-taps it to centre it at its default size or to bring back the pose
// of the last drag. Its pose lives in the saved record and is applied at every showing, always
// kept on the screen.
//
// Pointer positions are screen pixels; the pose is in canvas units, so pointer positions are
// taken into canvas units first. `phoneBg` is anchored at the screen's centre with a centred pivot.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Data.h"
#include "game/taxi/PhoneTaxiPanel.h"
#include "game/taxi/PhoneWalletPanel.h"
#include "game/taxi/UIPhonePanelData.h"

struct PhoneUIData;

class UIPhonePanel : public engine::panels::UIPanel {
 public:
  static constexpr const char* Name = "UIPhonePanel";
  static constexpr float kDoubleTapSeconds = 0.2f;  // real time between two presses of a double tap
  static constexpr float kMinScale = PhoneUIData::minScale;
  static constexpr float kMaxScale = PhoneUIData::maxScale;
  static constexpr float kCentredScale = 1.79f;

  bool isAnim = false;  // popping in or out; the game screen's phone button waits for it
  bool isMoveMode = false;
  float edgeRatio = 0.75f;
  float firstDownTime = -10.0f;  // s of real time
  float offsetMiddle = 0.0f;     // canvas units
  engine::Vec2 beforeDoublePos{0.0f};
  float beforeDoubleScale = 1.0f;
  engine::Vec2 firstPoint{0.0f};  // canvas units
  engine::Handle<engine::ui::Image> phoneBg;
  engine::Handle<engine::ui::Button> WalletBtn;
  engine::Handle<engine::ui::Button> TaxiBtn;
  engine::Handle<engine::ui::Button> MyCarBtn;
  engine::Handle<engine::ui::RectTransform> btnChildPanels;
  engine::Handle<PhoneTaxiPanel> TaxiPanel;
  engine::Handle<PhoneWalletPanel> WalletPanel;  // authored: the wallet button opens it
  engine::Handle<engine::ui::Button> HomeBtn;
  engine::Handle<engine::ui::Button> CloseBtn;

  const char* TypeName() const override { return "UIPhonePanel"; }
  static void Reflect(engine::TypeBuilder<UIPhonePanel>& t);

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnShow() override;

  void OnCloseClick();
  void OnHomeClick();
  void OnPhoneBgDown(engine::ui::PointerEventData& e);
  void OnPhoneBgDrag(engine::ui::PointerEventData& e);
  void OnPhoneBgUp(engine::ui::PointerEventData& e);
  void OnDoubleClick();
  void RefreshPanel();

  // The pose: P, the anchored position of `phoneBg` in canvas units, and S, its scale.
  engine::Vec2 PhonePosition();
  float PhoneScale() const;
  void SetPose(engine::Vec2 position, float scale);

 private:
  // Canvas units of a pointer's screen pixels.
  static engine::Vec2 ToCanvas(engine::Vec2 pixels);
  static engine::Vec2 CanvasSize();
  static PhoneUIData* Record();

  std::shared_ptr<UIPhonePanelData> panelData_;
  bool hiding_ = false;  // the pop-out runs and will hide the phone
};
