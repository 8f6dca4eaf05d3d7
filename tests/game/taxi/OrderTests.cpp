// A whole taxi order in the town on real physics, from the search to the passenger walking off.
#include "tests/game/taxi/TaxiFixture.h"

#include "engine/ui/InputField.h"
#include "game/core/DataManager.h"

namespace taxitest {
namespace {

class OrderTest : public TaxiTest {};

TEST_F(OrderTest, AWholeOrderRunsItsStagesInOrderAndLeavesTheRecordAsItWas) {
  OrderEvents events;
  const ::Data before = *DataManager::Instance().data;
  const int pickup = 0, destination = 5;

  // The offer: two different points and the straight-line distance between them.
  Offer(pickup, destination);
  events.events.erase(events.events.begin(), events.events.end() - 1);  // the searches before the wanted offer
  const float distance = system().GetPassengerDistance();
  EXPECT_NEAR(distance, glm::length(Point(destination).transform().position() - Point(pickup).transform().position()), 1e-3f);

  // Confirmed: the passenger stands at the pick-up, a body in its idle state at road size, and a
  // marker points there with its distance from the car.
  ASSERT_TRUE(Await(system().StartOneTask()));
  EXPECT_EQ(system().stage(), OrderStage::ToPickup);
  Passenger* passenger = system().currentPassenger.Get();
  ASSERT_NE(passenger, nullptr);
  EXPECT_NEAR(glm::length(passenger->transform().position() - Point(pickup).transform().position()), 0.0f, 1e-4f);
  PassengerModel* body = passenger->passengerModel.Get();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->animator->currentState(), "idle1");
  EXPECT_FLOAT_EQ(body->transform().localScale().x, PassengerModel::kRoadScale);
  EXPECT_TRUE(passenger->object().FindDeep(Passenger::kPickupMark)->activeSelf());
  rig->RunFrames(3);
  auto lent = LentMarkers();
  ASSERT_EQ(lent.size(), 1u);
  EXPECT_EQ(lent[0]->targetPos, Point(pickup).transform().position());
  const float toPickup = glm::length(Point(pickup).transform().position() - car().transform().position());
  EXPECT_EQ(lent[0]->tipTxt->text, UtilsTool::ConvertMetersToKmeters(toPickup));

