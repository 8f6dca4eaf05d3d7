#include "game/vehicle/controls/UIGear.h"

#include "engine/core/Log.h"
#include "game/core/CarSubject.h"
#include "game/core/TipBanner.h"
#include "game/vehicle/CarGearManager.h"

namespace {

void ShowRefusal() {
  const char* tip = CarGearManager::RefusedInModeTip();
  if (TipBanner* banner = TipBanner::current.Get()) banner->setAnimation(tip);
  else engine::Log::Warning(tip);
}

}  // namespace

std::optional<Enums::GearCar> UIGear::GearFromName(const std::string& name) {
  Enums::GearCar gear{};
  if (!CarGearManager::FromName(name, gear)) return std::nullopt;
  return gear;
}

engine::ui::Button* UIGear::ButtonNamed(const std::string& name) const {
  for (const auto& b : btns)
    if (b && b->name() == name) return b.Get();
  return nullptr;
}

void UIGear::Start() {
  // The closed-ground rule is fixed for the life of the lever: each drive builds a new game screen.
  const bool closedGround = CarSubject::Current() == Enums::CarCurrentSubject::SubjectTwo;
  for (const auto& handle : btns) {
    engine::ui::Button* button = handle.Get();
    if (!button) continue;
    const std::string name = button->name();
    if (name == "one") {
      if (engine::Object* knob = gearRocker.Get()) knob->transform().SetPosition(button->transform().position());
    }
    const bool offered = !closedGround || name == "one" || name == "R";
    engine::Object* buttonObject = &button->object();
    int id = 0;
    if (offered) id = button->onClick.AddListener([this, name, buttonObject] { onButtonClick(name, *buttonObject); });
    else id = button->onClick.AddListener([] { ShowRefusal(); });
    listeners_.emplace_back(handle, id);
  }
}

void UIGear::OnDestroy() {
  for (auto& [button, id] : listeners_)
    if (button) button->onClick.RemoveListener(id);
  listeners_.clear();
}

void UIGear::InitGearShow() {
  if (engine::ui::Button* one = ButtonNamed("one"))
    if (engine::Object* knob = gearRocker.Get()) knob->transform().SetPosition(one->transform().position());
  // The gear box is back in gear one, so the next click compares with one, not with the gear
  // the lever showed before.
  currentGear = Enums::GearCar::one;
}

void UIGear::onButtonClick(const std::string& name, engine::Object& button) {
  const std::optional<Enums::GearCar> gear = GearFromName(name);
  if (!gear) {
    engine::Log::Warning("UIGear: the button '" + name + "' names no gear");
    return;
  }
  using Request = CarGearManager::GearRequest;
  CarGearManager& box = CarGearManager::Instance();
  switch (box.CanShiftTo(*gear)) {
    case Request::Accepted: break;
    case Request::RefusedInMode: ShowRefusal(); return;
    case Request::IgnoredInMode:        // free driving: the lever is locked
    case Request::RefusedWhileRolling:  // R while rolling: no knob move, no change, no message
      return;
  }
  if (engine::Object* knob = gearRocker.Get()) {
    // The knob sits on the chosen button (the lower row at z 0).
    const engine::Vec3 p = button.transform().localPosition();
    if (*gear == Enums::GearCar::one || *gear == Enums::GearCar::three || *gear == Enums::GearCar::five)
      knob->transform().SetLocalPosition(p);
    else
      knob->transform().SetLocalPosition({p.x, p.y, 0.0f});
  }
  beforeGear = static_cast<float>(currentGear);
  currentGear = *gear;
  box.ChangeGear(currentGear);
  nowGear = static_cast<float>(currentGear);
  switch (CarGearManager::Direction(static_cast<int>(beforeGear), currentGear)) {
    case CarGearManager::GearDirection::Up: isjiaDang = true; break;
    case CarGearManager::GearDirection::Down: isjianDang = true; break;
    case CarGearManager::GearDirection::Same: break;
  }
}

void UIGear::setIsJiaORJian() {
  isjiaDang = false;
  isjianDang = false;
}
