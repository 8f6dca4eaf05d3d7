#pragma once
// The Model page: every car of the table in a grid; a click on an unlocked car selects it and
// swaps the player's car, a click on a locked one offers a rewarded video that unlocks it.
#include "engine/core/Handle.h"
#include "game/garage/ChangeCarAppearanceChildPanelBase.h"
#include "game/garage/CarModelSelectItem.h"

class ChangeCarAppearanceChildPanelModel : public ChangeCarAppearanceChildPanelBase {
 public:
  engine::Handle<CarModelSelectItem> currentSelectItem;

  const char* TypeName() const override { return "ChangeCarAppearanceChildPanelModel"; }
  static void Reflect(engine::TypeBuilder<ChangeCarAppearanceChildPanelModel>& t) { ReflectPage(t); }

  void OnPanelOpen() override { RefreshModelSelctPanel(); }
  void RefreshModelSelctPanel();
  void OnClickSelectModelItem(CarModelSelectItem& cell);
  // Moves the mark to the car and swaps to it, once no swap is running. `cell` shows the car, or
  // is null when no visible cell does.
  void SelectCar(int carId, CarModelSelectItem* cell);
  // The car the mark belongs to: the one last chosen here, else the car in use.
  int SelectedCarId();
  // After a swap: the mark follows the car in use again, and the picker shows its colour.
  void OnSwapDone();

 private:
  int chosenCarId_ = 0;
};
