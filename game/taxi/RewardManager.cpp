/*
 * Changes the gold in the record that DataManager holds. Both currency methods fetch the record
 * through Data() at the time of the call, keep no copy, and do nothing when it is null or the
 * currency is not gold.
 */
#include "game/taxi/RewardManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/DataManager.h"

::Data* RewardManager::Data() const {
  DataManager* manager = DataManager::InstanceNotAutoCreate();
  return manager ? manager->data.get() : nullptr;
}

void RewardManager::AddCurrency(const cfg::Currency& currency) {
  ::Data* data = Data();
  if (!data || currency.CurrencyType != cfg::CurrencyType::Gold) return;
  // Added in a wider type and held within the record's range, so a large reward cannot wrap.
  const std::int64_t gold = static_cast<std::int64_t>(data->Gold) + currency.Count;
  // With 2147483000 held, a reward of 1000 stores 2147483647; a negative Count larger than the
  // gold held stores 0.
  data->Gold = static_cast<std::int32_t>(std::clamp<std::int64_t>(gold, 0, std::numeric_limits<std::int32_t>::max()));
}

bool RewardManager::ReduceCurrency(const cfg::Currency& currency) {
  ::Data* data = Data();
  if (!data || currency.CurrencyType != cfg::CurrencyType::Gold) return false;
  // Checked before the subtraction so the gold cannot go below zero by a price: with 50 held, 50
  // passes and leaves 0, while 51 changes nothing.
  if (data->Gold < currency.Count) return false;
  data->Gold -= currency.Count;
  return true;
}
