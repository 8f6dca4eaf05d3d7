#pragma once
// A date and time of the local clock, counted in ticks of 100 ns from 0001-01-01 00:00.
#include <compare>
#include <cstdint>

struct DateTime {
  std::int64_t ticks = 0;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static DateTime MinValue() { return DateTime{}; }
  static DateTime Now();  // the local clock

  DateTime AddSeconds(double seconds) const { return DateTime{ticks + static_cast<std::int64_t>(seconds * kTicksPerSecond)}; }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
  double SecondsSince(const DateTime& earlier) const { return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond; }

  friend bool operator==(const DateTime&, const DateTime&) = default;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};
