// The phone: dragging, resizing, double taps, the saved pose, the pop-out, its apps.
#include "tests/game/taxi/TaxiFixture.h"

#include <cstdint>
#include <limits>

#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/core/EventTriggerListener.h"
#include "game/taxi/RewardManager.h"

namespace taxitest {
namespace {

constexpr float kUnitsPerPixel = 1080.0f / 720.0f;  // the panels' canvas at 1280 x 720

class PhoneTest : public TaxiTest {
 protected:
  void SetUp() override {
    TaxiTest::SetUp();
    engine::RealClock::SetSource([this] { return clock; });
    phone = &engine::panels::PanelManager::Get().Open<UIPhonePanel>();
    rig->RunSeconds(0.3);  // past the pop-in
  }
  void TearDown() override {
    engine::RealClock::SetSource(nullptr);
    TaxiTest::TearDown();
  }
  EventTriggerListener& listener() { return *phone->phoneBg->object().GetComponent<EventTriggerListener>(); }
  engine::ui::PointerEventData At(float x, float y) {
    engine::ui::PointerEventData e;
    e.position = {x, y};
    return e;
  }
  void Down(float x, float y) {
    auto e = At(x, y);
    listener().onDown(e);
  }
  void Drag(float x, float y) {
    auto e = At(x, y);
    listener().onDrag(e);
  }
  void Up(float x, float y) {
    auto e = At(x, y);
    listener().onUp(e);
  }
  // The pixel x of a press at `share` of the phone's scaled half-width right of its centre.
  float EdgeX(float share) {
    const float half = phone->phoneBg->rectTransform().size().x * 0.5f * phone->PhoneScale();
    return 640.0f + (phone->PhonePosition().x + half * share) / kUnitsPerPixel;
  }
  PhoneUIData& record() { return DataManager::Instance().data->phoneUIData; }

