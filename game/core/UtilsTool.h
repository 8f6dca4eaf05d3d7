#pragma once
// Text formatting of sizes and distances (always with "." as the decimal point).
#include <cstdint>
#include <string>

#include "game/core/SceneSingleton.h"

class UtilsTool : public SceneSingleton<UtilsTool> {
 public:
  const char* TypeName() const override { return "UtilsTool"; }
  void OnInit() override { DontDes = true; }

  // bytes × 2^-20 as a single-precision number with two decimals and "M" (5242880 → "5.00M").
  static std::string ConvertBytesToMegabytes(std::int64_t bytes);
  // Above 1000 m: kilometres with two decimals and " Km"; otherwise whole metres and " m".
  static std::string ConvertMetersToKmeters(float meters);
  // `value` with `decimals` digits after the point, halves rounded away from zero.
  static std::string FormatFixed(double value, int decimals);
};
