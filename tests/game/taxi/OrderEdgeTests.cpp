// The ways an order can end early, overlap with a search, meet the wrong bodies in its triggers
// or fail to load.
#include "tests/game/taxi/TaxiFixture.h"

#include "engine/physicsscene/BoxCollider.h"
#include "engine/physicsscene/Rigidbody.h"
#include "game/assets/config/LB_NavigationPassenger.h"

namespace taxitest {
namespace {

// Plays taxi orders on a physics rig, breaks into them at a chosen stage and checks what is left
// behind. RunTo works as a ladder: it passes through the stages in ride order and returns at the
// requested one, so a test starts from a state the game reached itself. The tests then cancel,
// search again, drop crates or type codes, and read the result from the order system, the phone,
// the seats and the lent markers. Checks that follow a cancel or a confirm first run some frames,
// because destruction takes effect later. The two derived fixtures swap the data folder, so the
// same system runs with an empty table or without a model.
class OrderEdgeTest : public TaxiTest {
 protected:
  // Runs an order from the launch up to `stage` (pick-up point 0, destination point 5).
  void RunTo(OrderStage stage) {
    Offer(0, 5);
    // An offer alone leaves the system's stage at Idle, so there is nothing to wait for here.
    if (stage == OrderStage::Offered) return;
    // The ASSERT macros leave a function with a plain return, so this helper has to stay void.
    ASSERT_TRUE(Await(system().StartOneTask()));
    if (stage == OrderStage::ToPickup) return;
    ApproachKerb(Point(0), 2.0f, 0.5f);
    BrakeToStop();
    // The car arrives at 0.5 m/s, already below the 1 m/s at which boarding starts, so boarding
    // can begin while BrakeToStop still runs. The comparison accepts that and relies on OrderStage
    // being declared in ride order.
    ASSERT_TRUE(rig->RunUntil([this] { return system().stage() >= OrderStage::Boarding; }, 3.0));
    if (stage == OrderStage::Boarding) return;
    ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::AwaitCode; }, 3.0));
    if (stage == OrderStage::AwaitCode) return;
    rig->Brake(false);
    TypeCode(system().currentPassenger->carPassWord);
    rig->RunFrames(3);
    ASSERT_EQ(system().stage(), OrderStage::ToDestination);
    if (stage == OrderStage::ToDestination) return;
    ApproachKerb(Point(5), 3.0f, 1.5f);
    BrakeToStop();
    ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::DropOff; }, 3.0));
  }
  // Needs an open phone, as Phone() is null otherwise. The text passes the field's own filter, so
  // what gets confirmed can be shorter than `code`.
  void TypeCode(const std::string& code) {
    PhoneTaxiPanel& taxi = *Phone()->TaxiPanel;
    taxi.passwordInput->SetText(code);
    taxi.ConfirmPasswardBtn->Click();
  }
  bool AnyBodyInASeat() {
    // A seat counts as taken when its object has any child, because boarding parents the body to
    // the seat.
    for (const auto& seat : rig->model().passengerSitPos)
      if (seat && !seat->children().empty()) return true;
    return false;
  }
  // Drives off with full throttle for a second: whether the car got going.
  bool Drivable() {
    rig->Brake(false);
    rig->Throttle(1.0f);
    rig->RunSeconds(1.5);
    // Read before the braking below, which would wipe out the answer. A held car stays under 0.3
    // m/s at full throttle, so 1 m/s tells the two cases apart. The car is then left standing with
    // both pedals released.
    const bool moved = rig->Speed() > 1.0f;
    rig->Throttle(0.0f);
    BrakeToStop();
    rig->Brake(false);
    return moved;
  }
  // A loose crate (not the player's car) dropped to rest at a point's kerb lane.
  engine::Object& Crate(engine::Object& point) {
    engine::Object& crate = app().CreateObject("Crate");
    // The position is in the point's own frame, with z running ahead of it into the street. A 1 m
    // cube centred at 0.6 m has its underside 0.1 m up, so it only drops a little.
    crate.transform().SetPosition(point.transform().TransformPoint({0.0f, 0.6f, kKerbLane}));
    crate.AddComponent<engine::Rigidbody>().mass = 20.0f;
    crate.AddComponent<engine::BoxCollider>().size = engine::Vec3(1.0f);
    return crate;
  }
};

