/*
 * Sets up a car model in two stages: InitItem stores the row, measures the wheel spacing and
 * paints the body at once, then awaits the wheel template and hangs a copy on each wheel node.
 * Colours and the chosen wheel id come from CarManager's record, so the model keeps only its
 * current rows and the address of the loaded wheel asset. During a drive GetMotorque turns
 * throttle into torque from the row and the gear. Find and FindSitPos fill references by node name
 * instead.
 */
#include "game/vehicle/CarModel.h"

#include <cmath>
#include <functional>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "game/assets/ResLoader.h"
#include "game/vehicle/CarGearManager.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/CurveFieldCodec.h"
#include "game/vehicle/VehicleError.h"
#include "engine/serial/ComponentRegistry.h"

using engine::Handle;
using engine::Object;
using engine::tasks::Task;

// The strings are the keys that templates use, so their spelling has to stay even if a member is
// renamed. AxleWidth, WheelWidth and the two rows are left out because set-up fills them.
void CarModel::Reflect(engine::TypeBuilder<CarModel>& t) {
  t.Field("firstPos", &CarModel::firstPos)
      .Field("secendPos", &CarModel::secendPos)
      .Field("CenterPosTran", &CarModel::CenterPosTran)
      .Field("Wheel_Models", &CarModel::Wheel_Models)
      .Field("carBodyMaterial", &CarModel::carBodyMaterial)
      .Field("SteeringWheel", &CarModel::SteeringWheel)
      .Field("turnLeftLight", &CarModel::turnLeftLight)
      .Field("turnRightLight", &CarModel::turnRightLight)
      .Field("revresLight", &CarModel::revresLight)
      .Field("revresLight_Left", &CarModel::revresLight_Left)
      .Field("revresLight_Right", &CarModel::revresLight_Right)
      .Field("TailFin", &CarModel::TailFin)
      .Field("passengerSitPos", &CarModel::passengerSitPos)
      .Field("rayStartPos", &CarModel::rayStartPos)
      .Field("YouMenQuDongLiCurve", &CarModel::YouMenQuDongLiCurve)
      .Field("isEditorCarMode", &CarModel::isEditorCarMode)
      .Field("MaxMotorTorque", &CarModel::MaxMotorTorque);
}

// The row comes first because GetCarColor throws without it. It is taken by value, so the
// coroutine owns it across the await.
Task<void> CarModel::InitItem(cfg::CarItem carItem) {
  currentCarItem = std::move(carItem);
  InitCarInfo();
  ChangeCarBodyColor(GetCarColor(), false);
  co_await InitWheel();
}

void CarModel::InitCarInfo() {
  // Only nodes 0, 1 and 2 are measured, so a missing rear-right node passes here and
  // LoadWheelModel skips it.
  if (Wheel_Models.size() < 3 || !Wheel_Models[0] || !Wheel_Models[1] || !Wheel_Models[2])
    throw VehicleError("car model '" + name() + "': Wheel_Models needs the front-left, front-right and rear-left nodes");
  // In the model's own frame, so the spacing holds however the model stands when it is set up.
  const auto local = [this](std::size_t i) { return transform().InverseTransformPoint(Wheel_Models[i]->transform().position()); };
  const engine::Vec3 w0 = local(0);
  // The absolute value makes the order of the axles irrelevant: front z 1.4 and rear z -1.3 give
  // 2.7.
  AxleWidth = std::fabs(w0.z - local(2).z);
  WheelWidth = std::fabs(w0.x - local(1).x);
}

Task<void> CarModel::InitWheel() {
  const cfg::WheelItem& row = CarManager::Instance().configModel().GetWheelItemOrDefault(
      CarManager::Instance().CarData().currentCarWheelItemId);
  // The row is copied into the callee's parameter, so the load does not depend on the table
  // reference staying valid.
  co_await LoadWheelModel(row);
}

Task<void> CarModel::LoadWheelModel(cfg::WheelItem wheelItem) {
  if (currentWheelItem) {
    // Fitting the wheel row already in place costs nothing: no release, no load, no new wheel
    // objects.
    if (currentWheelItem->Id == wheelItem.Id) co_return;
    if (!loadedWheelAddress_.empty()) ResLoader::Instance().ReleaseAsset(loadedWheelAddress_);
  }
  currentWheelItem = wheelItem;
  const std::string address = wheelItem.ModelResName;
  // The model can be destroyed during the await, so a handle is checked before any member is
  // touched again. The error text uses the local address for the same reason.
  Handle<CarModel> self(this);
  const auto handle = co_await ResLoader::Instance().LoadAssestAsync<engine::assets::ObjectTemplate>(address);
  if (!self) throw VehicleError("wheel template '" + address + "': its car model was destroyed while it loaded");
  auto wheelTemplate = handle ? handle->Get<engine::assets::ObjectTemplate>() : nullptr;
  if (!wheelTemplate)
    throw VehicleError("wheel template '" + address + "' (wheel row " + std::to_string(wheelItem.Id) +
                       ") could not be loaded");
  // Recorded only once the template is there, so the next fitting releases an address that really
  // loaded.
  loadedWheelAddress_ = address;
  for (const Handle<Object>& node : Wheel_Models) {
    if (!node) continue;
    Object& wheel = wheelTemplate->Instantiate(&node->transform());
    // A zero local pose centres the wheel on its node, whatever pose the template root was
    // authored with.
    wheel.transform().SetLocalPosition(engine::Vec3{0.0f});
    wheel.transform().SetLocalRotation(engine::QuatIdentity());
  }
}

