/*
 * Turns the taxi app's buttons into calls on the order system and switches pages to match.
 * Searching leads to the offer page or back home, accepting starts the drive to the passenger, and
 * the right ride code starts the ride. The work that takes time runs as tasks handed to the
 * scheduler, so a click returns at once. The app keeps no order state of its own: passenger, stage
 * and distance are asked from CarTaskSystem.
 */
#include "game/taxi/PhoneTaxiPanel.h"

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/GameArchitecture.h"
#include "game/core/UtilsTool.h"
#include "game/taxi/CarTaskSystem.h"
#include "engine/serial/ComponentRegistry.h"

void PhoneTaxiPanel::Reflect(engine::TypeBuilder<PhoneTaxiPanel>& t) {
  t.Field("StartSearchOrderBtn", &PhoneTaxiPanel::StartSearchOrderBtn)
      .Field("ConfirmBtn", &PhoneTaxiPanel::ConfirmBtn)
      .Field("CancelOrderBtn", &PhoneTaxiPanel::CancelOrderBtn)
      .Field("ConfirmPasswardBtn", &PhoneTaxiPanel::ConfirmPasswardBtn)
      .Field("CancelPickupBtn", &PhoneTaxiPanel::CancelPickupBtn)
      .Field("SearchOrderPanel", &PhoneTaxiPanel::SearchOrderPanel)
      .Field("ConfirmOrderPanel", &PhoneTaxiPanel::ConfirmOrderPanel)
      .Field("GotoOrderPanel", &PhoneTaxiPanel::GotoOrderPanel)
      .Field("WorkOrderPanel", &PhoneTaxiPanel::WorkOrderPanel)
      .Field("HomePanel", &PhoneTaxiPanel::HomePanel)
      .Field("ArriveOrderPanel", &PhoneTaxiPanel::ArriveOrderPanel)
      .Field("DistanceTxt", &PhoneTaxiPanel::DistanceTxt)
      .Field("passwordInput", &PhoneTaxiPanel::passwordInput)
      .Field("CarPassWordTxt", &PhoneTaxiPanel::CarPassWordTxt);
}

CarTaskSystem& PhoneTaxiPanel::carTaskSystem() const { return GetArchitecture().GetSystem<CarTaskSystem>(); }

void PhoneTaxiPanel::InitUIEvent() {
  // The listeners hold a handle instead of a bare pointer, so a click that arrives after the panel
  // is gone does nothing.
  engine::Handle<PhoneTaxiPanel> self(this);
  auto forget = [](engine::tasks::Task<void> task, const char* label) {
    engine::tasks::Scheduler::Get().Forget(std::move(task), {}, label);
  };
  if (auto* b = StartSearchOrderBtn.Get())
    b->onClick.AddListener([self, forget] {
      if (self) forget(self->OnStartSearchOrderClick(), "OnStartSearchOrderClick");
    });
  if (auto* b = ConfirmBtn.Get())
    b->onClick.AddListener([self, forget] {
      if (self) forget(self->OnStartConfirmOrderClick(), "OnStartConfirmOrderClick");
    });
  if (auto* b = CancelOrderBtn.Get())
    b->onClick.AddListener([self] {
      if (self) self->OnCancelOrderClick();
    });
  if (auto* b = ConfirmPasswardBtn.Get())
    b->onClick.AddListener([self] {
      if (self) self->OnConfirmPassWordClick();
    });
  if (auto* b = CancelPickupBtn.Get())
    b->onClick.AddListener([self] {
      if (self) self->OnCancelPickupClick();
    });
  if (auto* field = passwordInput.Get()) {
    // A ride code is four digits; anything else never reaches the field.
    field->characterLimit = kCodeLength;
    engine::Handle<engine::ui::InputField> input(field);
    field->onValueChanged.AddListener([input](const std::string& text) {
      // Rebuilds the text from its first four digits: "12a345" becomes "1234". The field is
      // written only when something was dropped, and without notifying, so this listener does not
      // trigger itself.
      std::string digits;
      for (char c : text)
        if (c >= '0' && c <= '9' && digits.size() < static_cast<std::size_t>(kCodeLength)) digits.push_back(c);
      if (digits != text && input) input->SetTextWithoutNotify(digits);
    });
  }
}

