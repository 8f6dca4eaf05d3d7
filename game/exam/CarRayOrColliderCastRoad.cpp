// The road test: its zones, lane lines, reverse watchdog and fourteen items. Each item's check
// is a routine that runs one step at once and then one per frame, until its item is decided or
// no longer the one judged.
#include <glm/geometric.hpp>

#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/SoundManager.h"
#include "game/exam/CarPos.h"
#include "game/exam/CarRayOrColliderCast.h"
#include "game/exam/CarScore.h"
#include "game/exam/CarStateManager.h"
#include "game/exam/ExamNames.h"
#include "game/core/TipBanner.h"
#include "game/vehicle/AllUIControlManager.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarGearManager.h"
#include "game/vehicle/controls/UIGear.h"

using engine::tasks::Task;
using Item = Enums::TestSubjectThree;

namespace {
CarStateManager& States() { return CarStateManager::Instance(); }
AllUIControlManager& Controls() { return AllUIControlManager::Instance(); }
float FrameSeconds() { return engine::App::Current().time().deltaTime; }
void Prompt(const std::string& clip) { SoundManager::Instance().PlaySound2D(clip, 1.0f); }

// The item's name as its entry tip ("…！") and prompt say it.
const char* EntryName(Item item) { return examnames::kRoadEntryNames.at(static_cast<std::size_t>(item)); }

// Slow time (a, b): both bounds strict, in m/s.
bool Within(float v, float a, float b) { return a < v && v < b; }

constexpr float kOvertakeMove = 1.1f;    // m of sideways z across a lane line
constexpr float kLaneChangeMove = 0.6f;  // m
constexpr float kOnLineLimit = 3.0f;     // s on a lane line before "压线行驶！"
constexpr float kReverseLimit = 1.0f;    // s in R within one item
}  // namespace

// What differs between the crossing, bus-stop and school checks. The defaults stand where a
// routine sets nothing: both bus stops keep the 1.0 to 9.7 window and the 3 s.
struct CarRayOrColliderCast::SlowBrakeRule {
  float low = 1.0f, high = 9.7f;  // m/s, the slow window
  float needed = 3.0f;            // s of slow time that pass
  enum class Gate { ZBelow, ZAbove } gate = Gate::ZBelow;
  float gateValue = 0.0f;  // m
  const char* pass = "";
  const char* noBrake = "";
  const char* tooFast = "";
  bool logTime = false;  // the bus stops log their slow time each step
};

// Asked at the top of every step. Without the serial, a routine left from one item would wake up
// after the next item set isTesting again and judge it by the wrong gate: a routine holding 4
// stops once itemSerial_ is 5.
bool CarRayOrColliderCast::RoutineGoesOn(int item) const {
  return isTesting && item == itemSerial_ && States().carState() != CarState::Exercise;
}

// ---- zones and lane lines ----

void CarRayOrColliderCast::subjectThreeTrriger(engine::Object& o) {
  const CarState state = States().carState();
  const engine::Object* parent = o.parent();
  if (o.CompareTag("In")) {
    if (state != CarState::Idle) {
      RoadFailure("离开考试区域！");
      return;
    }
    Item item{};
    if (!parent || !SubjectThreeFromName(parent->tag(), item)) {
      engine::Log::Error("考试区域的入口 " + o.name() + " 不属于任何考试项目（上级标签 " +
                         (parent ? parent->tag() : std::string("无")) + "）");
      return;
    }
    StartRoadItem(item);
    return;
  }
  if (o.CompareTag("Out")) {
    if (state == CarState::CompleteOneTest) {
      isTesting = false;
      States().SetCarState(CarState::Idle);
      TipBanner::Show("项目合格！");
      Prompt("项目合格");
      ++CarPos::projectCount;
      // Leaves a difference of zero between the two marks, so the overtaking's last crossing is
      // not measured again.
      if (currentProject3 == Item::CC) axisValueEnter = axisValueExit;
    } else if (state == CarState::Testing) {
      RoadFailureWithoutReason();
    } else if (state == CarState::Idle) {
      TipBanner::Show("请前往下一个项目！");
    }
    return;
  }
  // Lane lines count only while an item is judged. A new entry drops an exit that no routine has
  // looked at yet, since the enter mark it would be measured against is replaced below.
  if (parent && parent->CompareTag("MiddleTrigger") && state == CarState::Testing) {
    isExitMiddleTrigger = false;
    isEnterMiddleTrigger = true;
    if (currentProject3 == Item::CC || currentProject3 == Item::BGCD1) axisValueEnter = Position().z;
  }
}

