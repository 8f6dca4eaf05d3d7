/*
 * Turns script steps into queued pointer and text input, control settings, and direct calls on the
 * car, window and renderer. Each Pump lets the inner source go first, then Advance takes the
 * current step through Start once and through Poll once per frame until it is done, and last the
 * script's queue is delivered. The start time, start frame, press point and gear phase belong to
 * the one running step, so steps never overlap. A step gives up by throwing StepFailed, which Pump
 * turns into Fail; after that no step advances, though input is still pumped.
 */
#include "game/app/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/graphics/RenderService.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/serial/JsonText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiService.h"
#include "game/app/StepFailed.h"
#include "game/app/UiPath.h"
#include "game/app/WaypointDriver.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarGearManager.h"
#include "game/vehicle/controls/UIGear.h"

namespace {

constexpr double kTimeSlack = 1e-6;  // s: a step due at 2.0 runs in the frame that reaches 2.0
constexpr std::size_t kQuotedFields = 200;  // characters of an until step's fields in its message

// "12.34 m", for messages.
std::string Metres(float metres) {
  // Large enough for any finite float: sign, 39 digits, ".00", " m" and the terminator make 46
  // characters.
  char text[48];
  std::snprintf(text, sizeof text, "%.2f m", static_cast<double>(metres));
  return text;
}

engine::App& app() { return engine::App::Current(); }
double Now() { return app().time().time; }

// Looked up afresh on each call, so a drive step also fails if the car goes away or is deactivated
// halfway.
CarControler& ActiveCar() {
  CarControler* car = CarControler::InstanceNotAutoCreate();
  if (!car || !car->object().activeInHierarchy()) throw StepFailed("the car is not out on a drive");
  return *car;
}

// Any name other than "left" or "right" falls through to warnBtn; no name is rejected here.
const char* SignalButton(const std::string& signal) {
  if (signal == "left") return "UIGamePanel/turnLeftBtn";
  if (signal == "right") return "UIGamePanel/turnRightBtn";
  return "UIGamePanel/warnBtn";
}

// The gear lever's button for a gear, as a path for messages and its object.
engine::Object& GearButton(const std::string& gear) {
  UIGear* lever = app().FindActiveComponent<UIGear>();
  if (!lever || !lever->isActiveAndEnabled()) throw StepFailed("no gear lever on screen");
  for (const auto& b : lever->btns)
    if (b && b->object().name() == gear) return b->object();
  throw StepFailed("the gear lever has no \"" + gear + "\" button");
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, bool windowed, std::ostream& errors)
    : script_(std::move(script)), windowed_(windowed), errors_(errors) {
  // The listener captures this, so the destructor has to remove it. It stores events only while an
  // until step runs, which keeps events_ from growing during the rest of the game.
  listener_ = engine::EventLog::AddListener([this](const nlohmann::json& event) {
    if (collecting_) events_.push_back(event);
  });
}

ScriptRunner::~ScriptRunner() { engine::EventLog::RemoveListener(listener_); }

void ScriptRunner::Pump(engine::Input& input) {
  if (inner_) inner_->Pump(input);
  // The script's input of this frame goes in after the window's.
  queue_.AtFrame(queue_.FramesPumped());
  if (!failed()) {
    try {
      Advance();
    } catch (const StepFailed& e) {
      // StepFailed comes out of Start or Poll, before next_ moves on, so next_ still indexes the
      // failing step.
      Fail(script_.steps[next_], e.what());
    }
  }
  queue_.Pump(input);
}

// A frame takes precedence over a time, and a time over a wait. With a wait of 1.5 after a step
// that finished at 4.0, the step is due at 5.5; the first step's wait counts from game time 0.
bool ScriptRunner::Due(const ScriptStep& step) const {
  if (step.frame) return app().time().frameCount >= *step.frame;
  if (step.time) return Now() + kTimeSlack >= *step.time;
  return Now() + kTimeSlack >= previousEnd_ + step.wait;
}

// Loops so that several steps can finish in one frame: a step that is done at once lets the next
// one start in the same Pump if it is due. Start is always followed by a Poll in the same frame,
// so Poll must cope with a step that has only just begun.
void ScriptRunner::Advance() {
  while (next_ < script_.steps.size() && !failed()) {
    const ScriptStep& step = script_.steps[next_];
    if (!started_) {
      if (!Due(step)) return;
      started_ = true;
      startTime_ = Now();
      startFrame_ = app().time().frameCount;
      Start(step);
      if (failed()) return;
    }
    if (Poll(step) == Progress::Running) return;
    engine::EventLog::Emit("script", {{"step", step.index}, {"done", true}});
    started_ = false;
    previousEnd_ = Now();
    ++next_;
  }
}

// Only the first failure is kept. Setting failure_ is what makes failed() true and so stops
// Advance.
void ScriptRunner::Fail(const ScriptStep& step, const std::string& what) {
  if (failed()) return;
  failure_ = "script step " + std::to_string(step.index) + " (" + ScriptStep::KindName(step.kind) + "): " + what;
  engine::EventLog::Emit("script", {{"step", step.index}, {"error", what}});
  collecting_ = false;
  driver_.reset();
  app().RequestQuit();
}

void ScriptRunner::Press(const std::string& path) {
  engine::Object& object = UiPath::Resolve(path);
  // Kept for the release, so the pointer goes up where it went down even if the object has moved
  // since.
  pressAt_ = UiPath::PressPoint(object, path);
  queue_.PointerDown(0, pressAt_);
}

bool ScriptRunner::Matches(const nlohmann::json& event, const nlohmann::json& fields) {
  // Fields the event has beyond the wanted ones are ignored: {"step":3} matches
  // {"step":3,"done":true}. Nested values must be equal as a whole, and empty fields match any
  // event.
  for (const auto& [key, value] : fields.items()) {
    auto it = event.find(key);
    if (it == event.end() || *it != value) return false;
  }
  return true;
}

void ScriptRunner::Start(const ScriptStep& step) {
  using K = ScriptStep::Kind;
  switch (step.kind) {
    case K::Raw:
      // A resize also resizes the real window, so what is drawn (and shot) is the whole UI at
      // the new size; the UI takes the size at once, and the window reports what it got.
      if (window_ && step.body.contains("resize")) window_->Resize(step.body["resize"][0].get<int>(), step.body["resize"][1].get<int>());
      // The step is wrapped in a one-element array, so it is loaded as an input list of its own.
      queue_.LoadJson(nlohmann::json::array({step.body}), "script");
      break;
    case K::Quit:
      quitAsked_ = true;
      app().RequestQuit();
      break;
    case K::Click:
      Press(step.text);
      break;
    case K::Signal:
      Press(SignalButton(step.text));
      break;
    case K::Type: {
      // Focus is checked when the step starts, so an earlier step must already have selected the
      // field.
      auto* field = dynamic_cast<engine::ui::InputField*>(engine::ui::UiService::Get().eventSystem().selected());
      if (!field || !field->isActiveAndEnabled()) throw StepFailed("no input field has the focus");
      queue_.TypeText(step.text);
      break;
    }
    case K::Steer: hands_.Steer(step.steer); break;
    case K::Throttle: hands_.Throttle(step.held ? 1.0f : 0.0f); break;
    case K::Brake: hands_.Brake(step.held); break;
    case K::HandBrake: hands_.HandBrake(step.held); break;
    case K::Gear: {
      engine::Object& button = GearButton(step.text);
      pressAt_ = UiPath::PressPoint(button, "gear lever/" + step.text);
      queue_.PointerDown(0, pressAt_);
      // Phase 0 means the button is pressed, phase 1 that it has been released and the result is
      // awaited.
      gearPhase_ = 0;
      break;
    }
    case K::Teleport: {
      CarControler& car = ActiveCar();
      const engine::Vec3 pos(step.pos[0], step.pos[1], step.pos[2]);
      const engine::Quat rot = engine::EulerToQuat({0.0f, step.yaw, 0.0f});
      if (engine::Rigidbody* body = car.rigidbodyCar.Get()) {
        body->Teleport(pos, rot);
        // Without clearing both velocities the car would carry its old motion on from the new
        // pose.
        body->SetVelocity(engine::Vec3(0.0f));
        body->SetAngularVelocity(engine::Vec3(0.0f));
      } else {
        car.transform().SetPositionAndRotation(pos, rot);
      }
      break;
    }
    case K::Until:
      // Only events from here on count; one emitted before this step started cannot satisfy it.
      events_.clear();
      collecting_ = true;
      break;
    case K::Shot:
      if (!windowed_) {
        if (!toldHeadlessShots_) errors_ << "roadtest: a headless run draws nothing, so its shot steps write no picture\n";
        toldHeadlessShots_ = true;
        break;
      }
      // Each shot gets fresh state, shared with the callback, so the callback can still write to
      // it if the runner is gone by the time it runs. Exceptions are caught there and recorded as
      // -1 with their text, so the failure surfaces in Poll as a StepFailed and not inside the
      // renderer.
      shotState_ = std::make_shared<int>(0);
      shotError_ = std::make_shared<std::string>();
      engine::RenderService::Get().AfterNextDraw([state = shotState_, error = shotError_, file = step.text](engine::render::Renderer& renderer) {
        try {
          const std::filesystem::path path(file);
          if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
          engine::render::WritePng(path, engine::render::CaptureTarget(renderer, {}));
          *state = 1;
        } catch (const std::exception& e) {
          *error = e.what();
          *state = -1;
        }
      });
      break;
    case K::Drive: {
      CarControler& car = ActiveCar();
      std::vector<engine::Vec2> path;
      // The driver works on the ground plane: x stays x, the world's z becomes the vector's y, and
      // height is dropped.
      for (const auto& [x, z] : step.path) path.emplace_back(x, z);
      const engine::Vec3 at = car.transform().position();
      driver_ = std::make_unique<WaypointDriver>(std::move(path), step.kmh, step.stop, engine::Vec2(at.x, at.z));
      break;
    }
    case K::Hold: break;
  }
}

ScriptRunner::Progress ScriptRunner::Poll(const ScriptStep& step) {
  using K = ScriptStep::Kind;
  // False in the frame the step started, which keeps a press and its release in different frames.
  const bool laterFrame = app().time().frameCount > startFrame_;
  switch (step.kind) {
    case K::Click:
    case K::Signal:
      if (!laterFrame) return Progress::Running;
      queue_.PointerUp(0, pressAt_);
      return Progress::Done;
    case K::Gear: {
      if (!laterFrame) return Progress::Running;
      if (gearPhase_ == 0) {
        queue_.PointerUp(0, pressAt_);
        gearPhase_ = 1;
        // Restarts the one-frame wait. A press in frame 10 is released in frame 11, and the gear
        // is checked in frame 12.
        startFrame_ = app().time().frameCount;
        return Progress::Running;
      }
      // The release has reached the lever: did the gear box take the gear?
      const std::optional<Enums::GearCar> wanted = UIGear::GearFromName(step.text);
      const CarGearManager* box = CarGearManager::InstanceNotAutoCreate();
      if (!box || !wanted || box->currentGear != *wanted) throw StepFailed("the gear lever refused \"" + step.text + "\"");
      return Progress::Done;
    }
    case K::Hold:
      return Now() + kTimeSlack >= startTime_ + step.seconds ? Progress::Done : Progress::Running;
    case K::Until: {
      // Matches are looked for before the timeout, so an event that arrives in the very frame the
      // time runs out still counts.
      for (const auto& event : events_)
        if (Matches(event, step.fields)) {
          collecting_ = false;
          events_.clear();
          return Progress::Done;
        }
      // None of these matched, so they need not be looked at again next frame.
      events_.clear();
      if (Now() + kTimeSlack >= startTime_ + step.seconds)
        throw StepFailed("no event " + engine::JsonExcerpt(step.fields, kQuotedFields) + " within " +
                         nlohmann::json(step.seconds).dump() + " s");
      return Progress::Running;
    }
    case K::Shot:
      // Must come before the state is read: a headless run never creates shotState_.
      if (!windowed_) return Progress::Done;
      if (*shotState_ == 0) return Progress::Running;
      if (*shotState_ < 0) throw StepFailed("the picture could not be written: " + *shotError_);
      return Progress::Done;
    case K::Drive:
      return DriveFrame(step);
    default:
      // These steps did all their work in Start and finish in the same frame.
      return Progress::Done;
  }
}

ScriptRunner::Progress ScriptRunner::DriveFrame(const ScriptStep& step) {
  CarControler& car = ActiveCar();
  WaypointDriver::Car state;
  const engine::Vec3 p = car.transform().position();
  const engine::Vec3 f = car.transform().forward();
  state.position = {p.x, p.z};
  const float flat = std::hypot(f.x, f.z);
  // Normalised on the ground plane, so pitch does not shorten it. A nose pointing almost straight
  // up or down has no usable heading; +z then stands in and avoids a division by about zero.
  state.forward = flat > 1e-4f ? engine::Vec2(f.x / flat, f.z / flat) : engine::Vec2(0.0f, 1.0f);
  if (const engine::Rigidbody* body = car.rigidbodyCar.Get()) {
    const engine::Vec3 v = body->velocity();
    // Signed speed along the nose, negative when rolling backwards; sideways slip is left out.
    // Velocity (3, 0, 4) with forward (0.6, 0.8) gives 1.8 + 3.2 = 5 m/s.
    state.speed = v.x * state.forward.x + v.z * state.forward.y;
  }
  if (const CarGearManager* box = CarGearManager::InstanceNotAutoCreate()) state.reverse = box->currentGear == Enums::GearCar::R;
  if (const CarModel* model = car.carModel(); model && model->AxleWidth > 0.1f) state.wheelbase = model->AxleWidth;
  state.dt = app().time().deltaTime;

  // Update also moves the driver's state on, so Missed and Arrived are read after it. Both come
  // before the timeout, so arriving in the last frame is a success.
  const WaypointDriver::Command command = driver_->Update(state);
  if (driver_->state() == WaypointDriver::State::Missed) throw StepFailed(driver_->why());
  if (driver_->state() == WaypointDriver::State::Arrived) {
    // Hands off the wheel; a stop keeps the foot on the brake, as a driver standing would.
    hands_.Steer(std::nullopt);
    hands_.Throttle(0.0f);
    hands_.Brake(step.stop);
    driver_.reset();
    return Progress::Done;
  }
  if (Now() + kTimeSlack >= startTime_ + step.seconds) {
    hands_.Throttle(0.0f);
    hands_.Steer(std::nullopt);
    throw StepFailed("the drive did not reach its last point within " + nlohmann::json(step.seconds).dump() + " s (" +
                     Metres(glm::length(state.position - driver_->lastPoint())) + " from it)");
  }
  // Converts road wheel angle to steering wheel angle by share of lock: half of kRoadWheelLock
  // becomes half of SteeringLock, with the sign kept.
  hands_.Steer(command.roadWheel / WaypointDriver::kRoadWheelLock * hands_.SteeringLock());
  // The throttle is let go before braking and the brake before accelerating, so the two pedals are
  // not held together.
  if (command.brake) {
    hands_.Throttle(0.0f);
    hands_.Brake(true);
  } else {
    hands_.Brake(false);
    hands_.Throttle(command.throttle);
  }
  return Progress::Running;
}
