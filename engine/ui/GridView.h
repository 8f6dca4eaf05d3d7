#pragma once
// A recycling grid on a scroll view: cells copied from a template, only as many as the
// viewport shows (plus one row), each told which item it shows. A cell that scrolls out of
// view is reused for the item scrolling in. Give it a count and a fill callback, or derive
// from it and override UpdateCell (and CreateCellHolder to keep views per cell).
//
// The grid lays the content out itself: for a vertical grid the content is stretched across
// the viewport and grows downwards from the top; a horizontal one grows to the right.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/serial/ReflectFwd.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

// One cell: its root object and the item it shows now.
class GridCellHolder {
 public:
  virtual ~GridCellHolder() = default;
  // After the cell is made, to look up its views once.
  virtual void CollectViews() {}
  Handle<Object> root;
  int itemIndex = -1;
};

class GridView : public Component {
 public:
  Handle<Object> cellTemplate;        // copied for each cell (an inactive object of the panel, say)
  Handle<ScrollRect> scrollRect;      // none: the one on this object
  Vec2 cellSize{100.0f};              // canvas units
  Vec2 spacing{0.0f};                 // between cells
  Vec4 padding{0.0f};                 // left, right, top, bottom
  int constraintCount = 0;            // cells per row (vertical) or column (horizontal); 0: as many as fit
  std::function<void(GridCellHolder&)> fill;  // shows item cell.itemIndex in the cell

  const char* TypeName() const override { return "GridView"; }
  static void Reflect(TypeBuilder<GridView>& t);

  int itemCount() const { return count_; }
  // The number of items; every visible cell is told its item again.
  void SetItemCount(int count);
  // Tells every visible cell its item again.
  void RefreshVisibleCells();
  // Cells made so far (visible and pooled) and the visible ones.
  std::size_t createdCellCount() const { return created_; }
  std::vector<GridCellHolder*> VisibleCells() const;
  GridCellHolder* CellForItem(int index) const;
  // Scrolls so that the item's row starts at the top (or column at the left).
  void ScrollTo(int index);

 protected:
  void Start() override;
  void LateUpdate() override;
  virtual std::unique_ptr<GridCellHolder> CreateCellHolder() { return std::make_unique<GridCellHolder>(); }
  virtual void UpdateCell(GridCellHolder& cell);

  template <class T>
  static void ReflectGrid(TypeBuilder<T>& t) {
    t.Field("cellTemplate", static_cast<Handle<Object> T::*>(&GridView::cellTemplate))
        .Field("scrollRect", static_cast<Handle<ScrollRect> T::*>(&GridView::scrollRect))
        .Field("cellSize", static_cast<Vec2 T::*>(&GridView::cellSize))
        .Field("spacing", static_cast<Vec2 T::*>(&GridView::spacing))
        .Field("padding", static_cast<Vec4 T::*>(&GridView::padding))
        .Field("constraintCount", static_cast<int T::*>(&GridView::constraintCount));
  }

 private:
  ScrollRect* Scroll();
  bool Vertical();
  int PerLine(float across);
  void LayOut(bool refreshAll);
  void Place(GridCellHolder& cell, int index, int perLine);
  GridCellHolder* TakeCell();

  int count_ = 0;
  std::size_t created_ = 0;
  std::unordered_map<int, std::unique_ptr<GridCellHolder>> visible_;
  std::vector<std::unique_ptr<GridCellHolder>> pool_;
};

}  // namespace engine::ui
