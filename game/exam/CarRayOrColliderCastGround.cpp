// The closed-ground test: its zones and its five items.
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "game/core/SoundDefine.h"
#include "game/core/SoundManager.h"
#include "game/exam/CarPos.h"
#include "game/exam/CarRayOrColliderCast.h"
#include "game/exam/CarScore.h"
#include "game/exam/CarStateManager.h"
#include "game/core/TipBanner.h"

namespace {
// World gates of the closed-ground course: past them the car stands in its stopping place.
constexpr float kReverseBayZ = -70.0f;  // m: reverse parking, the bay lies at z -70 or less
constexpr float kSideBayX = 25.1f;      // m: side parking, the bay lies beyond x 25.1
constexpr float kHillTargetY = 0.76f;   // m: hill start, the target lies where the car's y reaches 0.76

CarStateManager& States() { return CarStateManager::Instance(); }
void Prompt(const char* clip) { SoundManager::Instance().PlaySound2D(clip, 1.0f); }
}  // namespace

void CarRayOrColliderCast::subjectTwoTrriger(engine::Object& o) {
  const CarState state = States().carState();
  if (o.CompareTag("In")) {
    // An item opens only from Idle. Entering while another is still judged, or passed but not yet
    // left through its Out, fails the test.
    if (state != CarState::Idle) {
      SubjectTwoFailure("离开考试区域，成绩不合格！");
      return;
    }
    const engine::Object* parent = o.parent();
    TestSubjectTwo item{};
    // The null check comes first because an entrance without a parent has no tag to read. A faulty
    // entrance is only logged and the state stays Idle, so the next zone can still open.
    if (!parent || !SubjectTwoFromName(parent->tag(), item)) {
      engine::Log::Error("考试区域的入口 " + o.name() + " 不属于任何考试项目（上级标签 " +
                         (parent ? parent->tag() : std::string("无")) + "）");
      return;
    }
    isTesting = true;
    States().SetCarState(CarState::Testing);
    currentProject = item;
    ++itemSerial_;
    // Set anew for each item, so the flag of a curve does not reach a stopping item.
    isAllTimeProject = item == TestSubjectTwo::QXXS || item == TestSubjectTwo::ZJZW;
    engine::EventLog::Emit("item", {{"code", Name(item)}});
    switch (item) {
      case TestSubjectTwo::DCRK:
        TipBanner::Show("开始倒车入库！");
        Prompt(SoundDefine::KSDCRK);
        break;
      case TestSubjectTwo::CFTC:
        TipBanner::Show("开始侧方位停车！");
        Prompt(SoundDefine::KSCFWTC);
        CeFangTingChe();
        break;
      case TestSubjectTwo::BPQB:
        TipBanner::Show("开始半坡起步！");
        Prompt(SoundDefine::KSBPQB);
        break;
      case TestSubjectTwo::QXXS:
        TipBanner::Show("开始曲线行驶！");
        Prompt(SoundDefine::KSQXXS);
        break;
      case TestSubjectTwo::ZJZW:
        TipBanner::Show("开始直角转弯！");
        Prompt(SoundDefine::KSZJZW);
        zhiJiaoZhuanWan();
        break;
    }
    return;
  }
  if (o.CompareTag("Out")) {
    // The stop was passed earlier by the item's check; the count and the return to Idle wait for
    // this exit, which lets the next In open an item.
    if (state == CarState::CompleteOneTest) {
      ++CarPos::projectCount;
      isTesting = false;
      States().SetCarState(CarState::Idle);
      TipBanner::Show("项目合格！");
      Prompt(SoundDefine::XMHG);
      // Reverse parking is the final item: crossing its exit after passing it passes all.
      if (currentProject == TestSubjectTwo::DCRK) States().setVectory();
    } else if (state == CarState::Testing && !isAllTimeProject) {
      TipBanner::Show("请返回考试区域！");
    } else if (state == CarState::Testing) {
      // These two items have no stop to pass, so leaving the zone while still Testing is the pass
      // itself.
      ++CarPos::projectCount;
      isAllTimeProject = false;
      isTesting = false;
      States().SetCarState(CarState::Idle);
      TipBanner::Show("项目合格！");
      Prompt(SoundDefine::XMHG);
    } else if (state == CarState::Idle) {
      SubjectTwoFailure("请返回下个项目的考试区域！");
    }
    return;
  }
  if (o.CompareTag("AirWall")) SubjectTwoFailure("停车位置触碰到边界，扣100分！");
}

// setScoreData may already end the examination when the penalty brings the score under the pass
// mark. setGameOver then returns early, so sound and panel come once; otherwise this call ends it.
void CarRayOrColliderCast::SubjectTwoFailure(const std::string& reason) {
  TipBanner::Show(reason);
  TipBanner::Show("考试结束，成绩不合格！");
  CarScore::instance().setScoreData(Enums::SubjectScore::testDeadTwo);
  States().setGameOver();
}

// Short of the bay only the watchdog is armed: z -69.5 waits, z -70 is judged.
void CarRayOrColliderCast::daoCheRuKu() {
  if (Position().z > kReverseBayZ) {
    ArmStopWatchdog();
    return;
  }
  if (shootRay(4, "AirWall")) {
    SubjectTwoFailure("停车位置触碰到边界，扣100分！");
    return;
  }
  TipBanner::Show("倒车入库合格！");
  States().SetCarState(CarState::CompleteOneTest);
}

void CarRayOrColliderCast::CeFangTingChe() {
  if (Position().x <= kSideBayX) {
    ArmStopWatchdog();
    return;
  }
  if (!shootRay(4, "CFTC")) {
    TipBanner::Show("侧方停车合格！");
    States().SetCarState(CarState::CompleteOneTest);
  } else if (shootRay(4, "CFTC")) {
    SubjectTwoFailure("停车位置触碰到白色边界！");
  }
}

void CarRayOrColliderCast::banPoQiBu() {
  if (Position().y < kHillTargetY) {
    ArmStopWatchdog();
    return;
  }
  // The line is tested with four rays before the target with two, so a touched line fails even
  // with the target under the car.
  if (shootRay(4, "Line")) {
    SubjectTwoFailure("停车位置触碰到边界，扣100分！");
  } else if (shootRay(2, Name(currentProject))) {
    // The tag sought is the current item's own name, so currentProject must still be the hill
    // start here.
    TipBanner::Show("半坡起步停车合格！");
    States().SetCarState(CarState::CompleteOneTest);
  } else {
    SubjectTwoFailure("停车位置过远，扣100分！");
  }
}

// No position is judged here; the pass comes from the Out trigger in subjectTwoTrriger.
void CarRayOrColliderCast::QuXianXingShi() { ArmStopWatchdog(); }

void CarRayOrColliderCast::zhiJiaoZhuanWan() { ArmStopWatchdog(); }
