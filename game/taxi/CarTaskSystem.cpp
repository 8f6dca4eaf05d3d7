/*
 * Runs taxi orders as coroutines that share order_, the one running order. A search stores an
 * offer, StartOneTask copies it into a new order, and triggers and the typed code then move the
 * stage from ToPickup through Boarding, AwaitCode and ToDestination to DropOff. Each routine keeps
 * its own pointer to its order and compares it with order_ after a wait, because the order may
 * have ended or been replaced meanwhile. StopOneTask is the common way out for finished, failed
 * and replaced orders, and it also frees the car.
 */
#include "game/taxi/CarTaskSystem.h"

#include <glm/geometric.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/panels/PanelManager.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tween/Tweens.h"
#include "game/assets/ConfigModel.h"
#include "game/assets/ResLoader.h"
#include "game/core/GameArchitecture.h"
#include "game/core/TransformExtensions.h"
#include "game/taxi/NavigationTipManager.h"
#include "game/taxi/PhoneTaxiPanel.h"
#include "game/taxi/UIPhonePanel.h"
#include "game/vehicle/CarControler.h"

using engine::Log;
using engine::tasks::Task;

namespace {

// A missing object is logged as a JSON null, so the field is still present in the event.
nlohmann::json Point(const engine::Object* o) {
  if (!o) return nullptr;
  const engine::Vec3 p = o->transform().position();
  return nlohmann::json::array({p.x, p.y, p.z});
}

// Null until the config tables are loaded, so callers must test the pointer as well as for an
// empty list.
const cfg::LB_NavigationPassenger* PassengerTable() {
  auto& config = GetArchitecture().GetModel<ConfigModel>();
  return config.tables ? &config.tables->LBNavigationPassenger() : nullptr;
}

// Looks the phone up without opening it; null when the panel manager, the phone or its taxi page
// is not there.
PhoneTaxiPanel* OpenTaxiApp() {
  auto* panels = engine::panels::PanelManager::Find();
  UIPhonePanel* phone = panels ? panels->Get<UIPhonePanel>() : nullptr;
  return phone ? phone->TaxiPanel.Get() : nullptr;
}

}  // namespace

void CarTaskSystem::OnEnterGame() { isCanGetTask = true; }

// Compares the pointer, not just the stage: a newer order may have reached the same stage, and a
// routine of the old one must not act on it.
bool CarTaskSystem::IsRunning(const std::shared_ptr<TaxiOrder>& order, OrderStage stage) const {
  return order && order_ == order && order->stage == stage;
}

void CarTaskSystem::EmitStage(OrderStage stage, const engine::Object* pickup, const engine::Object* destination) const {
  if (!engine::EventLog::Active()) return;
  nlohmann::json fields{{"stage", OrderStageName(stage)}};
  if (stage != OrderStage::Idle) {
    fields["pickup"] = Point(pickup);
    fields["destination"] = Point(destination);
  }
  // Relies on the declared order of OrderStage: the ride code is logged from AwaitCode onwards,
  // while a passenger exists.
  if (stage >= OrderStage::AwaitCode && currentPassenger) fields["code"] = currentPassenger->carPassWord;
  engine::EventLog::Emit("order", std::move(fields));
}

void CarTaskSystem::SetStage(TaxiOrder& order, OrderStage stage) {
  order.stage = stage;
  EmitStage(stage, order.pickup.Get(), order.destination.Get());
}

void CarTaskSystem::HoldCar() {
  CarControler* car = CarControler::InstanceNotAutoCreate();
  if (!car) return;
  // The gate keeps the pedals off the wheels; the passenger gets in with the brakes on.
  car->isCanMove = false;
  car->SetCarEngine(0.0f, car->weightBrake);
}

void CarTaskSystem::FreeCar() {
  // The drive's per-frame step puts the wheels back in line with the held pedals.
  if (CarControler* car = CarControler::InstanceNotAutoCreate()) car->isCanMove = true;
}