cfg::Color32Cfg CarModel::GetCarColor() {
  if (!currentCarItem) throw VehicleError("car model '" + name() + "' has no car row yet");
  auto& dict = CarManager::Instance().CarData().carItemBodyColorDict;
  // A remembered colour wins over the row's, so a later change of the table's default does not
  // reach a car already in the dictionary.
  if (auto it = dict.find(currentCarItem->Id); it != dict.end()) return it->second;
  // Remembered for the next save of the record; not saved now.
  dict[currentCarItem->Id] = currentCarItem->ColorCarBody;
  return currentCarItem->ColorCarBody;
}

void CarModel::ChangeCarBodyColor(const cfg::Color32Cfg& color, bool isSaveData) {
  // Bytes become fractions of 255, so 51 gives 0.2 and 255 gives 1. The record is handed the
  // original bytes, with no rounding back.
  const engine::Vec4 linear{color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, color.A / 255.0f};
  for (const auto& part : carBodyMaterial)
    if (engine::MeshRenderer* r = part.Get()) r->color = linear;
  if (isSaveData && currentCarItem) CarManager::Instance().SaveCarColorData(color, currentCarItem->Id);
}

// No second model is made: selfObject points at this same object, and only the pose and row are
// copied.
CarModelSnapshot CarModel::Clone() const {
  CarModelSnapshot s;
  s.postion = transform().position();
  s.rotation = transform().rotation();
  s.currentCarItem = currentCarItem;
  s.selfObject.Reset(&object());
  return s;
}

float CarModel::GetMotorque(float throttleRatio) {
  // Rewritten from the row on each call, so a hand-set MaxMotorTorque lasts only in editor mode or
  // before a row is set.
  if (!isEditorCarMode && currentCarItem) MaxMotorTorque = currentCarItem->MaxMotorTorque;
  const float factor = YouMenQuDongLiCurve.Evaluate(throttleRatio);
  float torque = factor * MaxMotorTorque;
  const CarGearManager* gears = CarGearManager::InstanceNotAutoCreate();
  // A factor of 0.5 with a maximum of 400 gives 200, or -200 in R. Without a gear manager the sign
  // is left alone.
  if (gears && gears->currentGear == Enums::GearCar::R) torque = -torque;
  return torque;
}

// Overwrites each part it looks up, so a name that is not found empties that reference. Wheel
// nodes, body parts, ray starts and CenterPosTran are not touched.
void CarModel::Find() {
  Object& root = object();
  const auto node = [&root](const char* n) { return Handle<Object>(root.FindDeep(n)); };
  const auto light = [&root](const char* n) {
    Object* o = root.FindDeep(n);
    return Handle<engine::LightComponent>(o ? o->GetComponent<engine::LightComponent>() : nullptr);
  };
  SteeringWheel = node("SteeringWheel");
  TailFin = node("TailFin");
  turnLeftLight = node("turnLeftLight");
  turnRightLight = node("turnRightLight");
  revresLight = node("revresLight");
  revresLight_Left = light("revresLight_Left");
  revresLight_Right = light("revresLight_Right");
  firstPos = node("firstPos");
  secendPos = node("secendPos");
  FindSitPos();
}

void CarModel::FindSitPos() {
  // Cleared before the search, so repeated calls add no duplicates and a model without the group
  // ends with no seats.
  passengerSitPos.clear();
  Object* group = object().FindDeep("SitPos");
  if (!group) return;
  // Every active node below the group, in hierarchy order, the group itself left out (active
  // below the group, so a template that is not in a scene answers the same).
  const std::function<void(Object&)> visit = [&](Object& o) {
    for (const auto& child : o.children()) {
      // An inactive node hides its whole subtree. Otherwise parents precede children: A with child
      // A1, then B, gives A, A1, B.
      if (!child->activeSelf()) continue;
      passengerSitPos.emplace_back(child.get());
      visit(*child);
    }
  };
  visit(*group);
}
