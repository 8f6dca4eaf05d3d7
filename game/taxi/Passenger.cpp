/*
 * Gives an order's passenger a body and moves that body between the kerb, a car seat and the root.
 * InitSelf stores the row, animation data and a fresh code, then CreateModel loads the body and
 * arms the pick-up trigger. OnSitCar and OnGetDownCar then only re-parent, rescale and re-animate
 * the same body, and both do nothing when there is none.
 */
#include "game/taxi/Passenger.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/assets/ResLoader.h"
#include "game/core/TransformExtensions.h"
#include "game/vehicle/CarManager.h"
#include "engine/serial/ComponentRegistry.h"

using engine::Handle;
using engine::tasks::Task;

void Passenger::Reflect(engine::TypeBuilder<Passenger>& t) {
  t.Field("ModelTran", &Passenger::ModelTran)
      .Field("EffectTran", &Passenger::EffectTran)
      .Field("passengerTrigger", &Passenger::passengerTrigger);
}

Task<bool> Passenger::InitSelf(cfg::NavigationPassenger row,
                               std::shared_ptr<const engine::anim::AnimatorController> animatorControler,
                               std::shared_ptr<const engine::anim::Avatar> avatar) {
  navigationPassenger = std::move(row);
  passengerAnimator = std::move(animatorControler);
  passengerAvatar = std::move(avatar);
  CreatCarPassword();
  co_return co_await CreateModel();
}

// The result is text of exactly four characters, which matches the phone's code field; the phone
// compares code and input as strings.
void Passenger::CreatCarPassword() { carPassWord = std::to_string(engine::Random::Shared().Range(1000, 9999)); }

Task<bool> Passenger::CreateModel() {
  // A passenger given a new order gets a new body; the old one must not stay behind in a seat.
  ReleaseModel();
  if (!navigationPassenger) co_return false;
  // A copy, so the error text below names what was really loaded even if the row changes during
  // the await.
  const std::string address = navigationPassenger->PassengerName;
  // The passenger may be destroyed while the load is pending; the handle is tested after the
  // await, before any member is touched.
  Handle<Passenger> self(this);
  auto handle = co_await ResLoader::Instance().LoadAssestAsync<engine::assets::ObjectTemplate>(address);
  if (!self || !handle) co_return false;
  auto tmpl = handle->Get<engine::assets::ObjectTemplate>();
  engine::Object* mount = ModelTran.Get();
  if (!tmpl || !mount) co_return false;
  engine::Object& body = tmpl->Instantiate(&mount->transform());
  PassengerModel* model = body.GetComponent<PassengerModel>();
  if (!model) {
    engine::Log::Error("乘客模型缺少 PassengerModel：" + address);
    engine::App::Current().Destroy(body);
    co_return false;
  }
  passengerModel.Reset(model);
  model->SetScale_Road();
  TransformExtensions::EX_SetSelfToTarget(body.transform(), mount->transform());
  // The controller goes in before SetIdle below, which asks the animator for a state by name. A
  // body without an animator is still accepted and simply does not move.
  if (engine::anim::Animator* animator = model->animator.Get()) {
    animator->SetAvatar(passengerAvatar);
    animator->SetController(passengerAnimator);
  }
  model->SetIdle();
  ShowPickupMark(true);
  // Armed last, so a creation that failed above does not enable the trigger from here.
  if (PassengerTrigger* trigger = passengerTrigger.Get()) trigger->Init();
  co_return true;
}

void Passenger::OnSitCar() {
  PassengerModel* model = passengerModel.Get();
  if (!model) return;
  CarManager* cars = CarManager::InstanceNotAutoCreate();
  CarModel* car = cars ? cars->currentAppearanceCarModel.Get() : nullptr;
  // Dead seat handles are dropped first, so the random index falls on a live seat: with three
  // left, Range(0, 3) gives 0, 1 or 2, as the upper bound is excluded. With no seat left the body
  // stays at the kerb and the mark stays shown.
  std::vector<engine::Object*> seats;
  if (car)
    for (const auto& s : car->passengerSitPos)
      if (engine::Object* seat = s.Get()) seats.push_back(seat);
  if (seats.empty()) {
    engine::Log::Warning("车辆没有乘客座位");
    return;
  }
  engine::Object* seat = seats[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(seats.size())))];
  model->transform().SetParent(&seat->transform(), true);
  TransformExtensions::EX_SetSelfToTarget(model->transform(), seat->transform());
  // Written after the change of parent and the alignment, so neither step can leave the body at
  // another local scale than the seat needs.
  model->SetScale_InCar();
  model->SetSetCar();
  ShowPickupMark(false);
}

void Passenger::ShowPickupMark(bool shown) {
  if (engine::Object* mark = object().FindDeep(kPickupMark)) mark->SetActive(shown);
}

// The body lands wherever the root stands at the time of the call, so a caller that wants it at
// the destination must have moved the root there before.
void Passenger::OnGetDownCar() {
  PassengerModel* model = passengerModel.Get();
  if (!model) return;
  model->transform().SetParent(&transform(), true);
  TransformExtensions::EX_SetSelfToTarget(model->transform(), transform());
  model->SetScale_Road();
  model->SetWalk();
}

void Passenger::ReleaseModel() {
  PassengerModel* model = passengerModel.Get();
  if (!model) return;
  if (navigationPassenger)
    if (ResLoader* loader = ResLoader::InstanceNotAutoCreate()) loader->ReleaseAsset(navigationPassenger->PassengerName);
  engine::App::Current().Destroy(model->object());
  passengerModel.Reset();
}

void Passenger::ReleaseSelf() {
  if (navigationPassenger)
    if (ResLoader* loader = ResLoader::InstanceNotAutoCreate()) loader->ReleaseAsset(navigationPassenger->PassengerName);
  ReleaseModel();
  engine::App::Current().Destroy(object());
}
