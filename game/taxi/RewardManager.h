#pragma once
// Adds gold to and takes gold from the live record for a currency amount of the tables. The
// record is not saved here; it goes out with the next save.
#include "game/assets/config/Currency.h"
#include "game/core/Data.h"
#include "game/core/SceneSingleton.h"

class RewardManager : public SceneSingleton<RewardManager> {
 public:
  const char* TypeName() const override { return "RewardManager"; }
  void OnInit() override {}

  // The live record; null before it has been read.
  ::Data* Data() const;

  void AddCurrency(const cfg::Currency& currency);
  // False (nothing changes) for another currency or more than the gold held.
  bool ReduceCurrency(const cfg::Currency& currency);
};
