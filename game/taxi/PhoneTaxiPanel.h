#pragma once
// The phone's taxi app: search for an order, accept or refuse the offer, follow the ride and
// type the passenger's ride code. Its pages follow the order's stages; the order system shows
// the ride-code page itself once the passenger has boarded.
#include <string>

#include "engine/core/Handle.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/taxi/PhoneChildPanelBase.h"

class CarTaskSystem;

class PhoneTaxiPanel : public PhoneChildPanelBase {
 public:
  static constexpr int kCodeLength = 4;  // digits of a ride code

  engine::Handle<engine::ui::Button> StartSearchOrderBtn;
  engine::Handle<engine::ui::Button> ConfirmBtn;
  engine::Handle<engine::ui::Button> CancelOrderBtn;
  engine::Handle<engine::ui::Button> ConfirmPasswardBtn;
  engine::Handle<engine::ui::Button> CancelPickupBtn;
  engine::Handle<engine::ui::RectTransform> SearchOrderPanel;
  engine::Handle<engine::ui::RectTransform> ConfirmOrderPanel;
  engine::Handle<engine::ui::RectTransform> GotoOrderPanel;
  engine::Handle<engine::ui::RectTransform> WorkOrderPanel;
  engine::Handle<engine::ui::RectTransform> HomePanel;
  engine::Handle<engine::ui::RectTransform> ArriveOrderPanel;
  engine::Handle<engine::ui::Text> DistanceTxt;
  engine::Handle<engine::ui::InputField> passwordInput;
  engine::Handle<engine::ui::Text> CarPassWordTxt;  // on the ride-code page: the code the passenger tells

  const char* TypeName() const override { return "PhoneTaxiPanel"; }
  static void Reflect(engine::TypeBuilder<PhoneTaxiPanel>& t);

  CarTaskSystem& carTaskSystem() const;

  void InitSelf() override { InitUIEvent(); }
  void InitUIEvent() override;
  // Opens the app on its start page.
  void OpenPanel() override;
  void ClosePanel() override;

  engine::tasks::Task<void> OnStartSearchOrderClick();
  engine::tasks::Task<void> OnStartConfirmOrderClick();
  void OnCancelOrderClick();
  void OnConfirmPassWordClick();
  void OnCancelPickupClick();

  // The app shown on the ride-code page with the passenger's code, the field emptied.
  void ShowArriveOrder(const std::string& code);
  // The app on its start page, ready for a new search.
  void ShowHomePage();
};
