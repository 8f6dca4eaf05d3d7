#pragma once
// One wheel set of the wheel table ("lb_wheelitem"): the wheel model and its collider tuning.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "game/assets/config/ConfigRecord.h"

namespace cfg {

class ConfigByteBuffer;
class ConfigByteWriter;

class WheelItem : public ConfigRecord {
 public:
  static constexpr std::int32_t kTypeId = ConfigTypeId("WheelItem");

  // Fields in file order.
  std::int32_t Id = 0;                         // the wheel set's id; 1002 is the default
  std::string ModelResName;                    // address of the wheel model template
  float Mass = 0.0f;                           // kg per wheel
  float Radius = 0.0f;                         // m; read by nothing (the car's radius is used)
  float WheelDampingRateOnMove = 0.0f;         // wheel spin damping while driven
  float WheelDampingRateOnIdle = 0.0f;         // wheel spin damping while idling
  float SuspensionDistance = 0.0f;             // m of suspension travel
  float ForceAppPointDistance = 0.0f;          // m above the wheel's lowest point where forces act
  engine::Vec3 Center{0.0f};                   // m, collider centre in the wheel's frame
  float SuspensionSpringSpring = 0.0f;         // N/m
  float SuspensionSpringDamper = 0.0f;         // N s/m
  float SuspensionSpringTargetPos = 0.0f;      // 0..1 of the travel, rest position
  float ForwardFrictionExtremumSlip = 0.0f;    // forward friction curve: slip, force factors
  float ForwardFrictionExtremumValue = 0.0f;
  float ForwardFrictionAsymptoteSlip = 0.0f;
  float ForwardFrictionAsymptoteValue = 0.0f;
  float ForwardFrictionStiffness = 0.0f;
  float SidewaysFrictionExtremumSlip = 0.0f;   // sideways friction curve
  float SidewaysFrictionExtremumValue = 0.0f;
  float SidewaysFrictionAsymptoteSlip = 0.0f;
  float SidewaysFrictionAsymptoteValue = 0.0f;
  float SidewaysFrictionStiffness = 0.0f;

  WheelItem() = default;
  explicit WheelItem(ConfigByteBuffer& buf);

  static WheelItem DeserializeWheelItem(ConfigByteBuffer& buf) { return WheelItem(buf); }
  void Write(ConfigByteWriter& out) const;
  void ResolveRef(const Tables&) const {}

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return kTypeId; }
};

}  // namespace cfg
