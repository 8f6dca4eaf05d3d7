// The garage over the real car and the ad network stand-in: staging, tabs, turning, painting,
// the car grid, swaps and unlocks by rewarded video.
#include <algorithm>

#include "GarageFixture.h"
#include "engine/store/SaveStore.h"
#include "game/ads/UIRewardADPanel.h"
#include "game/assets/SpriteTool.h"
#include "game/garage/CarChangeAppearanceManager.h"
#include "game/garage/CarModelSelectItem.h"
#include "game/garage/ColorHSV.h"
#include "game/garage/ChangeCarAppearanceChildPanelColor.h"
#include "game/garage/ChangeCarAppearanceChildPanelModel.h"
#include "game/garage/MyGridItemViewsHolder.h"
#include "game/garage/SelectChangeItemColor.h"
#include "game/garage/SelectChangeItemModel.h"

namespace {
// The record as stored (the defaults while nothing has been saved).
Data Stored() {
  // Reads the store again at each call and not the record in memory, which carData() gives.
  // Comparing the two tells a change that was saved from one that was only made.
  return engine::SaveStore::HasKey(DataManager::dataKey) ? DataFromJson(engine::SaveStore::Load(DataManager::dataKey)) : Data{};
}
// Alpha is fixed at 255, so comparing a painted colour with one of these also requires the paint
// to be opaque. Arguments must lie in 0 to 255, as the casts wrap other values.
cfg::Color32Cfg C(int r, int g, int b) {
  return cfg::Color32Cfg(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255);
}
engine::ui::PointerEventData At(float x, float y) {
  engine::ui::PointerEventData e;
  e.position = {x, y};
  return e;
}
}  // namespace

// Lookups for tests that work on the open garage. The panel is fetched from the manager each time:
// it is null before the first opening and after CloseAll, while CloseBtn only hides it, so helpers
// that go through garage() need a garage opened earlier in the test.
class GarageScreen : public GarageTest {
 protected:
  UIChangeCarAppearancePanel* garage() { return engine::panels::PanelManager::Get().Get<UIChangeCarAppearancePanel>(); }
  SelectChangeItemBase& Tab(ChangeAppearanceChildPanelType type) {
    std::vector<SelectChangeItemBase*> tabs;
    garage()->object().GetComponentsInChildren<SelectChangeItemBase>(tabs, true);
    for (auto* t : tabs)
      if (t->ChangeAppearanceChildPanelType == type) return *t;
    // Thrown because the function returns a reference and has nothing to give for a missing tab;
    // gtest reports the exception as a failure of the test.
    throw std::runtime_error("no tab");
  }
  engine::Object& Page(ChangeAppearanceChildPanelType type) { return garage()->ChangeAppearanceChildPanels.at(type)->object(); }
  ChangeCarAppearanceChildPanelModel& ModelPage() {
    return *garage()->GetChildPanel<ChangeCarAppearanceChildPanelModel>(ChangeAppearanceChildPanelType::Model);
  }
  // The visible cells by car id.
  std::map<int, CarModelSelectItem*> Cells() {
    // A snapshot: the grid may reuse a cell for another row, so fetch the map again after a swap
    // or an unlock and do not rely on the old keys. Holders of another type, or with no item or no
    // car yet, are left out, which makes the map empty until the grid has filled.
    std::map<int, CarModelSelectItem*> cells;
    for (auto* holder : garage()->changeModelScrollView->VisibleCells())
      if (auto* h = dynamic_cast<MyGridItemViewsHolder*>(holder); h && h->carModelSelectItem && h->carModelSelectItem->carItem)
        cells[h->carModelSelectItem->carItem->Id] = h->carModelSelectItem.Get();
    return cells;
  }
  // An unset handle counts as not active. Only the image's own flag is read, so the result holds
  // even when a parent, such as a closed panel, is hidden.
  bool Active(const engine::Handle<engine::ui::Image>& image) { return image && image->object().activeSelf(); }
};

