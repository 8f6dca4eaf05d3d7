#pragma once
// One taxi passenger of the passenger table ("lb_navigationpassenger").
#include <cstdint>
#include <string>

#include "game/assets/config/ConfigRecord.h"
#include "game/assets/config/Reward.h"

namespace cfg {

class ConfigByteBuffer;
class ConfigByteWriter;

class NavigationPassenger : public ConfigRecord {
 public:
  static constexpr std::int32_t kTypeId = ConfigTypeId("NavigationPassenger");

  // Fields in file order; the fare is stored inline as its currency type and count.
  std::int32_t Id = 0;            // nothing looks a passenger up by it
  std::string PassengerName;      // address of the passenger's model template
  cfg::Reward Reward;             // the fare

  NavigationPassenger() = default;
  explicit NavigationPassenger(ConfigByteBuffer& buf);

  static NavigationPassenger DeserializeNavigationPassenger(ConfigByteBuffer& buf) { return NavigationPassenger(buf); }
  void Write(ConfigByteWriter& out) const;
  void ResolveRef(const Tables& tables) const { Reward.ResolveRef(tables); }

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return kTypeId; }
};

}  // namespace cfg
