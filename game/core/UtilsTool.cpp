/*
 * Formats numbers for display by rounding their decimal digits as text; the converters scale, then
 * add a unit.
 */
#include "game/core/UtilsTool.h"

#include <charconv>
#include <cmath>
#include <string>

// `decimals` must not be negative, as it serves as an index. 0.125 with 2 decimals keeps "012",
// sees the 5 that follows and gives "0.13".
std::string UtilsTool::FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // The exact decimal expansion of the double, then rounding by hand: the standard
  // formatters round halves to even, the game's texts round them away from zero.
  char buf[1200];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 1100);
  std::string digits(buf, res.ptr);
  const auto dot = digits.find('.');
  std::string intPart = digits.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : digits.substr(dot + 1);
  frac.resize(std::max<std::size_t>(frac.size(), static_cast<std::size_t>(decimals) + 1), '0');
  std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
  if (frac[static_cast<std::size_t>(decimals)] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    // All digits were nines: 99.5 with 0 decimals turns "99" into "00", then "100".
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      intPart.insert(intPart.begin(), '0');  // the integer part grew by one digit
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  const std::size_t intLen = intPart.size();
  std::string out = kept.substr(0, intLen);
  if (decimals > 0) out += "." + kept.substr(intLen);
  // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives "0.00".
  const bool allZero = kept.find_first_not_of('0') == std::string::npos;
  if (value < 0 && !allZero) out.insert(out.begin(), '-');
  return out;
}

std::string UtilsTool::ConvertBytesToMegabytes(std::int64_t bytes) {
  // Binary megabytes: 1572864 bytes give "1.50M".
  const float megabytes = static_cast<float>(bytes) * (1.0f / 1048576.0f);
  return FormatFixed(megabytes, 2) + "M";
}

std::string UtilsTool::ConvertMetersToKmeters(float meters) {
  // Exactly 1000 stays in metres; 1250 gives "1.25 Km".
  if (meters > 1000.0f) return FormatFixed(meters * 0.001f, 2) + " Km";
  return FormatFixed(meters, 0) + " m";
}