  // The car rolls into the pick-up at 4 m/s: no boarding until it has slowed to 1 m/s.
  ApproachKerb(Point(pickup), 6.0f, 4.0f);
  rig->RunSeconds(0.6);
  EXPECT_GT(rig->Speed(), 1.0f);
  EXPECT_EQ(system().stage(), OrderStage::ToPickup);
  rig->Brake(true);
  ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::Boarding; }, 5.0));
  EXPECT_LE(rig->Speed(), 1.0f + 0.05f);
  rig->Brake(false);

  // Boarding: the car is held (the throttle moves nothing), the body sits in a seat of the car,
  // the marker is back in its pool.
  EXPECT_FALSE(car().isCanMove);
  EXPECT_TRUE(LentMarkers().empty());
  EXPECT_EQ(body->animator->currentState(), "setCar");
  EXPECT_FLOAT_EQ(body->transform().localScale().x, PassengerModel::kInCarScale);
  EXPECT_FALSE(passenger->object().FindDeep(Passenger::kPickupMark)->activeSelf());
  const auto& seats = rig->model().passengerSitPos;
  EXPECT_TRUE(std::any_of(seats.begin(), seats.end(), [&](const auto& s) { return body->object().parent() == s.Get(); }));
  rig->Throttle(1.0f);
  rig->RunSeconds(1.0);
  EXPECT_LT(rig->Speed(), 0.3f);
  EXPECT_EQ(system().stage(), OrderStage::Boarding);  // the ride-code page comes 2 s after boarding
  rig->RunSeconds(1.1);
  rig->Throttle(0.0f);

  // The ride-code page with the code shown.
  ASSERT_EQ(system().stage(), OrderStage::AwaitCode);
  UIPhonePanel* phone = Phone();
  ASSERT_NE(phone, nullptr);
  ASSERT_TRUE(phone->isShown());
  PhoneTaxiPanel& taxi = *phone->TaxiPanel;
  EXPECT_TRUE(taxi.object().activeInHierarchy());
  EXPECT_EQ(taxi.currentPage(), taxi.ArriveOrderPanel.Get());
  const std::string code = passenger->carPassWord;
  EXPECT_EQ(taxi.CarPassWordTxt->text, "乘车码：" + code);

  // A wrong code changes nothing, however near the right one: another last or first digit, the
  // first three digits alone, a far code. The typed field takes four digits at most.
  engine::ui::InputField& field = *taxi.passwordInput;
  auto withDigit = [&](std::size_t at) {
    std::string near = code;
    near[at] = near[at] == '9' ? '8' : static_cast<char>(near[at] + 1);
    return near;
  };
  for (const std::string& wrong : {withDigit(3), withDigit(0), code.substr(0, 3), std::string(code == "1000" ? "1001" : "1000")}) {
    SCOPED_TRACE(wrong);
    field.SetText(wrong);
    taxi.ConfirmPasswardBtn->Click();
    rig->RunFrames(2);
    EXPECT_EQ(system().stage(), OrderStage::AwaitCode);
    EXPECT_EQ(taxi.currentPage(), taxi.ArriveOrderPanel.Get());
    EXPECT_FALSE(car().isCanMove);
  }
  field.SetText(code + "7");
  EXPECT_EQ(field.text(), code);

  // The right code: the ride starts, the car is free, the marker and the drop-off mark are on the
  // destination.
  taxi.ConfirmPasswardBtn->Click();
  rig->RunFrames(3);
  EXPECT_EQ(system().stage(), OrderStage::ToDestination);
  EXPECT_EQ(taxi.currentPage(), taxi.WorkOrderPanel.Get());
  EXPECT_TRUE(car().isCanMove);
  lent = LentMarkers();
  ASSERT_EQ(lent.size(), 1u);
  EXPECT_EQ(lent[0]->targetPos, Point(destination).transform().position());
  PassengerTargetPos* mark = system().currentPassengerTargetPos.Get();
  ASSERT_NE(mark, nullptr);
  EXPECT_NEAR(glm::length(mark->transform().position() - Point(destination).transform().position()), 0.0f, 1e-4f);
  engine::Object* bay = mark->object().FindDeep(PassengerTargetPos::kDropOffMark);
  ASSERT_NE(bay, nullptr);
  EXPECT_TRUE(bay->activeSelf());

  // Stopping in the destination: the passenger gets out at the point and walks off for 10 s.
  ApproachKerb(Point(destination), 3.0f, 2.0f);
  BrakeToStop();
  ASSERT_TRUE(rig->RunUntil([this] { return system().stage() == OrderStage::DropOff; }, 3.0));
  rig->Brake(false);
  rig->RunFrames(2);
  EXPECT_EQ(body->object().parent(), &passenger->object());
  EXPECT_EQ(body->animator->currentState(), "walk");
  EXPECT_FLOAT_EQ(body->transform().localScale().x, PassengerModel::kRoadScale);
  const engine::Vec3 start = passenger->transform().position();
  rig->RunSeconds(5.0);
  ASSERT_EQ(system().stage(), OrderStage::DropOff);
  EXPECT_EQ(LentMarkers().size(), 1u);  // the marker stays until the walk ends
  const engine::Vec3 right = Point(destination).transform().right();
  EXPECT_GT(glm::dot(passenger->transform().position() - start, right), 5.0f);
  rig->RunSeconds(5.2);

  // The order's end: no passenger, no marker, the drop-off mark disarmed, the car drivable.
  EXPECT_EQ(system().stage(), OrderStage::Idle);
  EXPECT_FALSE(system().currentPassenger);
  EXPECT_TRUE(LentMarkers().empty());
  EXPECT_FALSE(mark->passengerTargetTrigger->armed());
  EXPECT_FALSE(bay->activeSelf());  // the mark stays in the town, unseen
  EXPECT_TRUE(car().isCanMove);
  EXPECT_EQ(taxi.currentPage(), taxi.WorkOrderPanel.Get());

  const std::vector<std::string> expected{"Offered", "ToPickup", "Boarding", "AwaitCode", "ToDestination", "DropOff", "Idle"};
  EXPECT_EQ(events.Stages(), expected);
  const auto p = Point(pickup).transform().position();
  EXPECT_EQ(events.events[0]["pickup"], nlohmann::json::array({p.x, p.y, p.z}));
  EXPECT_FALSE(events.events[2].contains("code"));
  EXPECT_EQ(events.events[3]["code"], code);
  EXPECT_TRUE(events.events[0].contains("destination"));
  EXPECT_EQ(*DataManager::Instance().data, before);
}

}  // namespace
}  // namespace taxitest