TEST_F(GarageScreen, OpeningStagesTheCarShowsTheModelTabAndBlocksTouchesForTheFade) {
  auto& panel = OpenGarage();
  const auto* area = ChangeApprenceArea::Instance.Get();
  EXPECT_NEAR(glm::distance(model().transform().position(), area->carApprancecPos->transform().position()), 0.0f, 1e-4f);
  EXPECT_EQ(GameCamera::Instance().currentPlayerCameraType, PlayerCameraType::CarShape);
  EXPECT_NEAR(glm::distance(GameCamera::Instance().playerCamera_First->transform().position(), area->cameraPos->transform().position()), 0.0f, 1e-4f);
  EXPECT_TRUE(Page(ChangeAppearanceChildPanelType::Model).activeSelf());
  EXPECT_FALSE(Page(ChangeAppearanceChildPanelType::Color).activeSelf());
  EXPECT_TRUE(Active(Tab(ChangeAppearanceChildPanelType::Model).SelectImg));
  EXPECT_FALSE(Active(Tab(ChangeAppearanceChildPanelType::Color).SelectImg));
  EXPECT_EQ(panel.SelectColorPanel->currentSelectColor, model().GetCarColor()) << "the picker shows the car's colour";
  EXPECT_TRUE(panel.maskClick->object().activeSelf());
  // Two frames into a one-second fade the alpha has barely left 0, so the limit of 0.2 leaves
  // ample room.
  EXPECT_LT(panel.bgCanvasGroup->alpha, 0.2f);
  rig->RunSeconds(0.5);
  EXPECT_TRUE(panel.maskClick->object().activeSelf()) << "touches wait for the whole second";
  // About 1.1 s have passed since the opening after this, just beyond the full second of the fade.
  rig->RunSeconds(0.6);
  EXPECT_FALSE(panel.maskClick->object().activeSelf());
  EXPECT_FLOAT_EQ(panel.bgCanvasGroup->alpha, 1.0f);
}

// The panel reference stays in use after CloseBtn because closing hides the panel and reopening
// shows the same one. Counted from the first opening, the second comes at about 0.7 s. The first
// check falls at about 1.3 s, past the end of the first fade but only 0.6 s into the second, so a
// leftover first fade would already have lifted the mask.
TEST_F(GarageScreen, ReopeningDuringTheFadeStartsItOverAndTheOldFadeUnblocksNothing) {
  auto& panel = OpenGarage();
  rig->RunSeconds(0.6);
  panel.CloseBtn->Click();
  Frames(2);
  OpenGarage();
  EXPECT_LT(panel.bgCanvasGroup->alpha, 0.2f) << "the alpha starts again from 0";
  rig->RunSeconds(0.6);
  EXPECT_TRUE(panel.maskClick->object().activeSelf()) << "the first fade would have ended by now";
  rig->RunSeconds(0.5);
  EXPECT_FALSE(panel.maskClick->object().activeSelf());
  EXPECT_FLOAT_EQ(panel.bgCanvasGroup->alpha, 1.0f);
}

TEST_F(GarageScreen, TheChosenTabSurvivesClosingAndClickingItAgainChangesNothing) {
  OpenGarageSettled();
  Tab(ChangeAppearanceChildPanelType::Color).clickBtn->Click();
  EXPECT_TRUE(Page(ChangeAppearanceChildPanelType::Color).activeSelf());
  EXPECT_FALSE(Page(ChangeAppearanceChildPanelType::Model).activeSelf());
  EXPECT_FALSE(Active(Tab(ChangeAppearanceChildPanelType::Model).SelectImg));
  // The second click on the selected tab guards against a toggle: the mark and the page must both
  // stay on.
  Tab(ChangeAppearanceChildPanelType::Color).clickBtn->Click();
  EXPECT_TRUE(Active(Tab(ChangeAppearanceChildPanelType::Color).SelectImg));
  EXPECT_TRUE(Page(ChangeAppearanceChildPanelType::Color).activeSelf());
  garage()->CloseBtn->Click();
  Frames(2);
  OpenGarageSettled();
  EXPECT_TRUE(Page(ChangeAppearanceChildPanelType::Color).activeSelf());
  EXPECT_TRUE(Active(Tab(ChangeAppearanceChildPanelType::Color).SelectImg));
}

