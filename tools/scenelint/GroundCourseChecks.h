#pragma once
// The closed-ground course against the cars that drive it: every bay and lane is as large as a
// real exam ground makes it for the longest and widest car of the car table, and the hill's
// stop band keeps the front bumper within 0.5 m of the stop line for every car.
//
// The cars are measured on their templates: overall length and width over every box of the
// body (bumpers, spare wheel and mirrors included), and how far the judge's ray points sit
// inside the body's ends.
//
// The scene names its measured places by convention; each is a box mesh whose local x runs
// across and local z along:
// - "ReverseBayInside" (the bay's clear inside): at least L + 0.7 m long and W + 0.6 m wide;
//   "ReverseBayLane" (the lane in front of it): at least 1.5 L wide.
// - "SideBayInside": at least 1.5 L + 1 m long and W + 0.8 m wide; "SideBayLane" at least
//   1.5 W + 0.8 m wide.
//   Round both bays the ground the judge's rays read carries the failing tag ("CFTC", "AirWall")
//   wherever a ray of a car not wholly inside (its body past a line's outer edge) can stand,
//   within 2.5 m, and not where the rays of a car wholly inside stand. The reverse bay's local
//   +z end is its mouth onto the lane, which the judge's gate keeps the car's rays behind.
// - "StopLine" across the hill and the trigger of the object tagged "BPQB" (the band the two
//   front rays must stand over).
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/scenelint/SceneLint.h"

namespace scenelint {

struct CarSize {
  std::string name;
  float length = 0.0f;      // m, overall, along the car's z
  float width = 0.0f;       // m, overall, along the car's x
  float front = 0.0f;       // m: the body's front end (largest z) in the car's frame
  float frontRayZ = 0.0f;   // m: the foremost of the judge's ray points, in the car's frame
  float sideInset = 0.0f;   // m: the least distance from a ray point in to the body's side
  float endInset = 0.0f;    // m: the least distance from a ray point in to the body's front or rear
};

// Measures one car template (its document's root object with its `CarModel`).
CarSize MeasureCar(const nlohmann::json& carTemplate, const std::string& name);

// Measures every car of the car table (rows with "CarName"), each from `<templates>/<CarName>.json`.
std::vector<CarSize> MeasureCars(const nlohmann::json& carTable, const std::filesystem::path& templates);

// The problems of the closed-ground scene's bays, lanes and stop band for these cars.
std::vector<Problem> LintGroundCourse(const nlohmann::json& document, const std::string& file,
                                      const std::vector<CarSize>& cars);

}  // namespace scenelint