TEST_F(OrderEdgeTest, CancellingAfterBoardingFreesTheCarAndEmptiesTheSeatWithoutChangingThePage) {
  RunTo(OrderStage::AwaitCode);
  ASSERT_TRUE(AnyBodyInASeat());
  PhoneTaxiPanel& taxi = *Phone()->TaxiPanel;
  taxi.OnCancelPickupClick();
  rig->RunFrames(2);
  EXPECT_EQ(system().stage(), OrderStage::Idle);
  EXPECT_FALSE(AnyBodyInASeat());
  EXPECT_FALSE(system().currentPassenger);
  // The next step reads the old code from this page's label, since the passenger who held it is
  // gone. The prefix is cut by its length in bytes, not characters, which leaves just the digits.
  EXPECT_EQ(taxi.currentPage(), taxi.ArriveOrderPanel.Get());
  // The code of the ended order is taken by nobody.
  TypeCode(taxi.CarPassWordTxt->text.substr(std::string("乘车码：").size()));
  rig->RunFrames(2);
  EXPECT_EQ(system().stage(), OrderStage::Idle);
  EXPECT_TRUE(Drivable());
}

TEST_F(OrderEdgeTest, LeavingTheModeInEveryStageEndsTheOrderAndLeavesTheCarDrivable) {
  for (OrderStage stage : {OrderStage::Offered, OrderStage::ToPickup, OrderStage::Boarding, OrderStage::AwaitCode,
                           OrderStage::ToDestination, OrderStage::DropOff}) {
    SCOPED_TRACE(std::string(OrderStageName(stage)));
    RunTo(stage);
    // RunTo cannot stop this test when one of its own assertions fails, so the stage is checked
    // again here.
    ASSERT_EQ(system().stage(), stage == OrderStage::Offered ? OrderStage::Idle : stage);
    // Taken before the order ends, because the mark itself stays in the town and its trigger is
    // checked afterwards. It is null in the stages that have not placed one yet.
    PassengerTargetPos* mark = system().currentPassengerTargetPos.Get();
    system().StopAllTask();
    // With every panel closed, a phone found later can only have been opened by a leftover step of
    // the order.
    engine::panels::PanelManager::Get().CloseAll();
    rig->RunSeconds(2.5);  // past the boarding wait and a frame of destruction
    EXPECT_EQ(system().stage(), OrderStage::Idle);
    EXPECT_FALSE(system().currentPassenger);
    EXPECT_FALSE(AnyBodyInASeat());
    EXPECT_TRUE(LentMarkers().empty());
    EXPECT_EQ(Phone(), nullptr) << "a boarding step of the ended order opened the phone";
    if (mark) {
      EXPECT_FALSE(mark->passengerTargetTrigger->armed());
    }
    EXPECT_TRUE(car().isCanMove);
    EXPECT_TRUE(Drivable());
    // A confirmation still running when the mode was left puts no marker.
    EXPECT_FALSE(system().isCanGetTask);
    // Prepares the next pass: the mode is entered again and the car, moved by the ride and by
    // Drivable, returns to the start.
    system().OnEnterGame();
    car().transform().SetPositionAndRotation(app().FindObject("StartPos")->transform().position(),
                                             app().FindObject("StartPos")->transform().rotation());
  }
  // Clearing the flag by hand imitates a confirmation that finishes after the mode was left: the
  // order still reaches ToPickup, but no marker is lent.
  system().isCanGetTask = false;
  Offer(0, 5);
  ASSERT_TRUE(Await(system().StartOneTask()));
  EXPECT_EQ(system().stage(), OrderStage::ToPickup);
  EXPECT_TRUE(LentMarkers().empty());
}

