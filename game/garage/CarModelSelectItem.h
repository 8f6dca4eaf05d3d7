#pragma once
// One cell of the car grid: the car's thumbnail (or its name on a plain tile when there is no
// thumbnail), its name, a lock mark until the car is unlocked and a mark on the car in use.
#include <memory>

#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/assets/config/CarItem.h"

class CarModelSelectItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> desTxt;
  engine::Handle<engine::ui::Button> carModelBtn;
  engine::Handle<engine::ui::Image> carModelImg;
  engine::Handle<engine::ui::Image> selectImg;
  engine::Handle<engine::ui::Image> lockImg;
  engine::Handle<engine::ui::Text> tileTxt;  // the name on the plain tile
  bool isInit = false;
  bool isUnlock = false;
  std::shared_ptr<const cfg::CarItem> carItem;

  const char* TypeName() const override { return "CarModelSelectItem"; }
  static void Reflect(engine::TypeBuilder<CarModelSelectItem>& t) {
    t.Field("desTxt", &CarModelSelectItem::desTxt)
        .Field("carModelBtn", &CarModelSelectItem::carModelBtn)
        .Field("carModelImg", &CarModelSelectItem::carModelImg)
        .Field("selectImg", &CarModelSelectItem::selectImg)
        .Field("lockImg", &CarModelSelectItem::lockImg)
        .Field("tileTxt", &CarModelSelectItem::tileTxt);
  }

  void InitItem(std::shared_ptr<const cfg::CarItem> row);
  void InitUIEvent();
  void SetLockState();
  void SetSelect(bool isSelect);
  bool isSelected() const { return selected_; }
  void OnUnlockClick();
  void OnLockItemClick();

 private:
  bool selected_ = false;
};
