#pragma once
// The component on the root of every car template: the model's parts (wheel nodes, body paint,
// lamps, seats, ray start points, camera mounts), its table rows, wheel fitting, body colour and
// the motor torque for a throttle ratio. Every part is a reference authored on the template.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tasks/Task.h"
#include "game/assets/config/CarItem.h"
#include "game/core/Color32Cfg.h"
#include "game/assets/config/WheelItem.h"
#include "game/vehicle/CarModelSnapshot.h"

class CarModel : public engine::Component {
 public:
  // Authored on the template.
  engine::Handle<engine::Object> firstPos;       // first-person camera mount
  engine::Handle<engine::Object> secendPos;      // third-person camera mount
  engine::Handle<engine::Object> CenterPosTran;  // centre marker of the body
  // Front-left, front-right, rear-left, rear-right wheel nodes, at the wheel centres.
  std::vector<engine::Handle<engine::Object>> Wheel_Models;
  // The body parts that take the body colour.
  std::vector<engine::Handle<engine::MeshRenderer>> carBodyMaterial;
  engine::Handle<engine::Object> SteeringWheel;
  engine::Handle<engine::Object> turnLeftLight;
  engine::Handle<engine::Object> turnRightLight;
  engine::Handle<engine::Object> revresLight;  // brake and reversing lamp
  engine::Handle<engine::LightComponent> revresLight_Left;
  engine::Handle<engine::LightComponent> revresLight_Right;
  engine::Handle<engine::Object> TailFin;  // may be absent
  std::vector<engine::Handle<engine::Object>> passengerSitPos;
  std::vector<engine::Handle<engine::Object>> rayStartPos;  // the judge's downward rays start here
  engine::Curve YouMenQuDongLiCurve;  // throttle ratio -> torque factor
  bool isEditorCarMode = false;       // keep MaxMotorTorque instead of the table's
  float MaxMotorTorque = 0.0f;        // N m per driven wheel at factor 1

  // Filled at set-up.
  float AxleWidth = 0.0f;   // m, wheelbase: along the model between wheel nodes 0 and 2
  float WheelWidth = 0.0f;  // m, track: across the model between wheel nodes 0 and 1
  std::optional<cfg::CarItem> currentCarItem;
  std::optional<cfg::WheelItem> currentWheelItem;

  const char* TypeName() const override { return "CarModel"; }
  static void Reflect(engine::TypeBuilder<CarModel>& t);

  // Set-up of a new model: its row, the wheel spacing, the body colour (not saved), the wheels.
  engine::tasks::Task<void> InitItem(cfg::CarItem carItem);
  void InitCarInfo();
  engine::tasks::Task<void> InitWheel();
  engine::tasks::Task<void> LoadWheelModel(cfg::WheelItem wheelItem);

  // The saved colour of this car, or the row's default (then remembered in the record, unsaved).
  cfg::Color32Cfg GetCarColor();
  void ChangeCarBodyColor(const cfg::Color32Cfg& color, bool isSaveData);
  void InitCarColor() { ChangeCarBodyColor(GetCarColor(), false); }

  CarModelSnapshot Clone() const;
  void SetIsEditorCarMode(bool editorCarMode) { isEditorCarMode = editorCarMode; }

  // Motor torque (N m) for a throttle ratio, negative in gear R; the ratio is not clamped.
  float GetMotorque(float throttleRatio);

  // Authoring aid: fills the parts from the descendants' names.
  void Find();
  void FindSitPos();

 private:
  // The wheel template address the wheels were loaded from, released when another is fitted.
  std::string loadedWheelAddress_;
};