TEST_F(GarageScreen, DraggingSidewaysTurnsTheCarAboutItsOwnUpAxis) {
  auto& panel = OpenGarageSettled();
  struct Case {
    const char* what;
    engine::Vec2 from, to;
    float yawDegrees;  // positive: clockwise seen from above
  };
  // The expected turn is pixels * 20 / 60: 30 px give 10 degrees and 15 px give 5, with the sign
  // opposite to the drag. The vertical case shows that only the sideways part counts.
  const Case cases[] = {{"30 px to the right in one 1/60 s frame: 10 degrees about -up", {600, 300}, {630, 300}, -10.0f},
                        {"to the left: about +up", {600, 300}, {585, 300}, 5.0f},
                        {"straight up: no turn", {600, 300}, {600, 380}, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Quat before = model().transform().rotation();
    auto down = At(c.from.x, c.from.y), drag = At(c.to.x, c.to.y);
    // The press sets the point the drag is measured from. The handlers are called directly with no
    // frame between them, so the whole distance counts as the movement of one frame.
    panel.OnDownCar(down);
    panel.OnDragCar(drag);
    // Taking out the rotation from before leaves only this case's turn, in the car's own axes. The
    // cases can therefore follow one another without resetting the car.
    const engine::Quat turn = glm::inverse(before) * model().transform().rotation();
    // Euler angles may come back in 0 to 360, so a turn of -10 degrees can read as 350.
    // Subtracting 360 from values above 180 restores the sign.
    EXPECT_NEAR(engine::QuatToEuler(turn).y > 180.0f ? engine::QuatToEuler(turn).y - 360.0f : engine::QuatToEuler(turn).y,
                c.yawDegrees, 0.01f);
    EXPECT_NEAR(glm::dot(model().transform().up(), engine::kUp), 1.0f, 1e-5f) << "the car stays upright";
  }
}

TEST_F(GarageScreen, APickedColourPaintsAtOnceAndIsUndoneOnCloseUnlessSaved) {
  auto& panel = OpenGarageSettled();
  Tab(ChangeAppearanceChildPanelType::Color).clickBtn->Click();
  const cfg::Color32Cfg original = model().GetCarColor();
  // Reads the paint on the material, which follows the preview, and looks the model up at each
  // call.
  auto body = [&] { return ColorHSV::ToBytes(model().carBodyMaterial.front()->color); };
  auto& picker = *panel.SelectColorPanel;

  picker.InitPanelColor(C(30, 160, 60));
  EXPECT_EQ(body(), C(30, 160, 60)) << "painted while picking";
  EXPECT_EQ(Stored().carData.carItemBodyColorDict.count(model().currentCarItem->Id), 0u) << "nothing saved yet";
  panel.CloseBtn->Click();
  Frames(2);
  EXPECT_EQ(body(), original) << "closing undoes the preview";

  OpenGarageSettled();
  picker.InitPanelColor(C(200, 40, 40));
  panel.ChangeColorBtn->Click();
  // A second pick after the save separates two outcomes: closing must return to the saved 200, 40,
  // 40, neither keeping this preview nor going back to the colour the car had at first.
  picker.InitPanelColor(C(10, 10, 200));
  panel.CloseBtn->Click();
  Frames(2);
  EXPECT_EQ(body(), C(200, 40, 40)) << "back to the saved colour";
  EXPECT_EQ(Stored().carData.carItemBodyColorDict.at(model().currentCarItem->Id), C(200, 40, 40));
}

TEST_F(GarageScreen, ClosingHandsTheCarBackToTheHomeDisplay) {
  OpenGarageSettled();
  // Drops whatever was recorded up to here, so the comparison below demands exactly one event from
  // the close, with isAnim true.
  animEvents.clear();
  garage()->CloseBtn->Click();
  Frames(2);
  EXPECT_EQ(animEvents, std::vector<bool>{true});
  EXPECT_EQ(GameCamera::Instance().currentPlayerCameraType, PlayerCameraType::None);
  EXPECT_FALSE(garage()->isShown());
}

TEST_F(GarageScreen, TheGridFillsHalfASecondAfterOpeningWithEveryCarLockedButTheFirst) {
  auto& panel = OpenGarage();
  EXPECT_EQ(panel.changeModelScrollView->itemCount(), 0);
  // With the two frames of the opening this makes about 0.58 s, just past the half second after
  // which the grid fills.
  rig->RunSeconds(0.55);
  const auto& rows = CarManager::Instance().GetLB_CarItem().DataList();
  // Fatal on purpose: the loop below indexes the grid's data by row and would read past its end if
  // the grid were shorter.
  ASSERT_EQ(panel.changeModelScrollView->itemCount(), static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(panel.changeModelScrollView->Data()[i]->Id, rows[i]->Id);
  auto cells = Cells();
  // Cells() sees only visible cells, so this also requires all the rows to fit in the view without
  // scrolling.
  ASSERT_EQ(cells.size(), rows.size());
  for (auto& [id, cell] : cells) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Active(cell->lockImg), id != 1001);
    EXPECT_EQ(Active(cell->selectImg), id == 1001);
    EXPECT_EQ(cell->desTxt->text, LocalizationMgr::Instance().GetLanguage(cell->carItem->CarName));
    // The thumbnail when the build could draw one, else the name on a plain tile.
    const bool thumbnail = SpriteTool::GetCarModelImgSprite(cell->carItem->CarModelImgName) != nullptr;
    EXPECT_EQ(cell->carModelImg->spriteName, thumbnail ? cell->carItem->CarModelImgName : "");
    EXPECT_EQ(cell->tileTxt->object().activeSelf(), !thumbnail);
  }
}