  double clock = 100.0;
  UIPhonePanel* phone = nullptr;
};

TEST_F(PhoneTest, ADragInTheMiddleMovesThePhoneAndTheReleaseKeepsThePose) {
  phone->SetPose({0, 0}, 1.0f);
  Down(640, 360);
  EXPECT_TRUE(phone->isMoveMode);
  Drag(700, 330);  // 60 px right, 30 px down
  const float t = std::min(1.0f, app().time().deltaTime * 40.0f);
  EXPECT_NEAR(phone->PhonePosition().x, 60 * kUnitsPerPixel * t, 1e-3f);
  EXPECT_NEAR(phone->PhonePosition().y, -30 * kUnitsPerPixel * t, 1e-3f);
  EXPECT_EQ(record().position, engine::Vec2(0.0f));  // the record changes only on release
  Up(700, 330);
  EXPECT_EQ(record().position, phone->PhonePosition());
  EXPECT_FLOAT_EQ(record().scale, 1.0f);
}

TEST_F(PhoneTest, ADragNearAnEdgeResizesWithinItsLimits) {
  struct Case {
    const char* what;
    float share;   // where the press lands, of the half-width (negative: left of the centre)
    float dragPx;  // horizontal drag in pixels
    bool moves;
    float scale;   // expected afterwards, from 1
  };
  const float w = 220.0f;
  const Case cases[] = {
      {"exactly at 75 % moves", 0.75f, 20, true, 1.0f},
      {"right edge outwards grows", 0.9f, 20, false, (20 * kUnitsPerPixel + w) / w},
      {"left edge outwards grows", -0.9f, -20, false, (20 * kUnitsPerPixel + w) / w},
      {"right edge inwards shrinks", 0.9f, -40, false, (-40 * kUnitsPerPixel + w) / w},
      {"never below 0.4", 0.9f, -120, false, 0.4f},
      {"never above 2.6", -0.9f, -400, false, 2.6f},
  };
  for (const Case& c : cases) {
    phone->SetPose({0, 0}, 1.0f);
    clock += 1.0;  // far from the last press
    const float x = EdgeX(c.share);
    Down(x, 360);
    EXPECT_EQ(phone->isMoveMode, c.moves) << c.what;
    Drag(x + c.dragPx, 360);
    EXPECT_NEAR(phone->PhoneScale(), c.scale, 1e-4f) << c.what;
    Up(x + c.dragPx, 360);
  }
}

TEST_F(PhoneTest, TwoPressesWithinAFifthOfASecondCentreThePhoneAndTheNextRestoresTheLastDrag) {
  phone->SetPose({0, 0}, 1.0f);
  Down(640, 360);
  Drag(690, 360);  // off centre
  Up(690, 360);
  const engine::Vec2 dragged = phone->PhonePosition();
  ASSERT_GT(glm::length(dragged), 1.0f);

  clock += 0.19;  // a double tap: centred at the large size
  Down(700, 360);
  EXPECT_EQ(phone->PhonePosition(), engine::Vec2(0.0f));
  EXPECT_FLOAT_EQ(phone->PhoneScale(), UIPhonePanel::kCentredScale);
  EXPECT_EQ(record().position, dragged);  // reaches the record with the release
  Up(700, 360);
  EXPECT_EQ(record().position, engine::Vec2(0.0f));

  clock += 0.005;  // still within 0.2 s of the first press: a double tap again, restoring the drag
  Down(700, 360);
  EXPECT_EQ(phone->PhonePosition(), dragged);
  EXPECT_FLOAT_EQ(phone->PhoneScale(), 1.0f);
  Up(700, 360);

  clock += 0.2;  // 0.2 s after the first press: a press of its own
  Down(700, 360);
  EXPECT_EQ(phone->PhonePosition(), dragged);
  EXPECT_FLOAT_EQ(phone->firstDownTime, static_cast<float>(clock));
}

TEST_F(PhoneTest, TheSavedPoseIsShownAtEveryShowingAndAlwaysOnTheScreen) {
  record() = PhoneUIData{{-90.0f, 40.0f}, 1.2f};
  engine::panels::PanelManager::Get().Hide(*phone);
  engine::panels::PanelManager::Get().Open<UIPhonePanel>();
  EXPECT_EQ(phone->PhonePosition(), engine::Vec2(-90.0f, 40.0f));
  EXPECT_FLOAT_EQ(phone->PhoneScale(), 1.2f);

  // A pose off the screen (a record from a larger screen, or a drag too far) is brought back.
  record() = PhoneUIData{{5000.0f, -5000.0f}, 1.0f};
  phone->RefreshPanel();
  rig->RunSeconds(0.3);  // the pop-in of the showing above
  const engine::ui::UiRect r = phone->phoneBg->rectTransform().WorldRect();
  EXPECT_NEAR(r.xMax(), 1280.0f, 0.5f);
  EXPECT_NEAR(r.yMin(), 0.0f, 0.5f);
  Down(640 + r.center().x - 640, r.center().y);
  Drag(1280 + 400, -200);
  const engine::ui::UiRect moved = phone->phoneBg->rectTransform().WorldRect();
  EXPECT_LE(moved.xMax(), 1280.5f);
  EXPECT_GE(moved.yMin(), -0.5f);
}

TEST_F(PhoneTest, OpeningThePhoneWhileItPopsOutKeepsItShown) {
  phone->OnCloseClick();
  EXPECT_TRUE(phone->isAnim);
  rig->RunFrames(3);
  engine::panels::PanelManager::Get().Open<UIPhonePanel>();
  rig->RunSeconds(0.5);
  EXPECT_TRUE(phone->isShown());
  EXPECT_FALSE(phone->isAnim);
  EXPECT_FLOAT_EQ(phone->transform().localScale().x, 1.0f);

  // Left alone, the pop-out hides it and a later opening pops it in again.
  phone->OnCloseClick();
  rig->RunSeconds(0.4);
  EXPECT_FALSE(phone->isShown());
  EXPECT_FALSE(phone->isAnim);
  engine::panels::PanelManager::Get().Open<UIPhonePanel>();
  EXPECT_TRUE(phone->isAnim);
  rig->RunSeconds(0.4);
  EXPECT_FALSE(phone->isAnim);
}

TEST_F(PhoneTest, AppsBindTheirButtonsOnceAndOneAppShowsAtATime) {
  OrderEvents events;
  for (int i = 0; i < 3; ++i) phone->TaxiBtn->Click();
  PhoneTaxiPanel& taxi = *phone->TaxiPanel;
  EXPECT_EQ(taxi.currentPage(), taxi.HomePanel.Get());
  taxi.StartSearchOrderBtn->Click();
  EXPECT_FALSE(taxi.StartSearchOrderBtn->enabled());  // no second search while one runs
  EXPECT_EQ(taxi.currentPage(), taxi.SearchOrderPanel.Get());
  rig->RunFrames(3);
  EXPECT_EQ(events.Stages(), std::vector<std::string>{"Offered"});
  EXPECT_EQ(taxi.currentPage(), taxi.ConfirmOrderPanel.Get());
  EXPECT_EQ(taxi.DistanceTxt->text, UtilsTool::ConvertMetersToKmeters(system().GetPassengerDistance()));
  taxi.CancelOrderBtn->Click();
  EXPECT_EQ(taxi.currentPage(), taxi.HomePanel.Get());

  DataManager::Instance().data->Gold = 37;
  phone->WalletBtn->Click();
  EXPECT_FALSE(taxi.object().activeSelf());
  PhoneWalletPanel& wallet = *phone->WalletPanel;
  EXPECT_TRUE(wallet.object().activeInHierarchy());
  EXPECT_EQ(wallet.GlodShowTxt->text, "37");
  phone->HomeBtn->Click();
  EXPECT_FALSE(wallet.object().activeSelf());
  EXPECT_FALSE(taxi.object().activeSelf());
}

// Every app icon the home screen shows opens an app; an icon that would do nothing is not shown.
TEST_F(PhoneTest, EveryAppIconOnTheHomeScreenOpensAnApp) {
  engine::Object& home = phone->TaxiBtn->transform().parent()->object();
  engine::Object& apps = phone->btnChildPanels->object();
  std::vector<engine::ui::Button*> icons;
  home.GetComponentsInChildren(icons);  // the shown ones only
  ASSERT_GE(icons.size(), 2u);
  for (engine::ui::Button* icon : icons) {
    SCOPED_TRACE(icon->name());
    icon->Click();
    int open = 0;
    for (const auto& app : apps.children()) open += app->activeSelf() ? 1 : 0;
    EXPECT_EQ(open, 1) << "one app opened";
    phone->HomeBtn->Click();
  }
  EXPECT_FALSE(phone->MyCarBtn->object().activeInHierarchy()) << "no app stands behind it";
}

TEST_F(PhoneTest, GoldIsTakenOnlyWhenThereIsEnough) {
  ::Data& data = *DataManager::Instance().data;
  data.Gold = 25;
  RewardManager& rewards = RewardManager::Instance();
  EXPECT_TRUE(rewards.ReduceCurrency(cfg::Currency(cfg::CurrencyType::Gold, 25)));
  EXPECT_EQ(data.Gold, 0);
  EXPECT_FALSE(rewards.ReduceCurrency(cfg::Currency(cfg::CurrencyType::Gold, 1)));
  EXPECT_EQ(data.Gold, 0);
  rewards.AddCurrency(cfg::Currency(cfg::CurrencyType::Gold, 10));
  EXPECT_EQ(data.Gold, 10);
  // A reward past the largest amount the record holds stops there.
  data.Gold = std::numeric_limits<std::int32_t>::max() - 5;
  rewards.AddCurrency(cfg::Currency(cfg::CurrencyType::Gold, 10));
  EXPECT_EQ(data.Gold, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace taxitest
