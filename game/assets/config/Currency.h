#pragma once
// An amount of one currency, nested in a passenger's fare.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/assets/config/ConfigRecord.h"
#include "game/assets/config/CurrencyType.h"

namespace cfg {

class ConfigByteBuffer;
class ConfigByteWriter;

class Currency : public ConfigRecord {
 public:
  static constexpr std::int32_t kTypeId = ConfigTypeId("Currency");

  // Held as read: a value outside the enum stays as its number.
  cfg::CurrencyType CurrencyType = cfg::CurrencyType::Gold;
  std::int32_t Count = 0;

  Currency() = default;
  Currency(cfg::CurrencyType currencyType, std::int32_t count) : CurrencyType(currencyType), Count(count) {}
  // `owner` is the path of the field holding it, for errors ("NavigationPassenger.Reward.Currency").
  Currency(ConfigByteBuffer& buf, std::string_view owner);

  static Currency DeserializeCurrency(ConfigByteBuffer& buf, std::string_view owner) { return Currency(buf, owner); }
  void Write(ConfigByteWriter& out) const;
  void ResolveRef(const Tables&) const {}

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return kTypeId; }
};

}  // namespace cfg
