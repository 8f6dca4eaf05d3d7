/*
 * Handles choosing a car in the garage grid, from the mark on the cell to the finished swap.
 * SelectCar either queues itself behind a running swap or moves the mark, records the chosen id
 * and starts the swap without waiting for it. OnSwapDone then drops the recorded id, so the mark
 * follows the car in use, and updates the picker.
 */
#include "game/garage/ChangeCarAppearanceChildPanelModel.h"

#include "engine/tasks/Scheduler.h"
#include "game/garage/UIChangeCarAppearancePanel.h"
#include "game/vehicle/CarManager.h"

void ChangeCarAppearanceChildPanelModel::RefreshModelSelctPanel() {
  ::UIChangeCarAppearancePanel* panel = UIChangeCarAppearancePanel();
  if (!panel || !panel->changeModelScrollView) return;
  const auto& rows = CarManager().GetLB_CarItem().DataList();
  panel->changeModelScrollView->RefreshModelSelectScrollView(std::vector<UIChangeApperanceModelScrollView::Row>(rows.begin(), rows.end()));
}

int ChangeCarAppearanceChildPanelModel::SelectedCarId() {
  // Zero means that no choice is pending, so the car in use decides; the result is 0 when there is
  // no such car either.
  if (chosenCarId_) return chosenCarId_;
  CarModel* model = CarManager().currentAppearanceCarModel.Get();
  return model && model->currentCarItem ? model->currentCarItem->Id : 0;
}

void ChangeCarAppearanceChildPanelModel::OnClickSelectModelItem(CarModelSelectItem& cell) {
  if (!cell.carItem) return;
  SelectCar(cell.carItem->Id, &cell);
}

void ChangeCarAppearanceChildPanelModel::SelectCar(int carId, CarModelSelectItem* cell) {
  ::UIChangeCarAppearancePanel* panel = UIChangeCarAppearancePanel();
  // A click while a car is being swapped waits for the swap, so the picker and the marks follow
  // the cars in the order they were chosen.
  if (CarManager().IsSwapping() && panel) {
    // Page and cell are held by handles because either may be gone when the swap ends.
    engine::Handle<ChangeCarAppearanceChildPanelModel> self(this);
    engine::Handle<CarModelSelectItem> clicked(cell);
    panel->RunAfterSwap([self, clicked, carId] {
      CarModelSelectItem* c = clicked.Get();
      // The cell may have been given another car during the wait; it is passed on only if it still
      // shows carId, else null is passed.
      if (auto* page = self.Get()) page->SelectCar(carId, c && c->carItem && c->carItem->Id == carId ? c : nullptr);
    });
    return;
  }
  CarModelSelectItem* previous = currentSelectItem.Get();
  if (previous && previous != cell) previous->SetSelect(false);
  currentSelectItem.Reset(cell);
  if (cell) cell->SetSelect(true);
  // Set before the cells are refreshed, since a cell's InitItem asks SelectedCarId whether to show
  // the mark.
  chosenCarId_ = carId;
  if (panel && panel->changeModelScrollView) panel->changeModelScrollView->RefreshVisibleCells();

  engine::Handle<ChangeCarAppearanceChildPanelModel> self(this);
  // The lambda captures nothing on purpose: its closure is destroyed when SelectCar returns, while
  // the coroutine may still be waiting. Parameters are copied into the coroutine's own frame and
  // stay valid.
  auto swap = [](engine::Handle<ChangeCarAppearanceChildPanelModel> page, int id) -> engine::tasks::Task<void> {
    co_await ::CarManager::Instance().ChangeCarModel(id);
    if (auto* p = page.Get()) p->OnSwapDone();
  };
  engine::tasks::Scheduler::Get().Forget(swap(self, carId), {}, "garage car swap");
}

void ChangeCarAppearanceChildPanelModel::OnSwapDone() {
  // If another swap is already running, the recorded id is kept so the mark does not jump back to
  // the car being replaced.
  if (!CarManager().IsSwapping()) chosenCarId_ = 0;
  ::UIChangeCarAppearancePanel* panel = UIChangeCarAppearancePanel();
  if (!panel) return;
  // The picker takes the new car's own colour, so closing the garage checks against it.
  panel->ShowCurrentCarColor();
  if (panel->changeModelScrollView) panel->changeModelScrollView->RefreshVisibleCells();
}
