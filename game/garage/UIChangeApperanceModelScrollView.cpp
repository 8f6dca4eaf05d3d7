/*
 * Fills the car grid: a refresh starts a delayed task that hands its rows to OnDataRetrieved,
 * which stores them and redraws the grid, and UpdateCellViewsHolder then finds a cell's row
 * through the holder's itemIndex.
 */
#include "game/garage/UIChangeApperanceModelScrollView.h"

#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/garage/MyGridItemViewsHolder.h"

engine::tasks::Task<void> UIChangeApperanceModelScrollView::FetchMoreItemsFromDataSourceAndUpdate(std::vector<Row> rows) {
  co_await engine::tasks::WaitSeconds{kRefillDelaySeconds};
  OnDataRetrieved(std::move(rows));
}

void UIChangeApperanceModelScrollView::RefreshModelSelectScrollView(std::vector<Row> rows) {
  engine::tasks::Scheduler::Get().Forget(FetchMoreItemsFromDataSourceAndUpdate(std::move(rows)), engine::tasks::AliveWhile(*this),
                                         "car grid refill");
}

void UIChangeApperanceModelScrollView::OnDataRetrieved(std::vector<Row> rows) {
  // Replaced before the count and the redraw, because cells read data_ by index.
  data_ = std::move(rows);
  SetItemCount(static_cast<int>(data_.size()));
  RefreshVisibleCells();
}

std::unique_ptr<engine::ui::GridCellHolder> UIChangeApperanceModelScrollView::CreateCellHolder() {
  return std::make_unique<MyGridItemViewsHolder>();
}

void UIChangeApperanceModelScrollView::UpdateCellViewsHolder(engine::ui::GridCellHolder& holder) {
  auto* cell = dynamic_cast<MyGridItemViewsHolder*>(&holder);
  // With 5 rows, indexes 0 to 4 pass; any other index, or a holder of another class, leaves the
  // cell untouched.
  if (!cell || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(data_.size())) return;
  if (CarModelSelectItem* item = cell->carModelSelectItem.Get()) item->InitItem(data_[holder.itemIndex]);
}
