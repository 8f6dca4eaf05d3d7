// The recycling grid on a scroll view: only the visible cells exist, cells are reused for
// the items scrolling in, each told its item; the scroll view keeps its content in view.
#include <gtest/gtest.h>

#include <set>

#include "UiTestFixture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Text.h"

namespace engine::ui::test {
namespace {

// A holder that finds its views once, as a game grid does.
struct LabelledCell : GridCellHolder {
  Text* label = nullptr;
  Button* button = nullptr;
  static inline int collected = 0;
  void CollectViews() override {
    ++collected;
    label = root->FindDeep("Label")->GetComponent<Text>();
    button = root->GetComponent<Button>();
  }
};

struct CarGrid : GridView {
  std::vector<int> shown;  // items in the order cells were told them
  std::vector<int> clicked;
  const char* TypeName() const override { return "CarGrid"; }
  static void Reflect(TypeBuilder<CarGrid>& t) { ReflectGrid(t); }
  std::unique_ptr<GridCellHolder> CreateCellHolder() override {
    auto cell = std::make_unique<LabelledCell>();
    return cell;
  }
  void UpdateCell(GridCellHolder& cell) override {
    auto& c = static_cast<LabelledCell&>(cell);
    shown.push_back(c.itemIndex);
    c.label->text = std::to_string(c.itemIndex);
    c.button->onClick.RemoveAllListeners();
    c.button->onClick.AddListener([this, &c] { clicked.push_back(c.itemIndex); });
  }
};

class Grid : public UiTest {
 protected:
  // A 440 x 300 view (x 420..860, y 210..510); cells of 100 with gaps of 10, four a row.
  void SetUp() override {
    ComponentRegistry::Get().Register<CarGrid>("CarGrid");
    LabelledCell::collected = 0;
    Object& root = Place(std::string(R"({"name": "C", )") + kPixelCanvas + R"(, "children": [
      {"name": "Scroll", "components": [{"type": "RectTransform", "sizeDelta": [440, 300]}, {"type": "Image"},
        {"type": "RectMask"}, {"type": "ScrollRect", "content": {"ref": "Scroll/Content"}, "inertia": false},
        {"type": "CarGrid", "cellTemplate": {"ref": "Scroll/Cell"}, "cellSize": [100, 100], "spacing": [10, 10], "constraintCount": 4}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform"}]},
         {"name": "Cell", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
          "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]}]}]}]})");
    grid = root.FindPath("Scroll")->GetComponent<CarGrid>();
    scroll = root.FindPath("Scroll")->GetComponent<ScrollRect>();
    Frame();
  }
  std::vector<int> Visible() const {
    std::vector<int> out;
    for (GridCellHolder* c : grid->VisibleCells()) out.push_back(c->itemIndex);
    return out;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
  }
  void ExpectLabelsMatchItems() {
    for (GridCellHolder* c : grid->VisibleCells()) {
      EXPECT_EQ(static_cast<LabelledCell*>(c)->label->text, std::to_string(c->itemIndex));
      EXPECT_TRUE(c->root->activeSelf());
    }
  }

  CarGrid* grid = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(Grid, MakesOnlyTheVisibleCellsAndReusesThemWhileScrolling) {
  grid->SetItemCount(100);
  EXPECT_EQ(Visible(), Range(0, 12)) << "three rows of four show";
  EXPECT_EQ(grid->createdCellCount(), 12u);
  ExpectLabelsMatchItems();

  scroll->SetNormalizedPosition(Vec2(0.0f, 0.0f));  // the bottom
  Frame();
  EXPECT_EQ(Visible(), Range(88, 100));
  EXPECT_EQ(grid->createdCellCount(), 12u) << "the cells that scrolled out show the new items";
  EXPECT_EQ(LabelledCell::collected, 12) << "views are looked up once per cell";
  ExpectLabelsMatchItems();
  GridCellHolder* last = grid->CellForItem(99);
  ASSERT_NE(last, nullptr);
  const UiRect cell = last->root->GetComponent<RectTransform>()->WorldRect();
  EXPECT_NEAR(cell.xMin(), 420.0f + 3 * 110.0f, 1e-3f);
  EXPECT_NEAR(cell.yMin(), 210.0f, 1e-3f) << "the last row rests on the view's bottom edge";

  grid->shown.clear();
  grid->SetItemCount(5);  // fewer items: the content snaps back and every visible cell is told again
  Frame();
  EXPECT_EQ(Visible(), Range(0, 5));
  EXPECT_EQ(grid->createdCellCount(), 12u);
  ExpectLabelsMatchItems();
  EXPECT_EQ(std::set<int>(grid->shown.begin(), grid->shown.end()), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Grid, DraggingScrollsWithinTheContentAndCellsStillTakeClicks) {
  grid->SetItemCount(40);  // ten rows, 1090 units
  Tap(0, Vec2(470, 460));  // the first cell
  EXPECT_EQ(grid->clicked, std::vector<int>{0});

  script.Drag(1, In(Vec2(640, 300)), In(Vec2(640, 520)), 11);  // 220 units upwards
  Frame(14);
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 220.0f, 1e-3f);
  EXPECT_EQ(Visible(), Range(8, 20)) << "rows three to five";
  EXPECT_EQ(grid->clicked, std::vector<int>{0}) << "the drag clicked nothing";

  Tap(0, Vec2(470, 460));  // now the first cell of the third row, at the view's top
  EXPECT_EQ(grid->clicked, (std::vector<int>{0, 8}));

  script.Drag(1, In(Vec2(640, 450)), In(Vec2(640, 100)), 10);  // back past the start
  Frame(13);
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 0.0f, 1e-3f) << "the content stops at its top";
  EXPECT_EQ(Visible(), Range(0, 12));
  EXPECT_LE(grid->createdCellCount(), 16u);
}

}  // namespace
}  // namespace engine::ui::test
