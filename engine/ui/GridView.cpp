/*
 * Shows a long list through few cells. LayOut does the work: it sizes the content for all items,
 * finds the lines in view, moves cells that left into pool_, and takes cells for new items from
 * there or copies the template. It runs every LateUpdate and on scroll changes, so transforms are
 * written only where a value differs. UpdateCell runs for newly shown items, or for all visible
 * ones after SetItemCount or RefreshVisibleCells. A cell is owned by visible_ or pool_, never
 * both.
 */
#include "engine/ui/GridView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Document.h"

namespace engine::ui {

ScrollRect* GridView::Scroll() {
  if (ScrollRect* s = scrollRect.Get()) return s;
  return object().GetComponent<ScrollRect>();
}

// Horizontal only if the scroll view moves horizontally and not vertically; both, neither or no
// scroll view count as vertical.
bool GridView::Vertical() {
  ScrollRect* s = Scroll();
  return !s || s->vertical || !s->horizontal;
}

int GridView::PerLine(float across) {
  if (constraintCount > 0) return constraintCount;
  const bool vertical = Vertical();
  const float avail = vertical ? across - padding.x - padding.y : across - padding.z - padding.w;
  const float step = vertical ? cellSize.x + spacing.x : cellSize.y + spacing.y;
  if (step <= 0.0f) return 1;
  // n cells have only n - 1 gaps, so one gap is added to the space first: 320 units with cells of
  // 100 and gaps of 10 give 330 / 110 = 3.
  const int n = static_cast<int>(std::floor((avail + (vertical ? spacing.x : spacing.y)) / step));
  return std::max(1, n);
}

void GridView::Start() {
  if (ScrollRect* s = Scroll()) {
    // The listener holds a handle instead of `this`, so a call arriving after the grid is gone
    // does nothing.
    Handle<Component> self(this);
    s->onValueChanged.AddListener([self](Vec2) {
      if (auto* grid = dynamic_cast<GridView*>(self.Get())) grid->LayOut(false);
    });
  }
  LayOut(false);
}

void GridView::LateUpdate() { LayOut(false); }

void GridView::SetItemCount(int count) {
  count_ = std::max(0, count);
  LayOut(true);
}

void GridView::RefreshVisibleCells() { LayOut(true); }

std::vector<GridCellHolder*> GridView::VisibleCells() const {
  std::vector<GridCellHolder*> out;
  for (const auto& [index, cell] : visible_) out.push_back(cell.get());
  // visible_ is unordered, so the cells are sorted to come out in item order.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->itemIndex < b->itemIndex; });
  return out;
}

GridCellHolder* GridView::CellForItem(int index) const {
  auto it = visible_.find(index);
  return it == visible_.end() ? nullptr : it->second.get();
}

void GridView::UpdateCell(GridCellHolder& cell) {
  if (fill) fill(cell);
}

// The caller takes ownership of the returned pointer. A pooled cell whose root was destroyed is
// dropped and a fresh copy made instead; null means there is no template or content.
GridCellHolder* GridView::TakeCell() {
  ScrollRect* s = Scroll();
  RectTransform* content = s ? s->content.Get() : nullptr;
  if (!pool_.empty()) {
    std::unique_ptr<GridCellHolder> cell = std::move(pool_.back());
    pool_.pop_back();
    if (Object* root = cell->root.Get()) {
      root->SetActive(true);
      return cell.release();
    }
  }
  const Object* tmpl = cellTemplate.Get();
  if (!tmpl || !content) {
    Log::Error("grid view '" + object().name() + "': no cell template or no content to hold the cells");
    return nullptr;
  }
  Object& copy = Instantiate(*tmpl, &content->transform());
  copy.SetActive(true);
  std::unique_ptr<GridCellHolder> cell = CreateCellHolder();
  cell->root.Reset(&copy);
  cell->CollectViews();
  ++created_;
  return cell.release();
}

void GridView::Place(GridCellHolder& cell, int index, int perLine) {
  Object* root = cell.root.Get();
  if (!root) return;
  RectTransform& rt = root->GetOrAddComponent<RectTransform>();
  const int line = index / perLine, slot = index % perLine;
  const Vec2 step = cellSize + spacing;
  const Vec2 pos = Vertical() ? Vec2(padding.x + static_cast<float>(slot) * step.x, -(padding.z + static_cast<float>(line) * step.y))
                              : Vec2(padding.x + static_cast<float>(line) * step.x, -(padding.z + static_cast<float>(slot) * step.y));
  if (rt.anchorMin() != Vec2(0.0f, 1.0f) || rt.anchorMax() != Vec2(0.0f, 1.0f)) rt.SetAnchors(Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f));
  if (rt.pivot() != Vec2(0.0f, 1.0f)) rt.SetPivot(Vec2(0.0f, 1.0f));
  if (rt.sizeDelta() != cellSize) rt.SetSizeDelta(cellSize);
  if (rt.anchoredPosition() != pos) rt.SetAnchoredPosition(pos);
}

