#include "game/taxi/RewardManager.h"

#include "game/core/DataManager.h"

::Data* RewardManager::Data() const {
  DataManager* manager = DataManager::InstanceNotAutoCreate();
  return manager ? manager->data.get() : nullptr;
}

void RewardManager::AddCurrency(const cfg::Currency& currency) {
  ::Data* data = Data();
  if (!data || currency.CurrencyType != cfg::CurrencyType::Gold) return;
  data->Gold += currency.Count;
}

bool RewardManager::ReduceCurrency(const cfg::Currency& currency) {
  ::Data* data = Data();
  if (!data || currency.CurrencyType != cfg::CurrencyType::Gold) return false;
  if (data->Gold < currency.Count) return false;
  data->Gold -= currency.Count;
  return true;
}
