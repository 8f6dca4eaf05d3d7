#include "game/app/WaypointDriver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr float kLateralAcceleration = 2.0f;  // m/s^2 allowed in bends
constexpr float kStopDeceleration = 0.8f;     // m/s^2 planned for the approach to a stop
constexpr float kCrawl = 0.5f;                // m/s: the last metres to a stop
constexpr float kBrakeAt = 0.2f;              // m before the last point the brake goes on
constexpr float kMissBeyond = 1.0f;           // m past the last point: it was missed
// Brake hysteresis on the speed error (m/s): over the limit by this much brakes, within the
// smaller margin lets go.
constexpr float kBrakeOver = 0.7f;
constexpr float kBrakeRelease = 0.2f;
// The throttle as a proportional-integral hold of the speed.
constexpr float kThrottleBase = 0.1f;
constexpr float kThrottleGain = 0.6f;    // per m/s of error
constexpr float kIntegralGain = 0.3f;    // per m of error
constexpr float kIntegralMax = 0.7f;

float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

WaypointDriver::WaypointDriver(std::vector<engine::Vec2> path, float kmh, bool stop, engine::Vec2 start)
    : cruise_(kmh / 3.6f), stop_(stop) {
  points_.push_back(start);
  for (const engine::Vec2& p : path)
    if (glm::length(p - points_.back()) > 1e-3f) points_.push_back(p);
  // A path that ends where the car stands is one point long: the car only has to stand.
  if (points_.size() == 1) points_.push_back(start);
}

engine::Vec2 WaypointDriver::PointAlong(std::size_t segment, float along, float distance) const {
  float left = along + distance;
  for (std::size_t i = segment; i + 1 < points_.size(); ++i) {
    const engine::Vec2 a = points_[i];
    const engine::Vec2 b = points_[i + 1];
    const float length = glm::length(b - a);
    if (left <= length || i + 2 == points_.size()) {
      // Beyond the end the last segment goes straight on, so the aim stays steady at the end.
      return length > 0.0f ? a + (b - a) * (left / length) : b;
    }
    left -= length;
  }
  return points_.back();
}

float WaypointDriver::TargetSpeed(float curvature) const {
  float speed = cruise_;
  if (std::fabs(curvature) > 1e-4f) speed = std::min(speed, std::sqrt(kLateralAcceleration / std::fabs(curvature)));
  if (stop_) {
    const float toStop = std::max(0.0f, remaining_ - kBrakeAt);
    speed = std::min(speed, std::max(kCrawl, std::sqrt(2.0f * kStopDeceleration * toStop)));
    if (remaining_ <= kBrakeAt) speed = 0.0f;
  }
  return speed;
}

WaypointDriver::Command WaypointDriver::Update(const Car& car) {
  Command command;
  if (state_ != State::Driving) {
    command.brake = stop_;
    return command;
  }
  const engine::Vec2 travel = car.reverse ? -car.forward : car.forward;
  const float speedAlong = car.reverse ? -car.speed : car.speed;  // positive toward the travel direction

  // Progress: the segment the car is on, and where along it.
  float t = 0.0f;
  float length = 0.0f;
  for (;;) {
    const engine::Vec2 a = points_[segment_];
    const engine::Vec2 b = points_[segment_ + 1];
    length = glm::length(b - a);
    t = length > 0.0f ? glm::dot(car.position - a, b - a) / (length * length) : 1.0f;
    if (t < 1.0f || segment_ + 2 >= points_.size()) break;
    ++segment_;
  }
  const float along = std::max(0.0f, t) * length;
  remaining_ = length - along;
  for (std::size_t i = segment_ + 1; i + 1 < points_.size(); ++i) remaining_ += glm::length(points_[i + 1] - points_[i]);

  const float toEnd = glm::length(car.position - points_.back());
  const bool standing = std::fabs(car.speed) < kStandingSpeed;
  if (toEnd <= kArriveRadius && (!stop_ || standing)) {
    state_ = State::Arrived;
    command.brake = stop_;
    return command;
  }
  if (remaining_ < -kMissBeyond || (stop_ && standing && remaining_ < 0.0f && toEnd > kArriveRadius)) {
    state_ = State::Missed;
    std::ostringstream why;
    why.precision(2);
    why << std::fixed << "the car went past the last point, " << toEnd << " m from it";
    why_ = why.str();
    return command;
  }

  // Steering: pure pursuit from the rear axle toward a point ahead on the path.
  const engine::Vec2 rearAxle = car.position - car.forward * (car.wheelbase * 0.5f);
  const float lookahead = std::clamp(0.9f * std::fabs(car.speed) + 2.0f, 2.5f, 10.0f);
  const engine::Vec2 aim = PointAlong(segment_, along, lookahead);
  const engine::Vec2 toAim = aim - rearAxle;
  const float chord = std::max(glm::length(toAim), 0.5f);
  // Positive when the aim lies right of the direction of travel (x right of z, seen from above).
  const float sinAlpha = -Cross(travel, toAim) / chord;
  const float cosAlpha = glm::dot(travel, toAim) / chord;
  // Aim behind the direction of travel: turn as far as the wheels go toward it.
  const float curvature = cosAlpha > 0.0f ? 2.0f * sinAlpha / chord : (sinAlpha >= 0.0f ? 1.0f : -1.0f) * 2.0f / chord;
  float roadWheel = glm::degrees(std::atan(curvature * car.wheelbase));
  if (car.reverse) roadWheel = -roadWheel;  // backwards, the front wheels swing the nose the other way
  command.roadWheel = std::clamp(roadWheel, -kRoadWheelLock, kRoadWheelLock);

  // Speed: throttle toward the target, the brake when well over it or at the end.
  const float target = TargetSpeed(curvature);
  if (target <= 0.0f) {
    // Standing in R a fresh press of the brake would start the reverse, so only a moving car brakes.
    command.brake = braking_ || !(car.reverse && standing);
    braking_ = command.brake;
    integral_ = 0.0f;
    return command;
  }
  const float error = target - speedAlong;
  if (speedAlong < -kBrakeOver || error < -kBrakeOver) braking_ = true;
  else if (error > -kBrakeRelease && speedAlong > -kBrakeRelease) braking_ = false;
  if (braking_) {
    command.brake = true;
    integral_ *= 0.5f;
    return command;
  }
  integral_ = std::clamp(integral_ + kIntegralGain * error * car.dt, 0.0f, kIntegralMax);
  command.throttle = std::clamp(kThrottleBase + kThrottleGain * error + integral_, 0.0f, 1.0f);
  return command;
}
