/*
 * Turns a gear request into linear drag on the body of the player's car. ShiftTo asks CanShiftTo,
 * which weighs the mode and the speed, and passes an accepted gear on to ChangeGear; InitGear and
 * ChangeGear skip those rules. The drag comes from the row of the current car model, so manager,
 * model, row and body must all exist before a gear has any physical effect.
 */
#include "game/vehicle/CarGearManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physicsscene/Rigidbody.h"
#include "game/core/CarSubject.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/GameScreen.h"
#include "game/vehicle/controls/UIGear.h"

using Subject = Enums::CarCurrentSubject;

void CarGearManager::InitGear() {
  currentGear = GearCar::one;
  SetCarRigidbodyDragByGear();
  // The lever of the game screen shows gear one again.
  if (GameScreen* game = GameScreen::Current(); game && game->GearLever()) game->GearLever()->InitGearShow();
}

void CarGearManager::ChangeGear(GearCar gear) {
  currentGear = gear;
  SetCarRigidbodyDragByGear();
}

void CarGearManager::SetCarRigidbodyDragByGear() {
  CarManager* cars = CarManager::InstanceNotAutoCreate();
  CarModel* model = cars ? cars->currentAppearanceCarModel.Get() : nullptr;
  CarControler* car = CarControler::InstanceNotAutoCreate();
  engine::Rigidbody* body = car ? car->rigidbodyCar.Get() : nullptr;
  // If one of these is absent, the gear stays recorded but the body keeps its old drag, so this
  // has to be called again once they exist.
  if (!model || !model->currentCarItem || !body) return;
  const cfg::CarItem& row = *model->currentCarItem;
  switch (currentGear) {
    case GearCar::one: body->drag = row.Gear1CarDrag; break;
    case GearCar::two: body->drag = row.Gear2CarDrag; break;
    case GearCar::three: body->drag = row.Gear3CarDrag; break;
    case GearCar::four: body->drag = row.Gear4CarDrag; break;
    case GearCar::five: body->drag = row.Gear5CarDrag; break;
    // Reverse has a drag of its own, so backing up keeps to reversing speed.
    case GearCar::R: body->drag = row.GearRecerseCarDrag; break;
    default: engine::Log::Warning("没有挡位对照"); break;
  }
}

CarGearManager::GearRequest CarGearManager::CanShiftTo(GearCar gear) const {
  const Subject mode = CarSubject::Current();
  // Tested first, so in this mode even R at a standstill is ignored.
  if (mode == Subject::SaiDao) return GearRequest::IgnoredInMode;
  if (mode == Subject::SubjectTwo && gear != GearCar::one && gear != GearCar::R) return GearRequest::RefusedInMode;
  if (gear == GearCar::R) {
    CarControler* car = CarControler::InstanceNotAutoCreate();
    engine::Rigidbody* body = car ? car->rigidbodyCar.Get() : nullptr;
    // The length of the whole velocity counts: 0.06 and 0.09 m/s on two axes give about 0.108, and
    // R is refused. Without a body there is no speed to test and R passes.
    if (body && glm::length(body->velocity()) >= 0.1f) return GearRequest::RefusedWhileRolling;
  }
  return GearRequest::Accepted;
}

CarGearManager::GearRequest CarGearManager::ShiftTo(GearCar gear) {
  const GearRequest answer = CanShiftTo(gear);
  if (answer == GearRequest::Accepted) ChangeGear(gear);
  return answer;
}

CarGearManager::GearDirection CarGearManager::Direction(int beforeValue, GearCar after) {
  const int now = Value(after);
  if (now > beforeValue) return GearDirection::Up;
  if (now < beforeValue) return GearDirection::Down;
  return GearDirection::Same;
}

bool CarGearManager::FromName(const std::string& name, GearCar& gear) {
  static const std::pair<const char*, GearCar> kNames[] = {{"one", GearCar::one},     {"two", GearCar::two},
                                                           {"three", GearCar::three}, {"four", GearCar::four},
                                                           {"five", GearCar::five},   {"R", GearCar::R}};
  for (const auto& [n, g] : kNames)
    if (name == n) {
      gear = g;
      return true;
    }
  // Here `gear` still holds the caller's value. The comparison is case-sensitive, so "r" ends up
  // here too.
  return false;
}