// Flag, state and serial are set before anything starts, because a routine takes its first step at
// once: it copies itemSerial_ and ends straight away if isTesting is false.
void CarRayOrColliderCast::StartRoadItem(Item item) {
  isTesting = true;
  States().SetCarState(CarState::Testing);
  currentProject3 = item;
  ++itemSerial_;
  engine::EventLog::Emit("item", {{"code", Name(item)}});
  const std::string name = EntryName(item);
  // For these four the first step comes before the entry tip and prompt, so a verdict reached in
  // that step is shown ahead of them; for the others it follows.
  const bool routineFirst = item == Item::HC || item == Item::RXHD || item == Item::TGLK || item == Item::TGGJZTone;
  if (routineFirst) StartRoadRoutine(item);
  TipBanner::Show(name + "！");
  Prompt(name);
  if (!routineFirst) StartRoadRoutine(item);
  // Runs beside the item's own check under the same serial; whichever decides first clears
  // isTesting, and the other ends at its next step.
  isReverse();
}

// An item without a case here would have only the reverse watchdog; nothing could pass it, and its
// Out would fail the car.
void CarRayOrColliderCast::StartRoadRoutine(Item item) {
  switch (item) {
    case Item::HC: HuiChe(); break;
    case Item::RXHD: renXingHengDao(); break;
    case Item::TGLK: tongGuoLuKou(); break;
    case Item::TGGJZTone: tongGuoGongJiaoZhanTai1(); break;
    case Item::TGGJZTtwo: tongGuoGongJiaoZhanTai2(); break;
    case Item::LKYZW: luKouYouZhuanWan(); break;
    case Item::CC: chaoChe(); break;
    case Item::BGCD1: bianGengCheDao(); break;
    case Item::DT: diaoTou(); break;
    case Item::JJDWCZ: jiaJianDangWeiCaoZuo(); break;
    case Item::LKZZW: zuoZhuanWan(); break;
    case Item::QFXX: qianFangXueXiao(); break;
    case Item::ZXXS: zhiXianXingShi(); break;
    case Item::KBTC: kaoBianTingChe(); break;
  }
}

// ---- outcomes ----

void CarRayOrColliderCast::RoadFailure(const std::string& reason) {
  isTesting = false;
  TipBanner::Show(reason);
  States().setGameOver();
  TipBanner::Show("考试不合格!");
  // The examination is already over here, so the setGameOver that a low score triggers inside
  // returns without a second sound or panel.
  CarScore::instance().setScoreData(Enums::SubjectScore::testDeadTwo);
}

void CarRayOrColliderCast::RoadFailureWithoutReason() {
  isTesting = false;
  States().setGameOver();
  TipBanner::Show("考试不合格!");
  CarScore::instance().setScoreData(Enums::SubjectScore::testDeadTwo);
}

// Passing does not count the item: the state waits at CompleteOneTest until the Out trigger. The
// two turns pass an empty tip and so show nothing yet.
void CarRayOrColliderCast::RoadPass(const std::string& tip) {
  isTesting = false;
  if (!tip.empty()) TipBanner::Show(tip);
  States().SetCarState(CarState::CompleteOneTest);
}

// ---- starters ----

void CarRayOrColliderCast::HuiChe() { engine::tasks::StartRoutine(*this, HuiCheIE()); }
void CarRayOrColliderCast::renXingHengDao() { engine::tasks::StartRoutine(*this, renXingHengDaoIE()); }
void CarRayOrColliderCast::tongGuoLuKou() { engine::tasks::StartRoutine(*this, tongGuoLuKouIE()); }
void CarRayOrColliderCast::tongGuoGongJiaoZhanTai1() {
  engine::tasks::StartRoutine(*this, tongGuoGongJiaoZhanTai1IE());
}
void CarRayOrColliderCast::tongGuoGongJiaoZhanTai2() {
  engine::tasks::StartRoutine(*this, tongGuoGongJiaoZhanTai2IE());
}
void CarRayOrColliderCast::luKouYouZhuanWan() { engine::tasks::StartRoutine(*this, luKouYouZhuanWanIE()); }
void CarRayOrColliderCast::chaoChe() { engine::tasks::StartRoutine(*this, chaoCheIE()); }
void CarRayOrColliderCast::bianGengCheDao() { engine::tasks::StartRoutine(*this, bianGengCheDaoIE()); }
void CarRayOrColliderCast::diaoTou() { engine::tasks::StartRoutine(*this, diaoTouIE()); }
void CarRayOrColliderCast::jiaJianDangWeiCaoZuo() { engine::tasks::StartRoutine(*this, jiaJianDangWeiCaoZuoIE()); }
void CarRayOrColliderCast::zuoZhuanWan() { engine::tasks::StartRoutine(*this, zuoZhuanWanIE()); }
void CarRayOrColliderCast::qianFangXueXiao() { engine::tasks::StartRoutine(*this, qianFangXueXiaoIE()); }
void CarRayOrColliderCast::zhiXianXingShi() { engine::tasks::StartRoutine(*this, zhiXianXingShiIE()); }
void CarRayOrColliderCast::kaoBianTingChe() { engine::tasks::StartRoutine(*this, kaoBianTingCheIE()); }
void CarRayOrColliderCast::isReverse() { engine::tasks::StartRoutine(*this, isReverseIE()); }

