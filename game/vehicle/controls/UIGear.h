#pragma once
// The gear lever of the game screen: six buttons named after the gears ("one" to "five", "R")
// and a knob that moves to the chosen one. A click asks the gear box for the gear and records
// whether the gear value went up or down, for the road test's gear item. The closed-ground test
// offers only "one" and "R"; in free driving the lever is locked; "R" is refused while the car
// rolls at 0.1 m/s or more.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/Enums.h"

class UIGear : public engine::Component {
 public:
  engine::Handle<engine::Object> gearRocker;            // the knob
  std::vector<engine::Handle<engine::ui::Button>> btns;  // the six gear buttons, named after the gears
  Enums::GearCar currentGear = static_cast<Enums::GearCar>(0);  // 0 until the first click or gear-box reset
  float beforeGear = 0.0f;  // the gear value before the last click
  float nowGear = 0.0f;     // the gear value after it

  // A click raised (jia) or lowered (jian) the gear value since the last reset.
  static inline bool isjiaDang = false;
  static inline bool isjianDang = false;

  const char* TypeName() const override { return "UIGear"; }
  static void Reflect(engine::TypeBuilder<UIGear>& t) { t.Field("gearRocker", &UIGear::gearRocker).Field("btns", &UIGear::btns); }

  // The knob on the "one" button, and the lever's gear back to one with the gear box's. The
  // gear box's reset reaches the lever of the open game screen.
  void InitGearShow();
  // The lever's click handler for the button of that gear name; the gear box's rules decide
  // (CarGearManager::CanShiftTo).
  void onButtonClick(const std::string& name, engine::Object& button);
  static void setIsJiaORJian();

  // The gear of a button name, or none for a name that is not a gear.
  static std::optional<Enums::GearCar> GearFromName(const std::string& name);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ui::Button* ButtonNamed(const std::string& name) const;
  std::vector<std::pair<engine::Handle<engine::ui::Button>, int>> listeners_;
};
ENGINE_RESET_FOR_TESTS(UIGear, engine::ResetOrder::State, [] { UIGear::isjiaDang = UIGear::isjianDang = false; });