TEST_F(OrderEdgeTest, ASearchDuringARideOffersNewPointsAndTheRideEndsAtItsOwnDestination) {
  RunTo(OrderStage::ToDestination);
  Offer(2, 3);
  // The search replaces the system's current target, while the running order keeps its own
  // destination. The marker and the drop-off must follow the order, not the latest offer.
  EXPECT_EQ(system().currentPassengerTargetTran.Get(), &Point(3));
  EXPECT_EQ(system().stage(), OrderStage::ToDestination);
  EXPECT_EQ(system().currentOrder()->destination.Get(), &Point(5));
  ASSERT_EQ(LentMarkers().size(), 1u);
  EXPECT_EQ(LentMarkers()[0]->targetPos, Point(5).transform().position());
  ApproachKerb(Point(5), 3.0f, 1.5f);
  BrakeToStop();
  ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::DropOff; }, 3.0));
  // Got out at point 5 (and walks off to its right from there).
  const engine::Vec3 off = system().currentPassenger->transform().position() - Point(5).transform().position();
  const engine::Vec3 right = Point(5).transform().right();
  // Subtracting the part along `right` leaves only the drift off the walking line, so the distance
  // already walked does not matter. Three metres along `right` gives 0; half a metre forward would
  // give 0.5.
  EXPECT_NEAR(glm::length(off - right * glm::dot(off, right)), 0.0f, 1e-3f);
}

TEST_F(OrderEdgeTest, ConfirmingAnotherOfferEndsTheRunningOrderFirst) {
  RunTo(OrderStage::AwaitCode);
  Offer(2, 3);
  ASSERT_TRUE(Await(system().StartOneTask()));
  rig->RunFrames(2);
  EXPECT_EQ(system().stage(), OrderStage::ToPickup);
  EXPECT_FALSE(AnyBodyInASeat());
  // The old order was holding the car for its code, so ending it has to release the car. Its
  // marker had gone back at boarding, which makes the single one below the new pick-up's.
  EXPECT_TRUE(car().isCanMove);
  EXPECT_EQ(system().currentOrder()->pickup.Get(), &Point(2));
  ASSERT_EQ(LentMarkers().size(), 1u);
}

TEST_F(OrderEdgeTest, OnlyThePlayerCarStoppingInATriggerBoardsOrEndsARide) {
  Offer(0, 5);
  ASSERT_TRUE(Await(system().StartOneTask()));
  ASSERT_LE(rig->Speed(), 1.0f);  // the car stands at the start, so only the layer keeps it out
  Crate(Point(0));
  rig->RunSeconds(1.5);
  EXPECT_EQ(system().stage(), OrderStage::ToPickup);
  EXPECT_TRUE(system().currentPassenger->passengerTrigger->armed());

  // Once boarded, further stays do nothing: one boarding, one phone.
  OrderEvents events;
  ApproachKerb(Point(0), 2.0f, 0.5f);
  BrakeToStop();
  // Longer than the 2 s between boarding and the ride-code page, so a repeated boarding would show
  // up as a second event and the code can be typed right after.
  rig->RunSeconds(3.0);
  const auto stages = events.Stages();
  EXPECT_EQ(std::count(stages.begin(), stages.end(), "Boarding"), 1);

  rig->Brake(false);
  TypeCode(system().currentPassenger->carPassWord);
  rig->RunFrames(3);
  ASSERT_EQ(system().stage(), OrderStage::ToDestination);
  // The car is moved away and stopped, so its speed would allow a drop-off. Only the crate's not
  // being the player's car keeps the ride going.
  car().transform().SetPosition(app().FindObject("StartPos")->transform().position());
  rig->body().SetVelocity(engine::Vec3(0.0f));
  Crate(Point(5));
  rig->RunSeconds(1.5);
  EXPECT_EQ(system().stage(), OrderStage::ToDestination);
  EXPECT_TRUE(system().currentPassengerTargetPos->passengerTargetTrigger->armed());
}