// ---- routines ----

Task<void> CarRayOrColliderCast::HuiCheIE() {
  const int item = itemSerial_;
  float time = 0.0f;
  // The moving time below and above the window, so that a car that crawled through the item
  // is told it was too slow rather than too fast.
  float slowTime = 0.0f;
  float fastTime = 0.0f;
  while (RoutineGoesOn(item)) {
    const float v = BodySpeed();
    // The window time is a sum and need not be unbroken; a moment outside the window does not
    // reset it.
    if (Within(v, 5.6f, 8.3f)) time += FrameSeconds();
    if (carControler().currentSpeed >= 0.01f) {
      if (v < 5.6f) slowTime += FrameSeconds();
      if (v > 8.3f) fastTime += FrameSeconds();
    }
    if (time > 3.0f) {
      RoadPass("会车项目合格！");
      co_return;
    }
    if (Position().z < 284.0f) {
      // 2 s at 6 m/s, 4 s at 4 m/s and 1 s at 9 m/s give time 2, slowTime 4 and fastTime 1: no
      // pass, and the tip is too slow. Equal times give too fast.
      RoadFailure(slowTime > fastTime ? "会车速度过慢！" : "会车速度过快！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

// Gathers slow time and one sight of the brake, then decides only at the gate, so a car that has
// done enough early still waits for its pass. The rule is taken by value because it must outlive
// the frames the routine sleeps through.
Task<void> CarRayOrColliderCast::SlowBrakeRoutine(SlowBrakeRule rule) {
  const int item = itemSerial_;
  float time = 0.0f;
  bool isBrake = false;
  while (RoutineGoesOn(item)) {
    // Latched, so one press at any time in the item is enough.
    if (Controls().isBrake) isBrake = true;
    if (Within(BodySpeed(), rule.low, rule.high)) time += FrameSeconds();
    if (rule.logTime) engine::Log::Info("时间" + std::to_string(time));
    const float z = Position().z;
    const bool atGate = rule.gate == SlowBrakeRule::Gate::ZBelow ? z < rule.gateValue : z > rule.gateValue;
    if (atGate) {
      // Time is judged before the brake: too little slow time gives the too-fast tip whether or
      // not the car braked. Exactly the needed time is not enough.
      const bool slowEnough = time > rule.needed;
      if (slowEnough && isBrake) RoadPass(rule.pass);
      else if (slowEnough) RoadFailure(rule.noBrake);
      else RoadFailure(rule.tooFast);
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

Task<void> CarRayOrColliderCast::renXingHengDaoIE() {
  SlowBrakeRule rule;
  rule.low = 1.0f;
  rule.high = 8.3f;
  rule.needed = 2.0f;
  rule.gateValue = 105.0f;
  rule.pass = "通过人行道路口合格！";
  rule.noBrake = "通过路口未踩刹车！";
  rule.tooFast = "通过路口速度过快！";
  co_await SlowBrakeRoutine(rule);
}

// Keeps the default window but asks for more than 8 s: 64 m at a steady 8 m/s give 8 s and still
// fail.
Task<void> CarRayOrColliderCast::tongGuoLuKouIE() {
  SlowBrakeRule rule;
  rule.needed = 8.0f;
  rule.gateValue = -353.0f;
  rule.pass = "通过路口合格！";
  rule.noBrake = "通过路口未踩刹车！";
  rule.tooFast = "通过路口速度过快！";
  co_await SlowBrakeRoutine(rule);
}

Task<void> CarRayOrColliderCast::tongGuoGongJiaoZhanTai1IE() {
  SlowBrakeRule rule;
  rule.gateValue = -473.0f;
  rule.pass = "通过公交站台合格！";
  rule.noBrake = "通过公交站台未踩刹车！";
  rule.tooFast = "通过公交站台速度过快！";
  rule.logTime = true;
  co_await SlowBrakeRoutine(rule);
}

Task<void> CarRayOrColliderCast::tongGuoGongJiaoZhanTai2IE() {
  SlowBrakeRule rule;
  rule.gate = SlowBrakeRule::Gate::ZAbove;
  rule.gateValue = -443.0f;
  rule.pass = "通过公交站台合格！";
  rule.noBrake = "通过公交站台未踩刹车！";
  rule.tooFast = "通过公交站台速度过快！";
  rule.logTime = true;
  co_await SlowBrakeRoutine(rule);
}

Task<void> CarRayOrColliderCast::qianFangXueXiaoIE() {
  SlowBrakeRule rule;
  rule.gate = SlowBrakeRule::Gate::ZAbove;
  rule.gateValue = 18.0f;
  rule.pass = "通过学校合格！";
  rule.noBrake = "通过学校未踩刹车！";
  rule.tooFast = "通过学校速度过快！";
  co_await SlowBrakeRoutine(rule);
}

// Sums the time of the right signal until x falls under 313. At 7 s or less, any signal at all
// gives the too-short tip and none gives the no-signal tip: 5 s is too short, 0 s was never on.
Task<void> CarRayOrColliderCast::luKouYouZhuanWanIE() {
  const int item = itemSerial_;
  float time = 0.0f;
  bool isTurnLight = false;
  while (RoutineGoesOn(item)) {
    if (Controls().isTurnRight) {
      time += FrameSeconds();
      isTurnLight = true;
    }
    if (Position().x < 313.0f) {
      if (time > 7.0f) RoadPass("");
      else if (isTurnLight) RoadFailure("右转向灯开启时间不够！");
      else RoadFailure("右转弯没有开右转向灯！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

Task<void> CarRayOrColliderCast::zuoZhuanWanIE() {
  const int item = itemSerial_;
  float time = 0.0f;
  while (RoutineGoesOn(item)) {
    if (Controls().isTurnLeft) time += FrameSeconds();
    if (Position().z > -643.0f) {
      if (time > 7.0f) RoadPass("");
      else RoadFailure("左转向灯开启时间不够！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

Task<void> CarRayOrColliderCast::diaoTouIE() {
  const int item = itemSerial_;
  float timeLight = 0.0f;
  while (RoutineGoesOn(item)) {
    if (Controls().isTurnLeft) timeLight += FrameSeconds();
    const engine::Vec3 p = Position();
    // Both coordinates are needed: the verdict waits until the car is past z -579 and beyond x
    // -500 in the same step.
    if (p.z < -579.0f && p.x > -500.0f) {
      if (timeLight > 3.0f) RoadPass("掉头合格！");
      else RoadFailure("开启左转向灯时间不够！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

Task<void> CarRayOrColliderCast::jiaJianDangWeiCaoZuoIE() {
  const int item = itemSerial_;
  // Shared static flags, cleared so that a shift made before the zone does not count.
  UIGear::isjiaDang = false;
  UIGear::isjianDang = false;
  bool isjia = false;
  bool isjian = false;
  while (RoutineGoesOn(item)) {
    // Copied into locals so a shift stays counted even if the control's flag is cleared later; up
    // and down may come in either order.
    if (UIGear::isjiaDang) isjia = true;
    if (UIGear::isjianDang) isjian = true;
    if (Position().x > -50.0f) {
      if (isjia && isjian) RoadPass("加减挡位操作合格！");
      else if (isjia) RoadFailure("未进行减挡操作！");
      else if (isjian) RoadFailure("未进行加挡操作！");
      else RoadFailure("未进行加挡和减挡操作！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

Task<void> CarRayOrColliderCast::zhiXianXingShiIE() {
  const int item = itemSerial_;
  while (RoutineGoesOn(item)) {
    // Checked before the gate, so a car on a lane line in the step it passes z 480 fails.
    if (isEnterMiddleTrigger) {
      RoadFailure("未保持直线行驶！");
      co_return;
    }
    if (Position().z > 480.0f) {
      RoadPass("直线行驶合格！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

Task<void> CarRayOrColliderCast::kaoBianTingCheIE() {
  const int item = itemSerial_;
  float time = 0.0f;
  while (RoutineGoesOn(item)) {
    if (Controls().isTurnRight) time += FrameSeconds();
    // The first stop decides, wherever it is. The signal is judged before the distance: 2 s at x
    // 465 fails for the signal, 3 s at x 464 for the distance, 3 s at x 465 passes.
    if (carControler().currentSpeed <= 0.1f) {
      if (time >= 3.0f && Position().x > 464.8f) {
        // This item wins the examination at the stop itself, with no CompleteOneTest and no Out
        // trigger to wait for.
        isTesting = false;
        TipBanner::Show("靠边停车合格！");
        States().setVectory();
      } else if (time < 3.0f) {
        RoadFailure("开启右转灯时间不够！");
      } else {
        RoadFailure("与路边距离过远！");
      }
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

Task<void> CarRayOrColliderCast::chaoCheIE() {
  const int item = itemSerial_;
  float timeLight = 0.0f;
  float timeLight2 = 0.0f;
  float timeMiddle = 0.0f;
  bool isFirstChange = false;
  while (RoutineGoesOn(item)) {
    const float dt = FrameSeconds();
    if (Controls().isTurnLeft) timeLight += dt;
    // The right signal counts only after the move out, so time gathered earlier cannot serve the
    // return.
    if (isFirstChange && Controls().isTurnRight) timeLight2 += dt;
    if (isExitMiddleTrigger) {
      isExitMiddleTrigger = false;
      const float d = axisValueEnter - axisValueExit;
      if (d >= kOvertakeMove) {
        isFirstChange = true;
        if (timeLight <= 3.0f) {
          RoadFailure("开启左转向灯时间不够！");
          co_return;
        }
      } else if (d <= -kOvertakeMove) {
        if (!isFirstChange) RoadFailure("超车道行驶错误,应左边超车！");
        else if (timeLight2 > 3.0f) {
          RoadPass("超车合格！");
          axisValueEnter = axisValueExit;
        } else {
          RoadFailure("开启右转向灯时间不够！");
        }
        co_return;
      } else {
        timeMiddle += dt;
      }
    }
    if (timeMiddle > kOnLineLimit) {
      RoadFailure("压线行驶！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

// Either side will do, but the signs are opposite to the overtaking: entering at z 4.0 and leaving
// at 4.9 gives d -0.9, which is judged by the left signal, while d 0.9 is judged by the right.
Task<void> CarRayOrColliderCast::bianGengCheDaoIE() {
  const int item = itemSerial_;
  float timeLight = 0.0f;
  float timeLight2 = 0.0f;
  float timeMiddle = 0.0f;
  while (RoutineGoesOn(item)) {
    const float dt = FrameSeconds();
    if (Controls().isTurnLeft) timeLight += dt;
    if (Controls().isTurnRight) timeLight2 += dt;
    if (isExitMiddleTrigger) {
      isExitMiddleTrigger = false;
      engine::Log::Info("离开道理" + std::to_string(axisValueEnter) + " " + std::to_string(axisValueExit));
      engine::Log::Info("位置" + std::to_string(Position().z));
      const float d = axisValueEnter - axisValueExit;
      if (d < -kLaneChangeMove) {
        if (timeLight > 3.0f) RoadPass("变更车道合格！");
        else RoadFailure("开启左转向灯时间不够！");
        co_return;
      }
      if (d > kLaneChangeMove) {
        if (timeLight2 > 3.0f) RoadPass("变更车道合格！");
        else RoadFailure("开启右转向灯时间不够！");
        co_return;
      }
      timeMiddle += dt;
    }
    if (timeMiddle > kOnLineLimit) {
      RoadFailure("压线行驶！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}

// A fresh sum for each item; short spells add up, so 0.6 s in R twice gives 1.2 s and fails.
Task<void> CarRayOrColliderCast::isReverseIE() {
  const int item = itemSerial_;
  float timeReverse = 0.0f;
  while (RoutineGoesOn(item)) {
    if (CarGearManager::Instance().currentGear == Enums::GearCar::R) timeReverse += FrameSeconds();
    if (timeReverse > kReverseLimit) {
      RoadFailure("车辆操作错误！");
      co_return;
    }
    co_await engine::tasks::NextFrame();
  }
}
