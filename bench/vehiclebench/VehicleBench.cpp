// The real player's car driven headless on flat ground and on a 10 % slope: physics steps per
// second with the whole drive running, top speed in each gear, 0 to 30 km/h (in gear five, the
// least drag), braking from 30 km/h (distance and the time until the car stays still), braking
// from 50 km/h with 8 degrees of road-wheel angle (how far the car turns until it stands, how far
// its curve would turn it over the way it rolled, and the largest angle between where it points
// and where it goes: a spin shows as a turn beyond the curve and as a large angle) and the drift
// of a car held on the slope by its rear brakes for 10 s, and of one braked there while it rolls
// down at 5 km/h (the time until it stands, then its drift over 30 s). Prints one JSON object;
// never fails on a number.
//
//   vehiclebench [--car ID] [--data DIR]
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/DataFolder.h"
#include "tests/game/vehicle/DriveRig.h"

namespace {

using engine::Vec3;
using vehicletest::DriveRig;
using vehicletest::kKmh;
using Gear = Enums::GearCar;

// Rounds for printing.
double Round(double v, double scale) { return std::round(v * scale) / scale; }

// The car's heading in degrees about the vertical (0 along +z, positive to the right).
float Heading(DriveRig& rig) {
  const Vec3 f = rig.car().transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// A fresh runtime with the car (of the given car id) booted, and a long straight road.
struct Drive {
  Drive(const std::filesystem::path& data, int carId) : rig(Scratch(), data) {
    rig.BootToPackage();
    DataManager::Instance().data->carData.currentCarItemId = carId;
    rig.RunToEnd(Main::InitGameGo());
    rig.Road(8000.0f);
  }
  static std::filesystem::path Scratch() {
    const auto dir = std::filesystem::temp_directory_path() / "roadtest-vehiclebench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }
  DriveRig rig;
};

// Full throttle in `gear` until the speed stops rising (at most a minute and a half).
double TopSpeedKmh(const std::filesystem::path& data, int carId, Gear gear) {
  Drive d(data, carId);
  d.rig.Launch({0.0f, 0.02f, gear == Gear::R ? 3000.0f : -3000.0f});
  d.rig.gears().ChangeGear(gear);
  d.rig.Throttle(1.0f);
  double last = 0.0;
  for (int second = 0; second < 90; ++second) {
    d.rig.RunSeconds(1.0);
    const double now = d.rig.Speed() / kKmh;
    if (second > 3 && std::fabs(now - last) < 0.02) break;
    last = now;
  }
  return d.rig.Speed() / kKmh;
}

}  // namespace

int main(int argc, char** argv) {
  int carId = 1001;
  std::filesystem::path data = engine::DataFolder::ReadOnly();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--car") carId = std::atoi(argv[i + 1]);
    else if (key == "--data") data = argv[i + 1];
  }
  nlohmann::ordered_json out;

  // Steps per second: the whole drive (controls, wheel meshes, sound, lamps) circling on the flat.
  {
    Drive d(data, carId);
    d.rig.Launch({0.0f, 0.02f, 0.0f});
    d.rig.gears().ChangeGear(Gear::three);
    d.rig.Throttle(1.0f);
    d.rig.car().wheel_1->steerAngle = 12.0f;
    d.rig.car().wheel_2->steerAngle = 12.0f;
    d.rig.RunSeconds(2.0);
    const double simulated = 60.0;
    const auto start = std::chrono::steady_clock::now();
    d.rig.RunSeconds(simulated);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out["steps_per_second"] = Round(simulated / engine::Time::kFixedDeltaTime / wall, 1);
  }

  nlohmann::ordered_json top;
  for (auto [name, gear] : {std::pair{"one", Gear::one}, {"two", Gear::two}, {"three", Gear::three},
                            {"four", Gear::four}, {"five", Gear::five}, {"R", Gear::R}})
    top[name] = Round(TopSpeedKmh(data, carId, gear), 10);
  out["top_speed_kmh"] = top;

  // 0 to 30 km/h in gear five (the least drag), then full braking from 30 km/h.
  {
    Drive d(data, carId);
    d.rig.Launch({0.0f, 0.02f, -150.0f});
    d.rig.gears().ChangeGear(Gear::five);
    d.rig.RunSeconds(0.5);
    const double start = d.rig.Now();
    d.rig.Throttle(1.0f);
    const bool reached = d.rig.RunUntil([&] { return d.rig.Speed() >= 30.0f * kKmh; }, 60.0);
    out["zero_to_30_s"] = reached ? Round(d.rig.Now() - start, 100) : -1.0;

    d.rig.Throttle(0.0f);
    d.rig.Brake(true);
    const Vec3 from = d.rig.car().transform().position();
    const double brakeStart = d.rig.Now();
    double lastMoving = brakeStart;
    while (d.rig.Now() < brakeStart + 15.0) {
      d.rig.RunFrames(1);
      if (d.rig.Speed() >= 0.01f) lastMoving = d.rig.Now();
    }
    out["brake_30_distance_m"] = Round(glm::length(d.rig.car().transform().position() - from), 100);
    out["settle_s"] = Round(lastMoving - brakeStart, 100);
  }

  // Straight up to 50 km/h in gear five, then the front wheels at 8 degrees and full braking: a
  // car whose rear wheels lock spins round instead of stopping on its curve.
  {
    Drive d(data, carId);
    d.rig.Launch({0.0f, 0.02f, -250.0f});
    d.rig.gears().ChangeGear(Gear::five);
    d.rig.RunSeconds(0.5);
    d.rig.Throttle(1.0f);
    d.rig.RunUntil([&] { return d.rig.Speed() >= 50.0f * kKmh; }, 60.0);
    d.rig.Throttle(0.0f);
    const float startYaw = Heading(d.rig);
    d.rig.car().wheel_1->steerAngle = 8.0f;
    d.rig.car().wheel_2->steerAngle = 8.0f;
    d.rig.Brake(true);
    // The turn the wheels ask for over the way the car rolls: a car on its curve turns by the
    // way travelled over the curve's radius, wheelbase / tan(8 degrees).
    const Vec3 front = d.rig.car().wheel_1->transform().position();
    const Vec3 rear = d.rig.car().wheel_3->transform().position();
    const float wheelbase = std::hypot(front.x - rear.x, front.z - rear.z);
    const float radius = wheelbase / std::tan(glm::radians(8.0f));
    float travelled = 0.0f;
    Vec3 last = d.rig.car().transform().position();
    float turned = 0.0f;
    float slip = 0.0f;
    for (double end = d.rig.Now() + 15.0; d.rig.Now() < end;) {
      d.rig.RunFrames(1);
      const Vec3 now = d.rig.car().transform().position();
      travelled += std::hypot(now.x - last.x, now.z - last.z);
      last = now;
      turned = std::max(turned, std::fabs(engine::WrapAngle180(Heading(d.rig) - startYaw)));
      const Vec3 v = d.rig.body().velocity();
      if (std::hypot(v.x, v.z) > 1.0f)
        slip = std::max(slip, std::fabs(engine::WrapAngle180(Heading(d.rig) - glm::degrees(std::atan2(v.x, v.z)))));
    }
    out["brake_50_steer8_yaw_deg"] = Round(turned, 10);
    out["brake_50_steer8_curve_deg"] = Round(glm::degrees(travelled / radius), 10);
    // The largest angle between where the car points and where it goes, while it still rolls.
    out["brake_50_steer8_slip_deg"] = Round(slip, 10);
  }

  // Held on a 10 % slope, facing up it, by the rear brakes.
  {
    Drive d(data, carId);
    d.rig.TenPercentRamp(0.0f, 40.0f);
    d.rig.Launch({0.0f, 2.02f, 20.0f}, engine::EulerToQuat({-vehicletest::kTenPercentDegrees, 0.0f, 0.0f}));
    d.rig.Brake(true);
    d.rig.RunSeconds(1.0);
    const Vec3 held = d.rig.car().transform().position();
    d.rig.RunSeconds(10.0);
    out["slope_drift_m"] = Round(glm::length(d.rig.car().transform().position() - held), 10000);
  }

  // Rolling down the same slope at 5 km/h, backwards (facing up it) and forwards (facing down),
  // then braked by the rear brakes: how long until it stands, and how far it then drifts in 30 s;
  // the larger of the two ways.
  {
    double stop = 0.0, drift = 0.0;
    for (float yaw : {0.0f, 180.0f}) {
      Drive d(data, carId);
      d.rig.TenPercentRamp(0.0f, 40.0f);
      d.rig.Launch({0.0f, 2.02f, 20.0f}, engine::EulerToQuat({-vehicletest::kTenPercentDegrees, 0.0f, 0.0f}) *
                                            engine::EulerToQuat({0.0f, yaw, 0.0f}));
      d.rig.Brake(true);
      d.rig.RunSeconds(1.0);
      d.rig.Brake(false);
      d.rig.RunUntil([&] { return d.rig.Speed() >= 5.0f * kKmh; }, 15.0);
      d.rig.Brake(true);
      const double braked = d.rig.Now();
      const bool stood = d.rig.RunUntil([&] { return d.rig.Speed() < 0.01f; }, 10.0);
      stop = stood && stop >= 0.0 ? std::max(stop, d.rig.Now() - braked) : -1.0;  // -1: it never stood
      d.rig.RunSeconds(0.5);
      const Vec3 held = d.rig.car().transform().position();
      d.rig.RunSeconds(30.0);
      drift = std::max(drift, static_cast<double>(glm::length(d.rig.car().transform().position() - held)));
    }
    out["slope_rolling_brake_stop_s"] = Round(stop, 100);
    out["slope_rolling_brake_drift_m"] = Round(drift, 10000);
  }

  std::cout << out.dump() << std::endl;
  return 0;
}