Task<bool> CarTaskSystem::SearchOrderInfo() {
  std::vector<engine::Object*> points;
  if (CarTaskPoints* set = carTaskPoints.Get())
    for (const auto& h : set->taskTranPoints)
      if (engine::Object* p = h.Get()) points.push_back(p);
  // Besides being useless for a ride, fewer than two points would keep the draw below from ever
  // finding two different indices. Points whose objects are gone were already left out of the
  // count.
  if (points.size() < 2) {
    Log::Error("点位长度不足");
    co_return false;
  }
  const auto* table = PassengerTable();
  if (!table || table->DataList().empty()) {
    Log::Error("乘客表为空，无法派单");
    co_return false;
  }
  const int n = static_cast<int>(points.size());
  int i = 0, j = 0;
  // Draws both again until they differ. With two points about half the draws collide, so it takes
  // two rounds on average.
  do {
    i = engine::Random::Shared().Range(0, n);
    j = engine::Random::Shared().Range(0, n);
  } while (i == j);
  currentPassengerPointTran.Reset(points[static_cast<std::size_t>(i)]);
  currentPassengerTargetTran.Reset(points[static_cast<std::size_t>(j)]);
  EmitStage(OrderStage::Offered, points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(j)]);
  co_await engine::tasks::NextFrame();
  co_return true;
}

// Straight-line distance, height included, not the way by road: points 30 m apart in x and 40 m in
// z give 50. It is 0 when either end is missing.
float CarTaskSystem::GetPassengerDistance() const {
  const engine::Object* a = currentPassengerPointTran.Get();
  const engine::Object* b = currentPassengerTargetTran.Get();
  if (!a || !b) return 0.0f;
  return glm::length(b->transform().position() - a->transform().position());
}

Task<bool> CarTaskSystem::StartOneTask() {
  if (!currentPassengerPointTran || !currentPassengerTargetTran) {
    Log::Warning("没有可接的订单");
    co_return false;
  }
  if (order_) StopOneTask();
  auto order = std::make_shared<TaxiOrder>();
  order->id = nextOrderId_++;
  order->stage = OrderStage::Offered;
  // Copied into the order, so a later search that overwrites the offer does not move the running
  // order's points.
  order->pickup = currentPassengerPointTran;
  order->destination = currentPassengerTargetTran;
  // Stored before the wait below, since CreatPassenger compares its order with order_ after each
  // load and would give up at once otherwise.
  order_ = order;
  const bool made = co_await CreatPassenger(order);
  if (order_ != order) co_return false;  // ended or replaced while the passenger was made
  if (!made) {
    FailOrder(order);
    co_return false;
  }
  Log::Warning("进行订单！");
  SetStage(*order, OrderStage::ToPickup);
  if (isCanGetTask)
    if (engine::Object* pickup = order->pickup.Get()) NavigationTipManager::Instance().SetTaskTip(pickup->transform().position());
  co_return true;
}

