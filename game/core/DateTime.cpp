/*
 * Turns the system clock's UTC time into local-time ticks by adding the zone's offset for that
 * moment to the count since year 1.
 */
#include "game/core/DateTime.h"

#include <chrono>
#include <ctime>

DateTime DateTime::Now() {
  // Ticks from year 1 to the Unix epoch.
  constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const std::int64_t offsetSeconds = local.tm_gmtoff;
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  // Nanoseconds divided by 100 are ticks; a UTC+8 zone adds 28,800 s, or 288,000,000,000 ticks.
  return DateTime{kEpochTicks + sinceEpoch / 100 + offsetSeconds * kTicksPerSecond};
}