void PhoneTaxiPanel::OpenPanel() {
  // The base goes first because it binds the buttons on the first opening and activates the
  // object; only then is the start page chosen.
  PhoneChildPanelBase::OpenPanel();
  ShowHomePage();
}

void PhoneTaxiPanel::ClosePanel() { PhoneChildPanelBase::ClosePanel(); }

void PhoneTaxiPanel::ShowHomePage() {
  OpenChildPanel(HomePanel.Get());
  if (auto* b = StartSearchOrderBtn.Get()) b->SetEnabled(true);
}

engine::tasks::Task<void> PhoneTaxiPanel::OnStartSearchOrderClick() {
  engine::Handle<PhoneTaxiPanel> self(this);
  OpenChildPanel(SearchOrderPanel.Get());
  // Disabled for the length of the search, so a second click cannot start another one beside it;
  // both outcomes enable it again below.
  if (auto* b = StartSearchOrderBtn.Get()) b->SetEnabled(false);
  const bool offered = co_await carTaskSystem().SearchOrderInfo();
  if (!self) co_return;  // the phone closed meanwhile
  if (offered) {
    if (auto* text = DistanceTxt.Get()) text->text = UtilsTool::ConvertMetersToKmeters(carTaskSystem().GetPassengerDistance());
    OpenChildPanel(ConfirmOrderPanel.Get());
  } else {
    OpenChildPanel(HomePanel.Get());
  }
  if (auto* b = StartSearchOrderBtn.Get()) b->SetEnabled(true);
}

// No member is used after the await, so unlike the search this needs no handle to itself.
engine::tasks::Task<void> PhoneTaxiPanel::OnStartConfirmOrderClick() {
  OpenChildPanel(GotoOrderPanel.Get());
  co_await carTaskSystem().StartOneTask();
}

void PhoneTaxiPanel::OnCancelOrderClick() { OpenChildPanel(HomePanel.Get()); }

// The code is compared as text. A wrong or incomplete one returns silently, with the page and the
// typed digits left as they are, so the player can correct it.
void PhoneTaxiPanel::OnConfirmPassWordClick() {
  CarTaskSystem& system = carTaskSystem();
  Passenger* passenger = system.currentPassenger.Get();
  // Only a passenger sitting in the car and waiting for the code can take it.
  if (!passenger || !system.IsAwaitingCode()) return;
  const engine::ui::InputField* field = passwordInput.Get();
  if (!field || field->text() != passenger->carPassWord) return;
  engine::Log::Warning("订单正式进行");
  // The page changes before the ride task is launched, so it does not wait for that task to
  // finish.
  OpenChildPanel(WorkOrderPanel.Get());
  engine::tasks::Scheduler::Get().Forget(system.StartPassengerTargetTask(), {}, "StartPassengerTargetTask");
}

void PhoneTaxiPanel::OnCancelPickupClick() { carTaskSystem().StopOneTask(); }

void PhoneTaxiPanel::ShowArriveOrder(const std::string& code) {
  // The base version is called on purpose: this class's own OpenPanel would put the start page up
  // first. It also binds the buttons if the app was never opened before.
  PhoneChildPanelBase::OpenPanel();
  OpenChildPanel(ArriveOrderPanel.Get());
  if (auto* text = CarPassWordTxt.Get()) text->text = "乘车码：" + code;
  // Emptied so that digits from an earlier ride are not left in the field; the digit filter is not
  // run for this change.
  if (auto* field = passwordInput.Get()) field->SetTextWithoutNotify("");
}
