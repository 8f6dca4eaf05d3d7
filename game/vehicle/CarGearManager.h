#pragma once
// The gear box: the gear, the body's linear drag for it, and the rules the gear lever follows
// (which gears a mode offers, reverse only at a standstill, whether a change went up or down).
// Gears change nothing but the drag; the motor torque is the same in every forward gear and
// negated in R.
#include "engine/serial/ComponentRegistry.h"
#include "game/core/Enums.h"
#include "game/core/SceneSingleton.h"

class CarGearManager : public SceneSingleton<CarGearManager> {
 public:
  using GearCar = Enums::GearCar;

  GearCar currentGear = GearCar::one;

  const char* TypeName() const override { return "CarGearManager"; }
  void OnInit() override {}

  // Gear one with its drag, and the game screen's lever shows "one".
  void InitGear();
  // Sets the gear and its drag; no rule is checked (the lever checks them first).
  void ChangeGear(GearCar gear);
  // The current model's drag (1/s) for the gear on the car's body.
  void SetCarRigidbodyDragByGear();

  // What the gear lever may do with a click on a gear.
  enum class GearRequest {
    Accepted,             // the gear box takes the gear
    IgnoredInMode,        // free driving: the gear stays as it is, without a word
    RefusedInMode,        // the closed ground offers only one and R (the lever shows a tip)
    RefusedWhileRolling,  // R while the car rolls at 0.1 m/s or more: ignored, no message
  };
  // The rule for a click on `gear` in the current mode at the car's present speed.
  GearRequest CanShiftTo(GearCar gear) const;
  // The rule, then ChangeGear when it allows the gear.
  GearRequest ShiftTo(GearCar gear);
  static const char* RefusedInModeTip() { return "此科目不能换该挡！"; }

  // Whether a change raised or lowered the gear, by the gears' values (R 1, one 10 ... five
  // 120, so one -> R lowers and R -> one raises); `beforeValue` 0 is a lever not yet used.
  enum class GearDirection { Same, Up, Down };
  static GearDirection Direction(int beforeValue, GearCar after);
  static int Value(GearCar gear) { return static_cast<int>(gear); }
  // The gear named like its member ("one" ... "five", "R"); false for any other name.
  static bool FromName(const std::string& name, GearCar& gear);
};
