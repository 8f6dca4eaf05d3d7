/*
 * Watches a run from two sides: an end-of-frame hook samples the car for the event log, and a log
 * listener notices a quit reported by anyone. Both are registered on construction and removed on
 * destruction, as their callbacks hold `this`. The quit flag is shared by the listener and Quit,
 * which keeps the quit to one report.
 */
#include "game/app/RunEvents.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/physicsscene/Rigidbody.h"
#include "game/vehicle/CarControler.h"

namespace {
// To `perUnit` steps (1000: millimetres), printed without binary noise (9.45, not 9.450000000000001).
double Rounded(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }
}  // namespace

RunEvents::RunEvents() {
  hook_ = engine::App::Current().AddStageHook(engine::FrameStage::EndOfFrame, [this] { PoseFrame(); });
  listener_ = engine::EventLog::AddListener([this](const nlohmann::json& event) {
    if (event.value("event", "") != "quit") return;
    quitReported_ = true;
    // The quit is the log's last line, whatever the game still does while it shuts down.
    engine::EventLog::CloseFile();
  });
}

RunEvents::~RunEvents() {
  engine::EventLog::RemoveListener(listener_);
  // The app may be gone by now, and its hooks with it; the event log is static and needs no such
  // test.
  if (engine::App::HasCurrent()) engine::App::Current().RemoveStageHook(hook_);
}

void RunEvents::PoseFrame() {
  if (!engine::EventLog::Active()) return;
  CarControler* car = CarControler::InstanceNotAutoCreate();
  if (!car || !car->object().activeInHierarchy()) {
    nextPose_ = -1.0;  // the next drive reports at once
    return;
  }
  const double now = engine::App::Current().time().time;
  if (nextPose_ >= 0.0 && now + 1e-6 < nextPose_) return;
  // Steps from the due time, not from now, so late frames add no drift: a first pose at 12.30
  // makes the next due at 13.30, and if that goes out at 13.32 the one after is still due at
  // 14.30.
  nextPose_ = nextPose_ < 0.0 ? now + 1.0 : nextPose_ + 1.0;
  const engine::Vec3 p = car->transform().position();
  const engine::Vec3 f = car->transform().forward();
  // Measured from +z toward +x and brought into 0 to 360: a car facing -x gives -90, logged as
  // 270. Rounding comes before the wrap, so a tiny negative angle cannot end up as 360.
  double yaw = Rounded(std::atan2(f.x, f.z) * 180.0 / 3.14159265358979323846, 100);
  if (yaw < 0.0) yaw += 360.0;
  if (yaw >= 360.0) yaw -= 360.0;
  float speed = 0.0f;
  if (const engine::Rigidbody* body = car->rigidbodyCar.Get()) speed = glm::length(body->velocity());
  engine::EventLog::Emit("pose", {{"pos", {Rounded(p.x, 1000), Rounded(p.y, 1000), Rounded(p.z, 1000)}},
                                  {"yaw", yaw},
                                  {"kmh", Rounded(speed * 3.6, 100)}});
}

void RunEvents::Quit(const std::string& reason) {
  if (quitReported_) return;
  // Set before the emit, which calls the listener above while this call is still running.
  quitReported_ = true;
  engine::EventLog::Emit("quit", {{"reason", reason}});
}