Task<bool> CarTaskSystem::CreatPassenger(std::shared_ptr<TaxiOrder> order) {
  const auto* table = PassengerTable();
  if (!table || table->DataList().empty()) {
    Log::Error("乘客表为空，无法生成乘客");
    co_return false;
  }
  const auto& rows = table->DataList();
  // The row is copied into the coroutine, so it stays usable across the loads that follow.
  const cfg::NavigationPassenger row = *rows[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(rows.size())))];
  ResLoader& loader = ResLoader::Instance();
  if (!currentPassenger) {
    auto base = co_await loader.LoadAssestAsync<engine::assets::ObjectTemplate>("PassengerBase");
    if (order_ != order || !base) co_return false;
    engine::Object& root = base->Get<engine::assets::ObjectTemplate>()->Instantiate();
    // The handle is set before the next load, so that StopOneTask can release this passenger if
    // the order ends during the wait.
    currentPassenger.Reset(root.GetComponent<Passenger>());
    if (!currentPassenger) {
      Log::Error("PassengerBase 缺少 Passenger");
      engine::App::Current().Destroy(root);
      co_return false;
    }
    auto avatar = co_await loader.LoadAssestAsync<engine::anim::Avatar>("PassengerAvatar");
    if (order_ != order || !avatar) co_return false;
    passengerAvatar = avatar->Get<engine::anim::Avatar>();
    auto controller = co_await loader.LoadAssestAsync<engine::anim::AnimatorController>("PassengerController");
    if (order_ != order || !controller) co_return false;
    passengerAnimator = controller->Get<engine::anim::AnimatorController>();
  }
  Passenger* passenger = currentPassenger.Get();
  engine::Object* pickup = order->pickup.Get();
  if (!passenger || !pickup) co_return false;
  TransformExtensions::EX_SetSelfToTarget(passenger->transform(), pickup->transform());
  // Gives the passenger the id that OnSitCar checks; a trigger with the id of an earlier order is
  // ignored there.
  passenger->orderId = order->id;
  const bool made = co_await passenger->InitSelf(row, passengerAnimator, passengerAvatar);
  if (order_ != order || !made) co_return false;
  Log::Warning("生成乘客模型完成");
  co_return true;
}

Task<void> CarTaskSystem::OnSitCar(int orderId) {
  std::shared_ptr<TaxiOrder> order = order_;
  // Accepts one boarding per order: the stage changes before the wait below, so a second trigger
  // during it fails this test.
  if (!order || order->id != orderId || order->stage != OrderStage::ToPickup) co_return;
  HoldCar();
  Log::Warning("接到乘客！");
  NavigationTipManager::Instance().RecycleOutPoolNavigationTipItem();
  if (Passenger* p = currentPassenger.Get()) p->OnSitCar();
  SetStage(*order, OrderStage::Boarding);
  engine::tasks::WaitSeconds wait{kBoardingWait};
  co_await wait;
  // An order cancelled or left meanwhile opens no phone.
  if (!IsRunning(order, OrderStage::Boarding)) co_return;
  SetStage(*order, OrderStage::AwaitCode);
  auto& phone = engine::panels::PanelManager::Get().Open<UIPhonePanel>(engine::panels::PanelLevel::Common);
  // Another app left open (the wallet) would cover the ride-code page.
  phone.OnHomeClick();
  if (PhoneTaxiPanel* app = phone.TaxiPanel.Get())
    app->ShowArriveOrder(currentPassenger ? currentPassenger->carPassWord : std::string());
}

Task<void> CarTaskSystem::StartPassengerTargetTask() {
  std::shared_ptr<TaxiOrder> order = order_;
  // Typing a code at any other stage, or with no order running, has no effect.
  if (!IsRunning(order, OrderStage::AwaitCode)) co_return;
  FreeCar();
  SetStage(*order, OrderStage::ToDestination);
  engine::Object* destination = order->destination.Get();
  if (destination) NavigationTipManager::Instance().SetTaskTip(destination->transform().position());
  auto handle = co_await ResLoader::Instance().LoadAssestAsync<engine::assets::ObjectTemplate>("PassengerTargetPos");
  if (!IsRunning(order, OrderStage::ToDestination)) co_return;
  // Read again because the destination object may have gone during the load; the pointer taken
  // before the wait must not be used.
  destination = order->destination.Get();
  if (!handle || !destination) {
    FailOrder(order);
    co_return;
  }
  engine::Object& mark = handle->Get<engine::assets::ObjectTemplate>()->Instantiate();
  PassengerTargetPos* target = mark.GetComponent<PassengerTargetPos>();
  if (!target) {
    Log::Error("PassengerTargetPos 缺少 PassengerTargetPos");
    engine::App::Current().Destroy(mark);
    FailOrder(order);
    co_return;
  }
  currentPassengerTargetPos.Reset(target);
  // The id and the pose are set before Init, so the target is complete when it starts its work.
  target->orderId = order->id;
  TransformExtensions::EX_SetSelfToTarget(mark.transform(), destination->transform());
  target->Init();
}

