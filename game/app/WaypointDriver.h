#pragma once
// The waypoint driver behind the script's `drive` step: pure pursuit on a path of (x, z)
// points for the steering, and the speed held with throttle and brake. It only decides what a
// driver's hands and feet do; the runner works the on-screen controls with its commands.
//
// In gear R the car drives backwards along the path: the pursuit follows the direction of
// travel (the car's back) and the steering is mirrored, as a driver looking over the shoulder
// steers. Angles in degrees, positive to the right; distances in metres; speeds in m/s.
#include <string>
#include <vector>

#include "engine/core/Math.h"

class WaypointDriver {
 public:
  static constexpr float kArriveRadius = 0.5f;    // m from the last point
  static constexpr float kStandingSpeed = 0.05f;  // m/s: slower counts as standing
  static constexpr float kRoadWheelLock = 45.0f;  // degrees of road-wheel angle

  struct Car {
    engine::Vec2 position{0.0f};        // (x, z) of the car's origin
    engine::Vec2 forward{0.0f, 1.0f};   // unit (x, z) of the car's nose
    float speed = 0.0f;                 // along forward, negative while rolling backwards
    bool reverse = false;               // in gear R
    float wheelbase = 2.6f;             // m between the axles
    float dt = 1.0f / 60.0f;            // s since the last update
  };
  struct Command {
    float roadWheel = 0.0f;  // degrees of road-wheel angle wanted
    float throttle = 0.0f;   // 0 to 1
    bool brake = false;
  };
  enum class State { Driving, Arrived, Missed };

  // `path` of (x, z) points; the car drives from where it stands to the first and on to the last.
  WaypointDriver(std::vector<engine::Vec2> path, float kmh, bool stop, engine::Vec2 start);

  Command Update(const Car& car);
  State state() const { return state_; }
  // Why the drive missed its end, for the step's error.
  const std::string& why() const { return why_; }
  // Metres left along the path from the car's nearest point on it.
  float remaining() const { return remaining_; }
  // The path's last point, where the drive ends.
  engine::Vec2 lastPoint() const { return points_.back(); }

 private:
  engine::Vec2 PointAlong(std::size_t segment, float along, float distance) const;
  float TargetSpeed(float roadWheel) const;

  std::vector<engine::Vec2> points_;  // the start, then the path
  float cruise_;                      // m/s
  bool stop_;
  std::size_t segment_ = 0;  // the segment from points_[segment_] to the next
  float remaining_ = 0.0f;
  float integral_ = 0.0f;    // of the speed error, as throttle
  bool braking_ = false;
  State state_ = State::Driving;
  std::string why_;
};
