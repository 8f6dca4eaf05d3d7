/*
 * Publishes a static hook that puts the car on the current start mark and readies a new attempt.
 * The hook and the item index are shared by all courses, and waking a course resets the index to
 * 0.
 */
#include "game/exam/CarPos.h"

#include "engine/core/Log.h"
#include "engine/physicsscene/Rigidbody.h"
#include "game/exam/CarScore.h"
#include "game/exam/CarStateManager.h"
#include "game/vehicle/CarControler.h"

void CarPos::Awake() {
  CarStateManager::BindCarReset();
  projectCount = 0;
  bound_ = this;
  // The hook holds a handle, not a raw pointer, so a call after the course is gone does nothing.
  setPosAction = [course = engine::Handle<CarPos>(this)] {
    if (CarPos* live = course.Get()) live->setCarPos();
  };
}

void CarPos::OnDestroy() {
  // When a newer course has already bound the hook, the older one's destruction must not clear it.
  if (bound_ != this) return;
  bound_ = nullptr;
  setPosAction = nullptr;
}

void CarPos::setCarPos() {
  if (carAllPos.empty()) {
    engine::Log::Error("设置汽车位置失败：" + object().name() + " 没有起点");
    return;
  }
  // With three marks the valid indexes are 0 to 2, so 3 goes back to 0.
  if (projectCount < 0 || static_cast<std::size_t>(projectCount) >= carAllPos.size()) {
    engine::Log::Warning("考试项目序号" + std::to_string(projectCount) + "超出起点数量，从第一个起点重新开始");
    projectCount = 0;
  }
  engine::Object* mark = carAllPos[static_cast<std::size_t>(projectCount)].Get();
  engine::Log::Warning(std::string("设置汽车位置") + (mark ? mark->name() : "(已销毁)"));
  CarControler& car = CarControler::Instance();
  // Motor and both velocities are cleared before the move, or the car would carry its old motion
  // onto the mark.
  car.StopMotorValue();
  if (engine::Rigidbody* body = car.rigidbodyCar.Get()) {
    body->SetVelocity(engine::Vec3{0.0f});
    body->SetAngularVelocity(engine::Vec3{0.0f});
  }
  if (mark) {
    car.transform().SetPositionAndRotation(mark->transform().position(), mark->transform().rotation());
  }
  CarStateManager::Instance().SetCarState(Enums::CarState::Idle);
  CarScore::instance().initScore();
}