Task<void> CarTaskSystem::CompleteOrderTask(int orderId) {
  std::shared_ptr<TaxiOrder> order = order_;
  if (!order || order->id != orderId || order->stage != OrderStage::ToDestination) co_return;
  Log::Warning("乘客抵达目的地！");
  // Set before anything is moved, so a second arrival trigger of the same order is turned away by
  // the test above.
  SetStage(*order, OrderStage::DropOff);
  Passenger* passenger = currentPassenger.Get();
  engine::Object* destination = order->destination.Get();
  if (!passenger || !destination) {
    StopOneTask();
    co_return;
  }
  TransformExtensions::EX_SetSelfToTarget(passenger->transform(), destination->transform());
  passenger->OnGetDownCar();
  // A quarter turn about the passenger's own up axis, on top of the destination's facing. The goal
  // below is taken along the new forward direction: 20 m in 10 s is a walk of 2 m/s.
  passenger->transform().SetRotation(passenger->transform().rotation() * engine::EulerToQuat({0.0f, 90.0f, 0.0f}));
  const engine::Vec3 goal = passenger->transform().position() + passenger->transform().forward() * kWalkDistance;
  co_await engine::tasks::NextFrame();
  if (!IsRunning(order, OrderStage::DropOff) || !currentPassenger) co_return;
  engine::TweenSpec spec;
  spec.duration = kWalkSeconds;
  spec.onComplete = [this, order] {
    // The order ends when the walk does. The test keeps a late callback from stopping an order
    // that has since taken its place.
    if (order_ == order) StopOneTask();
  };
  order->walkTween = engine::TweenPosition(currentPassenger->transform(), goal, spec);
}

void CarTaskSystem::FailOrder(const std::shared_ptr<TaxiOrder>& order) {
  // A routine of an order already replaced must not end the new one or send its taxi page home.
  if (order_ != order) return;
  StopOneTask();
  if (PhoneTaxiPanel* app = OpenTaxiApp()) app->ShowHomePage();
}

// Can be called with no order running: it still cleans up and frees the car, and just logs no Idle
// event. Singletons are looked up without creating them, so stopping during teardown does not
// bring one back to life.
void CarTaskSystem::StopOneTask() {
  if (auto* markers = NavigationTipManager::InstanceNotAutoCreate()) markers->RecycleOutPoolNavigationTipItem();
  if (ResLoader* loader = ResLoader::InstanceNotAutoCreate()) {
    loader->ReleaseAsset("PassengerController");
    loader->ReleaseAsset("PassengerAvatar");
  }
  // order_ is emptied before the tween and the passenger are dealt with, so code they call back
  // into finds no running order. The local pointer keeps the order alive until the end of this
  // method.
  std::shared_ptr<TaxiOrder> ended = std::move(order_);
  order_.reset();
  if (ended && ended->walkTween && engine::App::HasCurrent()) engine::TweenManager::Get().Kill(ended->walkTween);
  if (PassengerTargetPos* target = currentPassengerTargetPos.Get()) target->Disarm();
  if (Passenger* p = currentPassenger.Get()) p->ReleaseSelf();
  currentPassenger.Reset();
  FreeCar();
  if (ended) EmitStage(OrderStage::Idle, nullptr, nullptr);
}

void CarTaskSystem::StopAllTask() {
  // Also drops the two templates that StopOneTask keeps for the next order.
  isCanGetTask = false;
  if (ResLoader* loader = ResLoader::InstanceNotAutoCreate()) {
    loader->ReleaseAsset("PassengerTargetPos");
    loader->ReleaseAsset("PassengerBase");
  }
  StopOneTask();
}
