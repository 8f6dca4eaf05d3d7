#pragma once
// The examination judge, on the player car's root beside its rigid body. It watches the car
// through the engine's callbacks (each physics step, the triggers the car enters and leaves,
// the solid colliders it hits) and applies the closed-ground rules in `SubjectTwo` and the
// road rules in every other mode. Feedback is a tip on the banner, a spoken prompt at an
// item's start, at its exit after a pass and when the examination fails, and the state and
// score.
//
// Zones are triggers tagged "In" and "Out" under a parent tagged with the item's code; lane
// lines are triggers under a parent tagged "MiddleTrigger"; "AirWall" marks boundaries. The
// four downward rays from the mounted model's ray start points see the painted markings
// ("CFTC", "Line", "BPQB", "AirWall") under a standing car.
#include <string>
#include <vector>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tasks/Task.h"
#include "game/core/Enums.h"
#include "game/vehicle/CarJudge.h"

class CarControler;
class SoundManager;
class TipBanner;

class CarRayOrColliderCast : public CarJudge {
 public:
  using CarState = Enums::CarState;
  using TestSubjectTwo = Enums::TestSubjectTwo;
  using TestSubjectThree = Enums::TestSubjectThree;

  std::vector<engine::Handle<engine::Object>> rayStartPos;  // the mounted model's 4 points
  float rayLength = 0.5f;  // scales a ray's direction before it is normalised; limits nothing
  engine::Handle<engine::Rigidbody> rigidbodyCar;
  bool isComplete = false;  // unused
  TestSubjectTwo currentProject = TestSubjectTwo::CFTC;    // closed ground: the item judged, or the last one
  TestSubjectThree currentProject3 = TestSubjectThree::HC;  // road: the item judged, or the last one
  bool isStopCar = false;         // a stop watchdog was started for the car's current stop
  bool isAllTimeProject = false;  // the item passes by leaving its zone (curve, right-angle turn)
  bool isTesting = false;         // an item is judged; the road checks run while it is
  float axisValueEnter = 0.0f;    // m: road, the car's z when it entered a lane line
  float axisValueExit = 0.0f;     // m: road, the car's z when it left a lane line
  bool isExitMiddleTrigger = false;   // road: a lane-line exit waits to be judged
  bool isEnterMiddleTrigger = false;  // road: the car is on a lane line
  engine::Handle<engine::AudioSourceComponent> hitAudioSource;
  std::vector<std::string> hitaudios;  // clip addresses of the collision sound, in order

  const char* TypeName() const override { return "CarRayOrColliderCast"; }
  static void Reflect(engine::TypeBuilder<CarRayOrColliderCast>& t);

  // Takes the car's rigid body and the mounted model's ray start points.
  void InitSelf() override;
  // Every launch: nothing carries from the last drive's items into this one.
  void OnLaunch() override;

  TipBanner* uiTipInstance() const;
  SoundManager& soundManager() const;
  CarControler& carControler() const;

  // Whether one of the first `count` rays lands first on a collider tagged `tag`.
  bool shootRay(int count, const std::string& tag) const;

  engine::tasks::Task<void> isStopCarFun();
  engine::tasks::Task<void> hitAudio();
  void playHitAudio();

  // The closed-ground item checks.
  void daoCheRuKu();
  void CeFangTingChe();
  void banPoQiBu();
  void QuXianXingShi();
  void zhiJiaoZhuanWan();

  // The zone rules, with the entered trigger's object.
  void subjectTwoTrriger(engine::Object& o);
  void subjectThreeTrriger(engine::Object& o);

  // The road routines' starters.
  void HuiChe();
  void renXingHengDao();
  void tongGuoLuKou();
  void tongGuoGongJiaoZhanTai1();
  void tongGuoGongJiaoZhanTai2();
  void luKouYouZhuanWan();
  void chaoChe();
  void bianGengCheDao();
  void diaoTou();
  void jiaJianDangWeiCaoZuo();
  void zuoZhuanWan();
  void qianFangXueXiao();
  void zhiXianXingShi();
  void kaoBianTingChe();
  void isReverse();

  // Item codes by name; false for a name that is no item.
  static bool SubjectTwoFromName(const std::string& name, TestSubjectTwo& out);
  static bool SubjectThreeFromName(const std::string& name, TestSubjectThree& out);
  static const char* Name(TestSubjectTwo item);
  static const char* Name(TestSubjectThree item);

 protected:
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void allTime();
  void ArmStopWatchdog();
  engine::Vec3 Position() const { return transform().position(); }
  float BodySpeed() const;  // m/s

  // Closed ground.
  void SubjectTwoFailure(const std::string& reason);
  void CollisionFailure(const std::string& reason);

  // Road.
  void StartRoadItem(TestSubjectThree item);
  void StartRoadRoutine(TestSubjectThree item);
  void RoadFailure(const std::string& reason);
  void RoadFailureWithoutReason();
  void RoadPass(const std::string& tip);
  // A road routine goes on while its item is judged, is the newest item, and the player is not
  // practising.
  bool RoutineGoesOn(int item) const;

  engine::tasks::Task<void> HuiCheIE();
  engine::tasks::Task<void> renXingHengDaoIE();
  engine::tasks::Task<void> tongGuoLuKouIE();
  engine::tasks::Task<void> tongGuoGongJiaoZhanTai1IE();
  engine::tasks::Task<void> tongGuoGongJiaoZhanTai2IE();
  engine::tasks::Task<void> luKouYouZhuanWanIE();
  engine::tasks::Task<void> chaoCheIE();
  engine::tasks::Task<void> bianGengCheDaoIE();
  engine::tasks::Task<void> diaoTouIE();
  engine::tasks::Task<void> jiaJianDangWeiCaoZuoIE();
  engine::tasks::Task<void> zuoZhuanWanIE();
  engine::tasks::Task<void> qianFangXueXiaoIE();
  engine::tasks::Task<void> zhiXianXingShiIE();
  engine::tasks::Task<void> kaoBianTingCheIE();
  engine::tasks::Task<void> isReverseIE();
  // The crossing and bus-stop checks share one form: slow time in a window, the brake seen,
  // decided at a position gate.
  struct SlowBrakeRule;
  engine::tasks::Task<void> SlowBrakeRoutine(SlowBrakeRule rule);

  int itemSerial_ = 0;  // raised at every item start; older routines end on it
};