TEST_F(GarageScreen, ClosingTheGarageBeforeTheGridFillsStopsTheFill) {
  OpenGarage();
  engine::panels::PanelManager::Get().CloseAll();
  // Runs past the moment the fill was due. CloseAll has removed the panel by then, so a fill still
  // pending would work on a panel that is gone.
  rig->RunSeconds(0.7);
  EXPECT_EQ(garage(), nullptr);
}

TEST_F(GarageScreen, ClickingAnUnlockedCarSwapsItAndThePickerTakesItsColour) {
  // Set before the garage opens, so that the grid fills with 1003 already unlocked and the click
  // swaps the car without asking for a video.
  carData().UnlockCarId = {1001, 1003};
  auto& panel = OpenGarageSettled();
  // The display spot is turned by 30 degrees. With the car at 75, the check after the swap can
  // tell a turn carried over from the old car from one taken from the spot.
  model().transform().SetRotation(engine::EulerToQuat({0.0f, 75.0f, 0.0f}));
  const engine::Vec3 where = model().transform().position();
  auto cells = Cells();
  cells.at(1003)->carModelBtn->Click();
  // Checked before any frame runs: the mark moves with the click itself and does not wait for the
  // swap.
  EXPECT_TRUE(Active(cells.at(1003)->selectImg));
  EXPECT_FALSE(Active(cells.at(1001)->selectImg));
  FinishSwap();
  EXPECT_EQ(model().currentCarItem->Id, 1003);
  EXPECT_NEAR(glm::distance(model().transform().position(), where), 0.0f, 1e-4f) << "on the display spot";
  EXPECT_NEAR(engine::QuatToEuler(model().transform().rotation()).y, 75.0f, 0.01f) << "with the same turn";
  EXPECT_EQ(carData().currentCarItemId, 1003);
  EXPECT_EQ(panel.SelectColorPanel->currentSelectColor, model().GetCarColor());
  // Closing checks the new car's colour against its own: nothing to undo.
  const cfg::Color32Cfg own = model().GetCarColor();
  panel.CloseBtn->Click();
  Frames(2);
  EXPECT_EQ(ColorHSV::ToBytes(model().carBodyMaterial.front()->color), own);
}

TEST_F(GarageScreen, ClicksInARowEndOnTheLastCarWithOneMarkAndItsOwnColour) {
  carData().UnlockCarId = {1001, 1003, 1004};
  auto& panel = OpenGarageSettled();
  auto cells = Cells();
  cells.at(1003)->carModelBtn->Click();
  // No frame runs between the two clicks, so this one arrives before the swap to 1003 can have
  // finished. The later choice has to win in the model, the record, the mark and the picker.
  cells.at(1004)->carModelBtn->Click();
  FinishSwap();
  EXPECT_EQ(model().currentCarItem->Id, 1004) << "the last car chosen is the one in use";
  EXPECT_EQ(Stored().carData.currentCarItemId, 1004);
  cells = Cells();
  for (auto& [id, cell] : cells) EXPECT_EQ(Active(cell->selectImg), id == 1004) << id;
  EXPECT_EQ(panel.SelectColorPanel->currentSelectColor, model().GetCarColor());
  // The save on the Color page goes to the car in use.
  Tab(ChangeAppearanceChildPanelType::Color).clickBtn->Click();
  panel.SelectColorPanel->InitPanelColor(C(240, 120, 10));
  panel.ChangeColorBtn->Click();
  EXPECT_EQ(Stored().carData.carItemBodyColorDict.at(1004), C(240, 120, 10));
  EXPECT_NE(Stored().carData.carItemBodyColorDict.at(1003), C(240, 120, 10));
}

class GarageUnlock : public GarageScreen {
 protected:
  // The ads are started before the garage opens, and each test begins with the fade over and the
  // grid filled, so Cells() can be used at once.
  void SetUp() override {
    GarageScreen::SetUp();
    InitAds();
    OpenGarageSettled();
  }
  // Null while no prompt is open, so it serves both to reach the prompt's buttons and to check
  // that it has closed.
  UIRewardADPanel* Prompt() { return engine::panels::PanelManager::Get().Get<UIRewardADPanel>(); }
};

