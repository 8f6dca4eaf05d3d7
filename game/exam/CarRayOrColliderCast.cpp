/*
 * Turns the car's standing time, trigger contacts and collisions into exam events and penalties.
 * Each physics step checks whether the car stands, and then either runs the current item's own
 * check or starts a stop watchdog. Trigger entries go to the handler of the current subject, while
 * a collision with a wall or car can end the exam through CollisionFailure. The exam state gates
 * most of these paths, and isStopCar keeps one stop from starting several watchdogs. InitSelf must
 * have run before the rays and the body speed give useful results, since it fills the ray points
 * and the body handle.
 */
#include "game/exam/CarRayOrColliderCast.h"

#include <array>
#include <glm/geometric.hpp>

#include "engine/core/App.h"
#include "engine/core/Collision.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/physicsscene/Physics.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/SoundManager.h"
#include "game/exam/CarScore.h"
#include "game/exam/CarStateManager.h"
#include "game/exam/ExamNames.h"
#include "game/core/TipBanner.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarManager.h"
#include "game/core/CarSubject.h"
#include "engine/serial/ComponentRegistry.h"

using engine::tasks::Task;
using Subject = Enums::CarCurrentSubject;

namespace {
constexpr float kStandingKmh = 0.01f;     // km/h shown: below it the car stands
// Ten times looser than the standing test, so a car creeping slightly at the end of the wait still
// counts as stopped.
constexpr float kStillAfterWaitKmh = 0.1f;  // km/h shown: the stop watchdog's test
constexpr double kStopWatchSeconds = 20.0;
constexpr double kHitClipGap = 0.1;       // s between the collision clips

CarStateManager& States() { return CarStateManager::Instance(); }
}  // namespace

void CarRayOrColliderCast::Reflect(engine::TypeBuilder<CarRayOrColliderCast>& t) {
  t.Field("rayLength", &CarRayOrColliderCast::rayLength)
      .Field("hitAudioSource", &CarRayOrColliderCast::hitAudioSource)
      .Field("hitaudios", &CarRayOrColliderCast::hitaudios);
}

// The position in the name table is the enum value, so both must keep the same order: a match at
// index 2 yields the item with value 2. With no match, out is left untouched.
bool CarRayOrColliderCast::SubjectTwoFromName(const std::string& name, TestSubjectTwo& out) {
  for (std::size_t i = 0; i < examnames::kGroundItems.size(); ++i)
    if (name == examnames::kGroundItems[i]) {
      out = static_cast<TestSubjectTwo>(i);
      return true;
    }
  return false;
}

bool CarRayOrColliderCast::SubjectThreeFromName(const std::string& name, TestSubjectThree& out) {
  for (std::size_t i = 0; i < examnames::kRoadItems.size(); ++i)
    if (name == examnames::kRoadItems[i]) {
      out = static_cast<TestSubjectThree>(i);
      return true;
    }
  return false;
}

// at() throws std::out_of_range for a value beyond the table instead of reading past its end.
const char* CarRayOrColliderCast::Name(TestSubjectTwo item) {
  return examnames::kGroundItems.at(static_cast<std::size_t>(item));
}
const char* CarRayOrColliderCast::Name(TestSubjectThree item) {
  return examnames::kRoadItems.at(static_cast<std::size_t>(item));
}

void CarRayOrColliderCast::InitSelf() {
  CarControler& car = carControler();
  rigidbodyCar = car.rigidbodyCar;
  // Cleared before the model is looked up, so without a model no points of an earlier car remain.
  rayStartPos.clear();
  if (CarModel* model = car.carModel()) rayStartPos = model->rayStartPos;
}

void CarRayOrColliderCast::OnLaunch() {
  // An item left unfinished by the last drive (a failure, a return home) must not make the
  // next drive's first exit count as passing a curve.
  isAllTimeProject = false;
  axisValueEnter = 0.0f;
  axisValueExit = 0.0f;
  isEnterMiddleTrigger = false;
  isExitMiddleTrigger = false;
  ++itemSerial_;
}

TipBanner* CarRayOrColliderCast::uiTipInstance() const { return TipBanner::current.Get(); }
SoundManager& CarRayOrColliderCast::soundManager() const { return SoundManager::Instance(); }
CarControler& CarRayOrColliderCast::carControler() const { return CarControler::Instance(); }

// In m/s from the rigid body, unlike the controller's currentSpeed, which is compared in km/h. It
// is 0 when the body is gone.
float CarRayOrColliderCast::BodySpeed() const {
  const engine::Rigidbody* body = rigidbodyCar.Get();
  return body ? glm::length(body->velocity()) : 0.0f;
}

// ---- each physics step ----

void CarRayOrColliderCast::FixedUpdate() { allTime(); }

void CarRayOrColliderCast::allTime() {
  const bool standing = carControler().currentSpeed < kStandingKmh;
  if (!standing) {
    // Moving ends the stop, so the next standstill can start a watchdog again.
    isStopCar = false;
    return;
  }
  if (CarSubject::Current() == Subject::SubjectTwo) {
    if (States().carState() != CarState::Testing) return;
    // These checks are called in every physics step while the car stands, not once per stop, so
    // they have to cope with repeated calls.
    switch (currentProject) {
      case TestSubjectTwo::DCRK: daoCheRuKu(); break;
      case TestSubjectTwo::CFTC: CeFangTingChe(); break;
      case TestSubjectTwo::BPQB: banPoQiBu(); break;
      case TestSubjectTwo::QXXS: QuXianXingShi(); break;
      case TestSubjectTwo::ZJZW: break;  // armed once, at its entry
    }
    return;
  }
  if (isStopCar) return;
  // Set before the item is tested, so a stop that began during KBTC starts no watchdog later, even
  // if the item changes while the car still stands.
  isStopCar = true;
  if (currentProject3 != TestSubjectThree::KBTC) engine::tasks::StartRoutine(*this, isStopCarFun());
}

