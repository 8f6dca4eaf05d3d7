#pragma once
// A passenger's fare: one amount of one currency.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/assets/config/ConfigRecord.h"
#include "game/assets/config/Currency.h"

namespace cfg {

class Reward : public ConfigRecord {
 public:
  static constexpr std::int32_t kTypeId = ConfigTypeId("Reward");

  cfg::Currency Currency;

  Reward() = default;
  explicit Reward(const cfg::Currency& currency) : Currency(currency) {}
  // `owner` is the path of the field holding it, for errors ("NavigationPassenger.Reward").
  Reward(ConfigByteBuffer& buf, std::string_view owner);

  static Reward DeserializeReward(ConfigByteBuffer& buf, std::string_view owner) { return Reward(buf, owner); }
  void Write(ConfigByteWriter& out) const { Currency.Write(out); }
  void ResolveRef(const Tables& tables) const { Currency.ResolveRef(tables); }

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return kTypeId; }
};

}  // namespace cfg