TEST_F(GarageUnlock, AWatchedVideoUnlocksSelectsAndSwapsToTheLockedCar) {
  auto cells = Cells();
  cells.at(1004)->carModelBtn->Click();
  ASSERT_NE(Prompt(), nullptr);
  EXPECT_EQ(Prompt()->TipTxt->text, LocalizationMgr::Instance().GetLanguage("lockCarSelectTip"));
  Prompt()->ShowRewardAdBtn->Click();
  WatchVideo();
  FinishSwap();
  EXPECT_EQ(Prompt(), nullptr) << "the prompt closes after the reward";
  // The whole list is compared: the new id goes behind the one already there, and nothing else is
  // added.
  EXPECT_EQ(Stored().carData.UnlockCarId, (std::vector<std::int32_t>{1001, 1004}));
  EXPECT_EQ(model().currentCarItem->Id, 1004);
  cells = Cells();
  EXPECT_FALSE(Active(cells.at(1004)->lockImg));
  EXPECT_TRUE(Active(cells.at(1004)->selectImg));
  EXPECT_FALSE(Active(cells.at(1001)->selectImg));
}

TEST_F(GarageUnlock, AVideoClosedEarlyChangesNothing) {
  Cells().at(1003)->carModelBtn->Click();
  Prompt()->ShowRewardAdBtn->Click();
  // Ends the video before its reward is earned. Settle then lets the outcome reach the game, and
  // the prompt must still be open for another try.
  network().CloseShownAd();
  Settle();
  ASSERT_NE(Prompt(), nullptr);
  Prompt()->closeBtn->Click();
  Frames(2);
  EXPECT_EQ(carData().UnlockCarId, std::vector<std::int32_t>{1001});
  EXPECT_EQ(Stored().carData.UnlockCarId, std::vector<std::int32_t>{1001});
  EXPECT_EQ(model().currentCarItem->Id, 1001);
  EXPECT_TRUE(Active(Cells().at(1003)->lockImg));
}

TEST_F(GarageUnlock, NoVideoReadySaysSoAndKeepsThePrompt) {
  // SetUp has already started the ads with videos available. The network and the architecture
  // holding the ad model are reset, and the setting is overridden before InitAds, so that the new
  // start finds no video to load.
  network().ResetForTests();
  engine::Settings::Override("ads.fill", "never");
  GameArchitecture::ResetForTests();
  InitAds();
  Cells().at(1003)->carModelBtn->Click();
  Prompt()->ShowRewardAdBtn->Click();
  Settle();
  ASSERT_NE(Prompt(), nullptr);
  UITip* tip = UITip::instance.Get();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->showContent->text, "广告还没有准备好");
  EXPECT_EQ(carData().UnlockCarId, std::vector<std::int32_t>{1001});
}

// Calls the manager directly, because a click on an unlocked car swaps it and opens no prompt. The
// second call must leave the saved list as it is.
TEST_F(GarageUnlock, AnUnlockNeverListsACarTwice) {
  // Two prompts for the same car, both rewarded (the second one from a stale cell).
  CarChangeAppearanceManager::Instance().UnlockCar(1003);
  CarChangeAppearanceManager::Instance().UnlockCar(1003);
  EXPECT_EQ(Stored().carData.UnlockCarId, (std::vector<std::int32_t>{1001, 1003}));
}

// The car to unlock has to be fixed at the click. If the reward read the cell's car when the video
// ends, it would unlock 1003 here, since InitItem has given the cell that row in the meantime.
TEST_F(GarageUnlock, TheRewardUnlocksTheCarClickedEvenWhenItsCellShowsAnotherCarByThen) {
  auto cells = Cells();
  CarModelSelectItem* cell = cells.at(1004);
  cell->carModelBtn->Click();
  Prompt()->ShowRewardAdBtn->Click();
  // The grid reuses the cell for another row while the video plays.
  cell->InitItem(CarManager::Instance().GetLB_CarItem().GetOrDefault(1003));
  WatchVideo();
  FinishSwap();
  EXPECT_EQ(Stored().carData.UnlockCarId, (std::vector<std::int32_t>{1001, 1004}));
  EXPECT_EQ(model().currentCarItem->Id, 1004);
  // Fetched again because the pointer held under 1004 was given another row above; the new map
  // goes by the car each cell shows now.
  cells = Cells();
  EXPECT_FALSE(Active(cells.at(1004)->lockImg));
  EXPECT_TRUE(Active(cells.at(1004)->selectImg));
  EXPECT_TRUE(Active(cells.at(1003)->lockImg)) << "1003 stays locked";
}
