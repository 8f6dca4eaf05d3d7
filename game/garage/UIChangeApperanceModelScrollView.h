#pragma once
// The garage's car grid: a recycling grid over the car table's rows, refilled half a second of
// game time after every opening of the garage.
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/ui/GridView.h"
#include "game/assets/config/CarItem.h"

class UIChangeApperanceModelScrollView : public engine::ui::GridView {
 public:
  using Row = std::shared_ptr<const cfg::CarItem>;
  static constexpr double kRefillDelaySeconds = 0.5;

  const char* TypeName() const override { return "UIChangeApperanceModelScrollView"; }
  static void Reflect(engine::TypeBuilder<UIChangeApperanceModelScrollView>& t) { ReflectGrid(t); }

  // The rows the grid shows, in table order.
  const std::vector<Row>& Data() const { return data_; }

  // Waits the refill delay, then shows the rows; dropped when the grid is destroyed meanwhile.
  engine::tasks::Task<void> FetchMoreItemsFromDataSourceAndUpdate(std::vector<Row> rows);
  void RefreshModelSelectScrollView(std::vector<Row> rows);
  void OnDataRetrieved(std::vector<Row> rows);
  void UpdateCellViewsHolder(engine::ui::GridCellHolder& holder);

 protected:
  std::unique_ptr<engine::ui::GridCellHolder> CreateCellHolder() override;
  void UpdateCell(engine::ui::GridCellHolder& cell) override { UpdateCellViewsHolder(cell); }

 private:
  std::vector<Row> data_;
};
