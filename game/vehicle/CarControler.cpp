/*
 * Drives the player's car and keeps its wheel meshes, speed label, engine sound and recovery from
 * a fall up to date. The pedal setters store what is held and, like Update, go through
 * ApplyPedals, which works out the torque of wheel_3 and wheel_4 from that state.
 * InitGameCar_Lancher prepares a drive: it resets the car, places it, sets the camera and, for a
 * changed model, sets up wheels and body. While ReSetCar runs, _isIniting halts Update and keeps
 * the pedals off the wheels; a closed isCanMove blocks just the pedals.
 */
#include "game/vehicle/CarControler.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWheel.h"
#include "engine/tasks/Awaiters.h"
#include "engine/panels/PanelManager.h"
#include "game/core/CarSubject.h"
#include "game/vehicle/CarGearManager.h"
#include "game/vehicle/CarLightManager.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/VehicleError.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "game/vehicle/CarJudge.h"
#include "game/vehicle/CarLaunch.h"
#include "game/vehicle/GameScreen.h"
#include "engine/serial/ComponentRegistry.h"

using engine::Handle;
using engine::Log;
using engine::Object;
using engine::Vec3;
using engine::WheelCollider;
using engine::tasks::Task;
using Subject = Enums::CarCurrentSubject;

namespace {
constexpr float kStandingSpeed = 0.02f;   // m/s: below it the car shows 0 km/h
constexpr float kReverseStartSpeed = 0.01f;  // m/s: at or below it a brake press in R starts the reverse
constexpr float kRollingSpeed = 0.06f;    // m/s: above it the wheel meshes turn
constexpr float kRunningSpeed = 0.5f;     // m/s: from here the engine sounds under way
constexpr float kRunVolume = 0.8f;
constexpr float kIdleVolume = 0.08f;
constexpr float kFallOffHeight = -3.0f;   // m
const engine::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void CarControler::Reflect(engine::TypeBuilder<CarControler>& t) {
  t.Field("isCanMove", &CarControler::isCanMove)
      .Field("wheel_1", &CarControler::wheel_1)
      .Field("wheel_2", &CarControler::wheel_2)
      .Field("wheel_3", &CarControler::wheel_3)
      .Field("wheel_4", &CarControler::wheel_4)
      .Field("CarModelTran", &CarControler::CarModelTran)
      .Field("firstPos", &CarControler::firstPos)
      .Field("secendPos", &CarControler::secendPos)
      .Field("lookatPOS", &CarControler::lookatPOS)
      .Field("weightBrake", &CarControler::weightBrake)
      .Field("engineAudios", &CarControler::engineAudios)
      .Field("carRunAudio", &CarControler::carRunAudio)
      .Field("carIdleAudio", &CarControler::carIdleAudio);
}

void CarControler::Awake() {
  SceneSingleton<CarControler>::Awake();
  // The order matters: InitAllWheelCollider pairs these with the model's Wheel_Models by index,
  // and UpdateWheelMeshes takes the steering of meshes 0 and 1 from wheel_1 and wheel_2.
  allWheel_Collider = {wheel_1, wheel_2, wheel_3, wheel_4};
}

void CarControler::OnInit() { rigidbodyCar.Reset(object().GetComponent<engine::Rigidbody>()); }

// Looked up afresh at each call because the current model can be swapped; null when there is no
// manager or no model, so callers check it.
CarModel* CarControler::carModel() const {
  CarManager* cars = CarManager::InstanceNotAutoCreate();
  return cars ? cars->currentAppearanceCarModel.Get() : nullptr;
}

GameScreen* CarControler::UIGamePanel() const { return GameScreen::Current(); }

// Missing wheels are left out, so an index into this list need not match the wheel's number. Code
// that needs the pairing goes through allWheel_Collider.
std::vector<WheelCollider*> CarControler::Wheels() const {
  std::vector<WheelCollider*> out;
  for (const auto& w : allWheel_Collider)
    if (WheelCollider* wheel = w.Get()) out.push_back(wheel);
  return out;
}

// ---- pedals ----

void CarControler::SetBrake(BrakeSource source, bool held) {
  const unsigned bit = static_cast<unsigned>(source);
  // A press is a source going from free to held; a repeated call for a held source is not one. A
  // second source does count: pressing Space while the pedal reverses the car at 1 m/s decides
  // again and turns the reverse into braking.
  const bool pressed = held && (brakeSources_ & bit) == 0;
  // With Pedal (2) and SpaceKey (4) both held the mask is 6; letting the pedal go leaves 4, and
  // the brake stays on.
  brakeSources_ = held ? (brakeSources_ | bit) : (brakeSources_ & ~bit);
  if (pressed) {
    // Every press chooses anew: standing in R it starts the reverse, otherwise it brakes.
    const engine::Rigidbody* body = rigidbodyCar.Get();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    reverseStart_ = speed <= kReverseStartSpeed && CarGearManager::Instance().currentGear == Enums::GearCar::R;
    if (reverseStart_) Log::Warning("开始倒车");
  }
  ApplyPedals();
}

bool CarControler::ReversingByBrake() const {
  // The gear is tested again here, so shifting out of R with the pedal still down turns the
  // reverse into ordinary braking.
  return reverseStarted() && CarGearManager::Instance().currentGear == Enums::GearCar::R;
}

void CarControler::SetThrottle(bool held) {
  throttleHeld_ = held;
  ApplyPedals();
}

void CarControler::SetCarMoveController(CarMoveState command) {
  switch (command) {
    case CarMoveState::GoFoward: SetThrottle(true); break;
    case CarMoveState::Brake_BackOff: SetBrake(true); break;
    case CarMoveState::Idle:
      // Drops the sources as a whole, even one whose control is still down; it counts again once
      // that control reports itself held.
      brakeSources_ = 0;
      throttleHeld_ = false;
      // Set by hand because ApplyPedals leaves None as it is; this command is what moves a freshly
      // reset car to Idle when no pedal is used.
      nowCarMoveState = CarMoveState::Idle;
      ApplyPedals();
      break;
    case CarMoveState::None: break;
  }
}

void CarControler::ApplyPedals() {
  // The brake wins over the throttle when both are held. The state is updated ahead of the gate
  // below, so it follows the pedals even while the wheels are not theirs to drive.
  if (brakeHeld()) nowCarMoveState = CarMoveState::Brake_BackOff;
  else if (throttleHeld_) nowCarMoveState = CarMoveState::GoFoward;
  else if (nowCarMoveState != CarMoveState::None) nowCarMoveState = CarMoveState::Idle;
  // The gate: while it is closed (a passenger boarding) whoever closed it holds the wheels.
  if (!isCanMove || _isIniting) return;
  WheelCollider* rl = wheel_3.Get();
  WheelCollider* rr = wheel_4.Get();
  if (!rl || !rr) return;

  float motor = 0.0f;
  float brake = 0.0f;
  const cfg::WheelItem* row = carModel() && carModel()->currentWheelItem ? &*carModel()->currentWheelItem : nullptr;
  // Without a wheel row the present rate of wheel_3 is used, and the other wheels are brought to
  // it.
  float damping = row ? row->WheelDampingRateOnIdle : rl->wheelDampingRate;
  // Braking gives weightBrake and no motor torque, reversing or throttle gives the model's torque
  // and no brake, and with nothing held both stay 0 and the car rolls out under the idle damping.
  if (brakeHeld() && !ReversingByBrake()) {
    brake = weightBrake;
  } else if (ReversingByBrake() || throttleHeld_) {
    CarModel* model = carModel();
    motor = model ? model->GetMotorque(currentThrottleRatio) : 0.0f;
    if (row) damping = row->WheelDampingRateOnMove;
  }
  // Only a change is applied, so a lamp the brake pedal lit red stays red while it is held.
  bool changed = rl->motorTorque != motor || rr->motorTorque != motor || rl->brakeTorque != brake ||
                 rr->brakeTorque != brake;
  // Damping goes to all the wheels, unlike the torques, which go to wheel_3 and wheel_4.
  for (WheelCollider* w : Wheels())
    if (w->wheelDampingRate != damping) {
      w->wheelDampingRate = damping;
      changed = true;
    }
  if (changed) SetCarEngine(motor, brake);
}

void CarControler::SetCarEngine(float motorTorque, float brakeTorque) {
  for (WheelCollider* w : {wheel_3.Get(), wheel_4.Get()})
    if (w) w->motorTorque = motorTorque;
  for (WheelCollider* w : {wheel_3.Get(), wheel_4.Get()})
    if (w) w->brakeTorque = brakeTorque;
  // Brake torque or a negative motor torque lights the lamps white; zero or forward torque without
  // brake turns them off. This overwrites a colour set elsewhere, which is why ApplyPedals calls
  // here on a change and not at each frame.
  if (CarLightManager* lights = CarLightManager::InstanceNotAutoCreate())
    lights->SetReversLightActive(brakeTorque > 0.0f || motorTorque < 0.0f, kWhite);
}

// Leaves the pedals as they are: with the gate open and the throttle held, the next ApplyPedals
// sees the difference and writes the torque back.
void CarControler::StopMotorValue() {
  for (WheelCollider* w : {wheel_3.Get(), wheel_4.Get()})
    if (w) w->motorTorque = 0.0f;
}

// The pedals are let go as well: a drive that ends with the brake held must not leave the car on
// the home carrier with its brake lamp lit.
void CarControler::StopCarCollider() {
  ResetMotion();
  object().SetActive(false);
}

void CarControler::TestGameOver() { engine::panels::PanelManager::Get().Open("UIGameOverPanel"); }

// ---- per frame ----

void CarControler::Update() {
  if (_isIniting) return;
  // Repeated each frame because the gear, the throttle ratio and the gate can change without a
  // pedal event.
  ApplyPedals();
  engine::Rigidbody* body = rigidbodyCar.Get();
  const float speed = body ? glm::length(body->velocity()) : 0.0f;
  UpdateWheelMeshes(speed);
  UpdateSpeed(speed);
  UpdateEngineSound(speed);
  CheckFallOff();
  // Runs after UpdateSpeed, since it reads the currentSpeed set there.
  if (isTestSpeedStart) Catulate100Speed();
}

void CarControler::UpdateWheelMeshes(float speed) {
  CarModel* model = carModel();
  if (!model) return;
  const float dt = engine::App::Current().time().deltaTime;
  const bool reverse = CarGearManager::Instance().currentGear == Enums::GearCar::R;
  const float steerLeft = wheel_1 ? wheel_1->steerAngle : 0.0f;
  const float steerRight = wheel_2 ? wheel_2->steerAngle : 0.0f;
  for (std::size_t i = 0; i < model->Wheel_Models.size(); ++i) {
    // One increment before each wheel, so the roll grows by four steps a frame.
    if (speed > kRollingSpeed) rotateX = std::fmod(rotateX + speed * 26.0f * dt, 360.0f);
    Object* node = model->Wheel_Models[i].Get();
    if (!node) continue;
    // The speed is a length and has no sign, so the gear decides which way the wheels turn.
    const float roll = reverse ? -rotateX : rotateX;
    float steer = 0.0f;
    float signedRoll = roll;
    switch (i) {
      // Even wheels are mounted turned by 180 degrees about the vertical, as in ReSetCar, so their
      // roll is negated to look the same from outside the car.
      case 0: steer = steerLeft + 180.0f; signedRoll = -roll; break;
      case 1: steer = steerRight; break;
      case 2: steer = 180.0f; signedRoll = -roll; break;
      default: break;
    }
    node->transform().SetLocalEulerAngles({signedRoll, steer, 0.0f});
  }
}

// Gives whole km/h for the label and the speed test: 10 m/s becomes 36, 0.13 m/s (0.468 km/h)
// becomes 0 and 0.15 m/s (0.54 km/h) becomes 1.
float CarControler::DisplaySpeed(float metresPerSecond) {
  // The default rounding mode sends halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
  return metresPerSecond >= kStandingSpeed ? std::nearbyint(metresPerSecond * 3.6f) : 0.0f;
}

void CarControler::UpdateSpeed(float speed) {
  currentSpeed = DisplaySpeed(speed);
  GameScreen* game = UIGamePanel();
  if (engine::ui::Text* speed = game ? game->SpeedLabel() : nullptr)
    speed->text = "车速：" + std::to_string(static_cast<long long>(currentSpeed)) + "km/h";
}

void CarControler::UpdateEngineSound(float speed) {
  engine::AudioSourceComponent* source = engineAudios.Get();
  if (!source) return;
  // Resolved at first use and kept; a clip that came back empty is asked for again at the next
  // frame.
  if (!runClip_) runClip_ = engine::AudioService::ResolveClip(carRunAudio);
  if (!idleClip_) idleClip_ = engine::AudioService::ResolveClip(carIdleAudio);
  // In R the car keeps the idle sound at any speed.
  if (speed >= kRunningSpeed && CarGearManager::Instance().currentGear != Enums::GearCar::R) {
    if (source->clip() != runClip_) source->SetClip(runClip_);
    if (!source->isPlaying()) source->Play();
    else if (source->volume != kRunVolume) source->SetVolume(kRunVolume);
  } else if (source->isPlaying() && source->volume != kIdleVolume) {
    source->SetClip(idleClip_);
    source->Play();
    source->SetVolume(kIdleVolume);
  }
}

void CarControler::CheckFallOff() {
  if (transform().position().y >= kFallOffHeight) return;
  const Subject mode = CarSubject::Current();
  Vec3 position;
  float yaw = 0.0f;
  if (mode == Subject::SubjectTwo) {
    position = {22.5f, 0.09f, -60.9f};
  } else if (mode == Subject::SubjectThree) {
    position = {446.0f, 0.0f, 510.0f};
    yaw = 180.0f;
  } else {
    return;
  }
  // Done before the move, or the falling speed and the held torque would go along to the new
  // place. The pedals count as let go afterwards.
  ResetMotion();
  const engine::Quat rotation = engine::EulerToQuat({0.0f, yaw, 0.0f});
  // With a body the move goes through physics, so that body and transform agree; the bare
  // transform is the fallback.
  if (engine::Rigidbody* body = rigidbodyCar.Get()) body->Teleport(position, rotation);
  else transform().SetPositionAndRotation(position, rotation);
}

// Adds up frame time while the shown speed is above 0 and ends the test once it reaches 100 km/h.
// Standing frames are not counted.
void CarControler::Catulate100Speed() {
  if (currentSpeed <= 0.0f) {
    Log::Warning("静止中");
    return;
  }
  speedTime += engine::App::Current().time().deltaTime;
  Log::Warning("正在冲刺100米" + std::to_string(static_cast<long long>(std::lround(speedTime))));
  // The shown speed is rounded, so the test already ends at about 27.65 m/s (99.54 km/h, shown as
  // 100).
  if (currentSpeed >= 100.0f) {
    isTestSpeedStart = false;
    Log::Warning("<color=green>冲刺100米耗时：</color>" + std::to_string(static_cast<long long>(std::lround(speedTime))));
  }
}

// Brings the car to rest and forgets all input: velocities, torques, steering, held pedals and the
// reverse choice. Falls, resets and the end of a drive share it.
void CarControler::ResetMotion() {
  if (engine::Rigidbody* body = rigidbodyCar.Get()) {
    body->SetVelocity(Vec3{0.0f});
    body->SetAngularVelocity(Vec3{0.0f});
  }
  for (WheelCollider* w : Wheels()) {
    w->motorTorque = 0.0f;
    w->brakeTorque = 0.0f;
    w->steerAngle = 0.0f;
    // The physics wheel may not be built yet; where it is, its own state has to go too, since
    // zeroing the collider's values does not reach it.
    if (engine::physics::PhysicsWheel* built = w->wheel()) built->ResetState();
  }
  brakeSources_ = 0;
  reverseStart_ = false;
  throttleHeld_ = false;
  // None, unlike Idle, stays until a pedal is held or an Idle command comes.
  nowCarMoveState = CarMoveState::None;
  currentThrottleRatio = 0.0f;
  // The loop has already cleared the wheel torques; this call is still needed to turn the lamps
  // off.
  SetCarEngine(0.0f, 0.0f);
}

// ---- set-up and launch ----

void CarControler::InitAllWheelCollider() {
  // Needs a model with its car and wheel rows and at least four wheel nodes, and throws otherwise,
  // because a car with half its values would drive wrongly without a message.
  CarModel* model = carModel();
  if (!model || !model->currentCarItem || !model->currentWheelItem)
    throw VehicleError("car set-up: the current car model is not set up (no car or wheel row)");
  if (model->Wheel_Models.size() < allWheel_Collider.size())
    throw VehicleError("car set-up: car model '" + model->name() + "' has fewer wheel nodes than the car has wheels");
  for (std::size_t i = 0; i < allWheel_Collider.size(); ++i) {
    WheelCollider* wheel = allWheel_Collider[i].Get();
    Object* node = model->Wheel_Models[i].Get();
    if (!wheel) throw VehicleError("car set-up: CarBase has no wheel_" + std::to_string(i + 1));
    // Takes the node's world position, so the model has to be mounted on the car first; during a
    // launch ReSetCar has done that.
    if (node) wheel->transform().SetPosition(node->transform().position());
  }
  const cfg::CarItem& car = *model->currentCarItem;
  const cfg::WheelItem& row = *model->currentWheelItem;
  currentWheelItem = row;
  for (WheelCollider* w : Wheels()) {
    w->mass = row.Mass;
    // The radius comes from the car's row, the other values from the wheel's row.
    w->radius = car.OriginWheelRadius;
    // A starting value: with no pedal held, ApplyPedals changes it to the idle rate once the gate
    // is open.
    w->wheelDampingRate = row.WheelDampingRateOnMove;
    w->suspensionDistance = row.SuspensionDistance;
    w->forceAppPointDistance = row.ForceAppPointDistance;
    w->center = row.Center;
    w->suspensionSpring = {row.SuspensionSpringSpring, row.SuspensionSpringDamper, row.SuspensionSpringTargetPos};
    w->forwardFriction = {row.ForwardFrictionExtremumSlip, row.ForwardFrictionExtremumValue,
                          row.ForwardFrictionAsymptoteSlip, row.ForwardFrictionAsymptoteValue,
                          row.ForwardFrictionStiffness};
    w->sidewaysFriction = {row.SidewaysFrictionExtremumSlip, row.SidewaysFrictionExtremumValue,
                           row.SidewaysFrictionAsymptoteSlip, row.SidewaysFrictionAsymptoteValue,
                           row.SidewaysFrictionStiffness};
  }
}

void CarControler::InitRigidBody() {
  CarModel* model = carModel();
  engine::Rigidbody* body = rigidbodyCar.Get();
  if (body && model && model->currentCarItem) body->mass = model->currentCarItem->RigidbodyMass;
}

Task<void> CarControler::ReSetCar() {
  Handle<CarControler> self(this);
  // Raised before the wait, so that no frame in between drives the car or puts torque back on its
  // wheels.
  _isIniting = true;
  ResetMotion();
  co_await engine::tasks::NextFrame();
  // The car can be destroyed during the wait, so the handle is tested before a member is touched.
  // The model is fetched after the wait for the same reason.
  if (!self) throw VehicleError("car reset: the car is gone");
  CarModel* model = carModel();
  if (model && CarModelTran) {
    // The local pose is cleared after the change of parent, so the model sits exactly on its mount
    // whatever pose it had before.
    model->transform().SetParent(&CarModelTran->transform(), false);
    model->transform().SetLocalPosition(Vec3{0.0f});
    model->transform().SetLocalRotation(engine::QuatIdentity());
  }
  const Subject mode = CarSubject::Current();
  if ((mode == Subject::SubjectTwo || mode == Subject::SubjectThree) && CarLaunch::resetExamState) CarLaunch::resetExamState();
  if (model) {
    // Left wheels face outwards the other way.
    for (std::size_t i = 0; i < model->Wheel_Models.size(); ++i) {
      Object* node = model->Wheel_Models[i].Get();
      if (!node) continue;
      if (i % 2 == 0) {
        node->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        Log::Warning("设置轮胎180" + std::to_string(i));
      } else {
        node->transform().SetLocalRotation(engine::QuatIdentity());
        Log::Warning("设置轮胎0" + std::to_string(i));
      }
    }
  }
  // The gear is put back before _isIniting falls, so the first Update after the reset does not
  // work with the gear of the last drive.
  CarGearManager::Instance().InitGear();
  _isIniting = false;
}

Task<void> CarControler::InitGameCar_Lancher() {
  Handle<CarControler> self(this);
  // Kept inactive until the car is placed and set up; both ways out of this task switch it on
  // again.
  object().SetActive(false);
  co_await engine::tasks::NextFrame();
  if (!self) throw VehicleError("car launch: the car is gone");
  co_await ReSetCar();
  if (!self) throw VehicleError("car launch: the car is gone");
  if (!CarLaunch::setPosAction) throw VehicleError("car launch: the drive scene has no start marks (CarPos)");
  // Places the car through the hook that the drive scene supplies. It comes ahead of the camera
  // and the wheel set-up, which read world positions from the mounted model.
  CarLaunch::setPosAction();
  CarModel* model = carModel();
  if (!model) throw VehicleError("car launch: there is no car model to mount");
  GameCamera* cameraRig = GameCamera::InstanceNotAutoCreate();
  if (model->secendPos && cameraRig) cameraRig->PlaceAt(model->secendPos->transform());

  // The car's own view points are moved onto those of the model, since they differ from model to
  // model; a missing one leaves the car's point where it was.
  if (firstPos && model->firstPos)
    firstPos->transform().SetPositionAndRotation(model->firstPos->transform().position(),
                                                 model->firstPos->transform().rotation());
  if (secendPos && model->secendPos)
    secendPos->transform().SetPositionAndRotation(model->secendPos->transform().position(),
                                                  model->secendPos->transform().rotation());
  if (cameraRig) cameraRig->FollowCar(*this);
  if (CarLightManager* lights = CarLightManager::InstanceNotAutoCreate()) lights->SwitchOffAllSignals();
  CarJudge* judge = object().GetComponent<CarJudge>();
  // Told of each launch, even when the same model makes the set-up below unnecessary.
  if (judge) judge->OnLaunch();

  // The colliders, body, judge and lamps belong to one model object: a swapped model (even of
  // the same car) is set up again.
  if (setUpModel_.Get() == model) {
    object().SetActive(true);
    co_return;
  }
  currentCarItem = model->currentCarItem;
  InitAllWheelCollider();
  InitRigidBody();
  if (judge) judge->InitSelf();
  CarLightManager::Instance().InitSelf();
  // Remembered after the set-up has gone through: if a step above throws, the next launch does the
  // whole set-up again and does not take the short way out.
  setUpModel_.Reset(model);
  object().SetActive(true);
  // After a full set-up the caller goes on one frame after the car became active; the short way
  // returns without this wait.
  co_await engine::tasks::NextFrame();
}
