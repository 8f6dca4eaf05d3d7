/*
 * Fills a grid cell from a car row and routes its click by lock state. An unlocked car goes to the
 * Model page, which owns the selection and the swap; a locked one opens the reward prompt, whose
 * callback unlocks the car and then selects it. The page is looked up at each use, and these paths
 * allow for the garage panel being closed.
 */
#include "game/garage/CarModelSelectItem.h"

#include "engine/panels/PanelManager.h"
#include "game/ads/UIRewardADPanel.h"
#include "game/assets/SpriteTool.h"
#include "game/core/LocalizationMgr.h"
#include "game/garage/CarChangeAppearanceManager.h"
#include "game/garage/ChangeCarAppearanceChildPanelModel.h"
#include "game/garage/UIChangeCarAppearancePanel.h"

namespace {
ChangeCarAppearanceChildPanelModel* ModelPage() {
  auto* panel = engine::panels::PanelManager::Get().Get<UIChangeCarAppearancePanel>();
  return panel ? panel->GetChildPanel<ChangeCarAppearanceChildPanelModel>(ChangeAppearanceChildPanelType::Model) : nullptr;
}
}  // namespace

void CarModelSelectItem::InitItem(std::shared_ptr<const cfg::CarItem> row) {
  // A null row leaves the cell showing what it showed before.
  if (!row) return;
  carItem = std::move(row);
  // InitItem runs again whenever the cell is given a car, so the listener is added only the first
  // time; a second one would handle each click twice.
  if (!isInit) {
    InitUIEvent();
    isInit = true;
  }
  SetLockState();
  ChangeCarAppearanceChildPanelModel* page = ModelPage();
  const bool chosen = page && page->SelectedCarId() == carItem->Id;
  // The chosen car may now be shown by a different cell, so the page's handle is moved here.
  // Otherwise the page would later clear the mark on the wrong cell.
  if (chosen) page->currentSelectItem.Reset(this);
  SetSelect(chosen);
  const auto thumbnail = SpriteTool::GetCarModelImgSprite(carItem->CarModelImgName);
  const std::string name = LocalizationMgr::Instance().GetLanguage(carItem->CarName);
  if (auto* img = carModelImg.Get()) {
    if (thumbnail) {
      img->atlas = SpriteTool::CarModelImg;
      img->spriteName = carItem->CarModelImgName;
      img->color = {1, 1, 1, 1};
    } else {
      // No thumbnail was made (no drawing at build time): a plain tile with the name.
      img->SetSprite(nullptr);
      img->color = {0.78f, 0.82f, 0.88f, 1.0f};
    }
  }
  if (auto* t = tileTxt.Get()) {
    t->object().SetActive(!thumbnail);
    t->text = name;
  }
  if (auto* t = desTxt.Get()) t->text = name;
}

void CarModelSelectItem::InitUIEvent() {
  if (auto* b = carModelBtn.Get())
    b->onClick.AddListener([this] {
      // Read at the time of the click, so an unlock after the listener was added takes effect
      // without adding it again.
      if (isUnlock) OnUnlockClick();
      else OnLockItemClick();
    });
}

void CarModelSelectItem::SetLockState() {
  isUnlock = carItem && CarChangeAppearanceManager::Instance().IsCarUnlock(carItem->Id);
  if (auto* lock = lockImg.Get()) lock->object().SetActive(!isUnlock);
}

void CarModelSelectItem::SetSelect(bool isSelect) {
  selected_ = isSelect;
  if (auto* mark = selectImg.Get()) mark->object().SetActive(isSelect);
}

void CarModelSelectItem::OnUnlockClick() {
  if (ChangeCarAppearanceChildPanelModel* page = ModelPage()) page->OnClickSelectModelItem(*this);
}

void CarModelSelectItem::OnLockItemClick() {
  if (!carItem) return;
  auto& prompt = engine::panels::PanelManager::Get().Open<UIRewardADPanel>();
  // The cell may show another car by the time the video ends (the grid reuses cells): the
  // unlock goes to the car clicked.
  const std::shared_ptr<const cfg::CarItem> row = carItem;
  // A handle rather than a bare pointer, because the cell may be destroyed before the callback
  // runs.
  engine::Handle<CarModelSelectItem> cell(this);
  prompt.ShowTip("lockCarSelectTip", [row, cell] {
    CarChangeAppearanceManager::Instance().UnlockCar(row->Id);
    ChangeCarAppearanceChildPanelModel* page = ModelPage();
    CarModelSelectItem* same = cell.Get();
    // If the cell still shows the same car, it is refreshed first so its lock mark goes, then
    // treated as clicked. If not, the page selects the car by id with no cell.
    if (same && same->carItem && same->carItem->Id == row->Id) {
      same->InitItem(row);
      same->OnUnlockClick();
    } else if (page) {
      page->SelectCar(row->Id, nullptr);
    }
  });
}