// Shares isStopCar with allTime, so repeated calls during one stop start a single routine.
void CarRayOrColliderCast::ArmStopWatchdog() {
  if (isStopCar) return;
  isStopCar = true;
  engine::tasks::StartRoutine(*this, isStopCarFun());
}

Task<void> CarRayOrColliderCast::isStopCarFun() {
  co_await engine::tasks::WaitSeconds{kStopWatchSeconds};
  // Speed and state are read again because both may have changed during the 20 s wait. A car then
  // showing more than 0.1 km/h, or an exam no longer in Testing, costs nothing.
  if (carControler().currentSpeed > kStillAfterWaitKmh || States().carState() != CarState::Testing) co_return;
  // Subject two records the stop penalty and lets the exam go on; subject three ends it.
  switch (CarSubject::Current()) {
    case Subject::SubjectTwo:
      TipBanner::Show("中途停车扣5分!");
      CarScore::instance().setScoreData(Enums::SubjectScore::stopCarTwo);
      break;
    case Subject::SubjectThree:
      isTesting = false;
      TipBanner::Show("中途停车扣100分!");
      States().setGameOver();
      CarScore::instance().setScoreData(Enums::SubjectScore::testDeadTwo);
      break;
    default: break;
  }
}

// ---- rays ----

bool CarRayOrColliderCast::shootRay(int count, const std::string& tag) const {
  // The loop stops at the shorter of count and the list, and empty slots are skipped. One ray
  // whose hit carries the tag is enough.
  for (int i = 0; i < count && i < static_cast<int>(rayStartPos.size()); ++i) {
    const engine::Object* point = rayStartPos[static_cast<std::size_t>(i)].Get();
    if (!point) continue;
    // With a positive rayLength this is the point's own down direction, so it tilts with the car.
    // The length must not be zero, because a zero vector cannot be normalised.
    const engine::Vec3 direction = glm::normalize(-point->transform().up() * rayLength);
    const auto hit = engine::Physics::Raycast(point->transform().position(), direction);
    if (hit && hit->tag == tag) return true;
  }
  return false;
}

// ---- triggers and collisions ----

void CarRayOrColliderCast::OnTriggerEnter(engine::Object& other) {
  const CarState state = States().carState();
  // Vectory is not excluded here, although OnCollisionEnter does exclude it.
  if (state == CarState::Exercise || state == CarState::GameOver) return;
  if (CarSubject::Current() == Subject::SubjectTwo) subjectTwoTrriger(other);
  else subjectThreeTrriger(other);
}

void CarRayOrColliderCast::OnTriggerExit(engine::Object& other) {
  if (States().carState() == CarState::GameOver) return;
  const engine::Object* parent = other.parent();
  // The tag is looked for on the parent, so the trigger object that was left must be a child of
  // the tagged one.
  if (!parent || !parent->CompareTag("MiddleTrigger")) return;
  if (States().carState() != CarState::Testing) return;
  isEnterMiddleTrigger = false;
  // Only CC and BGCD1 record where the car left, as the world z of this object.
  if (currentProject3 == TestSubjectThree::CC || currentProject3 == TestSubjectThree::BGCD1) {
    isExitMiddleTrigger = true;
    axisValueExit = Position().z;
  }
}

void CarRayOrColliderCast::OnCollisionEnter(const engine::Collision& collision) {
  const CarState state = States().carState();
  if (state == CarState::Exercise || state == CarState::Vectory || state == CarState::GameOver) return;
  if (!collision.other) return;
  if (collision.other->CompareTag("AirWall")) {
    // An AirWall contact fails the exam in every subject; touching a car does so only outside
    // subject two.
    CollisionFailure("车轮压线，扣100分!");
  } else if (collision.other->CompareTag("Car") && CarSubject::Current() != Subject::SubjectTwo) {
    CollisionFailure("撞到车辆，扣100分!");
  }
}

// The motor is stopped and the score recorded before the game-over call. Once the state is
// GameOver, OnCollisionEnter turns further contacts away, so they add no second penalty.
void CarRayOrColliderCast::CollisionFailure(const std::string& reason) {
  playHitAudio();
  carControler().StopMotorValue();
  if (CarSubject::Current() != Subject::SubjectTwo) isTesting = false;
  TipBanner::Show(reason);
  TipBanner::Show("考试结束，成绩不合格！");
  CarScore::instance().setScoreData(Enums::SubjectScore::testDeadTwo);
  States().setGameOver();
}

void CarRayOrColliderCast::playHitAudio() { engine::tasks::StartRoutine(*this, hitAudio()); }

Task<void> CarRayOrColliderCast::hitAudio() {
  for (int count = 0; count < static_cast<int>(hitaudios.size()); ++count) {
    // The source is fetched again on each pass because it may be destroyed during the wait. All
    // clips share it: three clips start at about 0, 0.1 and 0.2 s.
    engine::AudioSourceComponent* source = hitAudioSource.Get();
    if (!source) co_return;
    source->SetClip(soundManager().GetAudioClip(hitaudios[static_cast<std::size_t>(count)]));
    source->Play();
    co_await engine::tasks::WaitSeconds{kHitClipGap};
  }
}