void GridView::LayOut(bool refreshAll) {
  ScrollRect* s = Scroll();
  RectTransform* content = s ? s->content.Get() : nullptr;
  if (!content) return;
  const bool vertical = Vertical();
  const UiRect view = s->ViewBounds();
  const int perLine = PerLine(vertical ? view.width() : view.height());
  // Rounds up, so a partly filled line counts: 10 items at 3 per line need 4 lines.
  const int lines = (count_ + perLine - 1) / perLine;
  const float cellLength = vertical ? cellSize.y : cellSize.x;
  const float gap = vertical ? spacing.y : spacing.x;
  const float startPad = vertical ? padding.z : padding.x;
  const float endPad = vertical ? padding.w : padding.y;
  const float length = startPad + endPad + static_cast<float>(lines) * cellLength + static_cast<float>(std::max(0, lines - 1)) * gap;

  // The content: stretched across the view, growing from the top (or the left).
  const Vec2 aMin = vertical ? Vec2(0.0f, 1.0f) : Vec2(0.0f, 0.0f);
  const Vec2 aMax = vertical ? Vec2(1.0f, 1.0f) : Vec2(0.0f, 1.0f);
  if (content->anchorMin() != aMin || content->anchorMax() != aMax) content->SetAnchors(aMin, aMax);
  if (content->pivot() != Vec2(0.0f, 1.0f)) content->SetPivot(Vec2(0.0f, 1.0f));
  const Vec2 size = vertical ? Vec2(0.0f, length) : Vec2(length, 0.0f);
  if (content->sizeDelta() != size) content->SetSizeDelta(size);

  // Which lines the view shows.
  const UiRect bounds = s->ContentBounds();
  // How far the view's start lies past the content's start: 0 when unscrolled, negative when
  // pulled beyond the start.
  const float offset = vertical ? bounds.yMax() - view.yMax() : view.xMin() - bounds.xMin();
  const float viewLength = vertical ? view.height() : view.width();
  const float pitch = cellLength + gap;
  int first = 0, last = -1;
  if (lines > 0 && pitch > 0.0f) {
    first = std::clamp(static_cast<int>(std::floor((offset - startPad) / pitch)), 0, lines - 1);
    last = std::clamp(static_cast<int>(std::floor((offset + viewLength - startPad) / pitch)), 0, lines - 1);
  }
  const int begin = first * perLine;
  // With no lines, last = -1 makes the range empty and every cell goes to the pool.
  const int end = std::min(count_, (last + 1) * perLine);

  // Leaving cells are pooled before new ones are taken, so this same pass can reuse them.
  for (auto it = visible_.begin(); it != visible_.end();) {
    if (it->first < begin || it->first >= end) {
      if (Object* root = it->second->root.Get()) root->SetActive(false);
      it->second->itemIndex = -1;
      pool_.push_back(std::move(it->second));
      it = visible_.erase(it);
    } else {
      ++it;
    }
  }
  for (int index = begin; index < end; ++index) {
    auto it = visible_.find(index);
    const bool fresh = it == visible_.end();
    if (fresh) {
      GridCellHolder* cell = TakeCell();
      if (!cell) return;
      it = visible_.emplace(index, std::unique_ptr<GridCellHolder>(cell)).first;
      cell->itemIndex = index;
    }
    // Placed on each pass, so changed sizes or padding also move cells already shown.
    Place(*it->second, index, perLine);
    if (fresh || refreshAll) UpdateCell(*it->second);
  }
}

void GridView::ScrollTo(int index) {
  ScrollRect* s = Scroll();
  RectTransform* content = s ? s->content.Get() : nullptr;
  if (!content || count_ <= 0) return;
  const bool vertical = Vertical();
  const UiRect view = s->ViewBounds();
  const int perLine = PerLine(vertical ? view.width() : view.height());
  const int line = std::clamp(index, 0, count_ - 1) / perLine;
  const float pitch = vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x;
  const float offset = (vertical ? padding.z : padding.x) + static_cast<float>(line) * pitch;
  Vec2 p = content->anchoredPosition();
  // Scrolling on moves the content up (positive y) in a vertical grid, but left (negative x) in a
  // horizontal one.
  if (vertical) p.y = offset;
  else p.x = -offset;
  content->SetAnchoredPosition(p);
  s->StopMovement();
  // Lays out at once instead of waiting for LateUpdate, so VisibleCells already matches the new
  // position.
  LayOut(false);
}

void GridView::Reflect(TypeBuilder<GridView>& t) { ReflectGrid(t); }

}  // namespace engine::ui
