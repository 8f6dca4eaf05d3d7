#pragma once
// One car model of the car table ("lb_caritem").
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/core/Color32Cfg.h"
#include "game/assets/config/ConfigRecord.h"

namespace cfg {

class ConfigByteBuffer;
class ConfigByteWriter;

class CarItem : public ConfigRecord {
 public:
  static constexpr std::int32_t kTypeId = ConfigTypeId("CarItem");

  // Fields in file order.
  std::int32_t Id = 0;                     // the car's id; 1001 is the default car
  std::string CarName;                     // address of the car's model template; also its name term
  std::string CarModelImgName;             // thumbnail sprite in the atlas "CarModelImg"
  float RigidbodyMass = 0.0f;              // kg
  Color32Cfg ColorCarBody;                 // default body colour
  float OriginWheelRadius = 0.0f;          // m, given to every wheel collider
  std::optional<engine::Vec3> TailFinOriginLocalPos;  // m, model frame; read by nothing
  float TailFinMaxHeight = 0.0f;           // m; read by nothing
  float MaxMotorTorque = 0.0f;             // N m per driven wheel at full throttle
  float MaxBrakeTorque = 0.0f;             // N m; read by nothing
  float Gear1CarDrag = 0.0f;               // 1/s linear drag of the body in each gear
  float Gear2CarDrag = 0.0f;
  float Gear3CarDrag = 0.0f;
  float Gear4CarDrag = 0.0f;
  float Gear5CarDrag = 0.0f;
  float GearRecerseCarDrag = 0.0f;         // 1/s, reverse

  CarItem() = default;
  explicit CarItem(ConfigByteBuffer& buf);

  static CarItem DeserializeCarItem(ConfigByteBuffer& buf) { return CarItem(buf); }
  void Write(ConfigByteWriter& out) const;
  void ResolveRef(const Tables&) const {}

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return kTypeId; }
};

}  // namespace cfg