TEST_F(OrderEdgeTest, TheCodeIsTakenOnlyWhileThePassengerWaitsForIt) {
  RunTo(OrderStage::Boarding);
  const std::string code = system().currentPassenger->carPassWord;
  auto& phone = engine::panels::PanelManager::Get().Open<UIPhonePanel>();
  PhoneTaxiPanel& taxi = *phone.TaxiPanel;
  taxi.OpenPanel();
  taxi.passwordInput->SetText(code);
  // Calls the handler directly, so the state of the button cannot be what rejects the code. The
  // same code must still work later, which shows that an early try does not use it up.
  taxi.OnConfirmPassWordClick();  // seated, but the code is not asked for yet
  rig->RunFrames(2);
  EXPECT_EQ(system().stage(), OrderStage::Boarding);

  ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::AwaitCode; }, 3.0));
  EXPECT_EQ(taxi.passwordInput->text(), "");  // the page opens with an empty field
  // Only digits reach the field, at most four.
  struct Typed {
    std::string typed, field;
  };
  // Filtering comes before the limit of four: " 4567" loses its space and keeps all four digits,
  // where cutting first would leave "456". The field is emptied before each case so no earlier
  // text can pass for a result.
  for (const Typed& t : {Typed{"12a3", "123"}, Typed{" 4567", "4567"}, Typed{"98765", "9876"}, Typed{"-123", "123"}}) {
    taxi.passwordInput->SetText("");
    taxi.passwordInput->SetText(t.typed);
    EXPECT_EQ(taxi.passwordInput->text(), t.field) << t.typed;
  }
  TypeCode(code);
  rig->RunFrames(3);
  EXPECT_EQ(system().stage(), OrderStage::ToDestination);
}

TEST_F(OrderEdgeTest, TheRideCodePageComesUpOverWhicheverAppWasOpen) {
  RunTo(OrderStage::ToPickup);
  auto& phone = engine::panels::PanelManager::Get().Open<UIPhonePanel>();
  phone.WalletBtn->Click();
  ASSERT_TRUE(phone.WalletPanel->object().activeSelf());
  ApproachKerb(Point(0), 2.0f, 0.5f);
  BrakeToStop();
  ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::AwaitCode; }, 4.0));
  PhoneTaxiPanel& taxi = *phone.TaxiPanel;
  EXPECT_TRUE(taxi.object().activeInHierarchy());
  EXPECT_EQ(taxi.currentPage(), taxi.ArriveOrderPanel.Get());
  EXPECT_FALSE(phone.WalletPanel->object().activeSelf()) << "the wallet would hide the ride code";
}

