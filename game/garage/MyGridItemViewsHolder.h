#pragma once
// One cell of the car grid: it keeps the cell's CarModelSelectItem.
#include "engine/ui/GridView.h"
#include "game/garage/CarModelSelectItem.h"

class MyGridItemViewsHolder : public engine::ui::GridCellHolder {
 public:
  engine::Handle<CarModelSelectItem> carModelSelectItem;
  void CollectViews() override {
    if (engine::Object* r = root.Get()) carModelSelectItem.Reset(r->GetComponent<CarModelSelectItem>());
  }
};