TEST_F(OrderEdgeTest, RideCodesAreFourDigitsFrom1000To9998) {
  Passenger& p = app().CreateObject("P").AddComponent<Passenger>();
  // Both start outside the four-digit range on the far side, so the first code drawn replaces
  // them.
  int low = 10000, high = 0;
  for (int i = 0; i < 50000; ++i) {
    p.CreatCarPassword();
    ASSERT_EQ(p.carPassWord.size(), 4u) << p.carPassWord;
    const int v = std::stoi(p.carPassWord);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_GE(low, 1000);
  EXPECT_LE(high, 9998);
  // 50000 draws over 8999 values give about 55 hits among the ten lowest codes, 1000 to 1009, and
  // as many among the ten highest. An even draw practically cannot miss either end.
  EXPECT_LT(low, 1010);   // the whole range is drawn
  EXPECT_GT(high, 9988);
}

TEST_F(OrderEdgeTest, EveryCarModelHasPassengerSeatsInsideIt) {
  for (const auto& row : GetArchitecture().GetModel<ConfigModel>().tables->LBCarItem().DataList()) {
    SCOPED_TRACE(row->CarName);
    auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>(row->CarName);
    ASSERT_TRUE(handle.has_value());
    engine::Object& model = handle->Get<engine::assets::ObjectTemplate>()->Instantiate();
    const CarModel* car = model.GetComponent<CarModel>();
    ASSERT_NE(car, nullptr);
    // Without this, a car with no seats would pass, as the loop below would check nothing.
    ASSERT_FALSE(car->passengerSitPos.empty());
    for (const auto& seat : car->passengerSitPos) {
      ASSERT_TRUE(seat.Alive());
      // A seat lies within the car's width, above its floor and below its roof.
      const engine::Vec3 p = seat->transform().localPosition();
      EXPECT_LT(std::fabs(p.x), 0.8f);
      EXPECT_GT(p.y, 0.3f);
      EXPECT_LT(p.y, 1.0f);
    }
    // No frames run inside this loop, so each model is removed at once instead of piling up in the
    // scene.
    app().DestroyImmediate(model);
  }
}

TEST_F(OrderEdgeTest, ATownWithFewerThanTwoPointsOffersNothing) {
  auto& pts = system().carTaskPoints->taskTranPoints;
  // Shortens the system's live list through the reference. An offer needs two different points,
  // and one is left.
  pts.resize(1);
  vehicletest::LogLines log;
  EXPECT_FALSE(Await(system().SearchOrderInfo()));
  EXPECT_TRUE(log.Has("点位长度不足"));
  EXPECT_FALSE(system().currentPassengerPointTran);
  // With no offer made there is nothing to confirm, so the start is refused and the stage does not
  // move.
  EXPECT_FALSE(Await(system().StartOneTask()));
  EXPECT_EQ(system().stage(), OrderStage::Idle);
}

// The passenger table read as empty (a record count of 0).
class EmptyPassengerTable : public OrderEdgeTest {
 protected:
  // The count constructor is needed to get one zero byte; a "\0" literal would convert to an empty
  // string.
  std::filesystem::path DataFolder() override { return PackageWithout(root / "pkg", {}, std::string(1, '\0')); }
};

TEST_F(EmptyPassengerTable, NothingIsOffered) {
  // Confirms that the replaced table was really loaded, so the missing offer below has the
  // intended cause.
  ASSERT_TRUE(GetArchitecture().GetModel<ConfigModel>().tables->LBNavigationPassenger().DataList().empty());
  auto& phone = engine::panels::PanelManager::Get().Open<UIPhonePanel>();
  PhoneTaxiPanel& taxi = *phone.TaxiPanel;
  taxi.OpenPanel();
  rig->RunToEnd(taxi.OnStartSearchOrderClick());
  EXPECT_FALSE(system().currentPassengerPointTran);
  EXPECT_EQ(taxi.currentPage(), taxi.HomePanel.Get());
  // The button is disabled while a search runs, so a failed search has to enable it again or the
  // player could not retry.
  EXPECT_TRUE(taxi.StartSearchOrderBtn->enabled());
}

// A package without the passengers' rig.
class MissingAvatar : public OrderEdgeTest {
 protected:
  std::filesystem::path DataFolder() override { return PackageWithout(root / "pkg", {"PassengerAvatar"}); }
};

TEST_F(MissingAvatar, ALoadFailureEndsTheOrderAndShowsTheTaxiAppsStartPage) {
  OrderEvents events;
  auto& phone = engine::panels::PanelManager::Get().Open<UIPhonePanel>();
  PhoneTaxiPanel& taxi = *phone.TaxiPanel;
  taxi.OpenPanel();
  rig->RunToEnd(taxi.OnStartSearchOrderClick());
  // The search does not need the passenger's model, so the offer still succeeds. The failure comes
  // with the confirmation, which loads the body.
  ASSERT_EQ(taxi.currentPage(), taxi.ConfirmOrderPanel.Get());
  rig->RunToEnd(taxi.OnStartConfirmOrderClick());
  rig->RunFrames(2);
  EXPECT_EQ(system().stage(), OrderStage::Idle);
  EXPECT_FALSE(system().currentPassenger);
  EXPECT_TRUE(LentMarkers().empty());
  EXPECT_EQ(taxi.currentPage(), taxi.HomePanel.Get());
  // The stage also reads Idle after a mere offer, so the check above cannot show that an order was
  // ended. A final Idle event can.
  EXPECT_EQ(events.Stages().back(), "Idle");
}

}  // namespace
}  // namespace taxitest
