#include "game/devtools/DecimalText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace DecimalText {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<float> ParseFinite(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

  // The same number without its group separators, checked character by character, so words
  // such as "nan" or "inf" never reach the conversion.
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int mantissaDigits = 0;
  // Decimal order of the first significant digit (1 for 1..9, 0 for 0.1..0.9); tells an
  // overflow from an underflow when the conversion is out of range.
  long order = 0;
  bool significant = false;
  while (i < text.size() && (IsDigit(text[i]) || text[i] == ',')) {
    if (text[i] == ',') {
      // A separator stands between two digits of the whole part.
      if (i == 0 || !IsDigit(text[i - 1]) || i + 1 >= text.size() || !IsDigit(text[i + 1])) return std::nullopt;
    } else {
      plain += text[i];
      ++mantissaDigits;
      if (significant || text[i] != '0') {
        significant = true;
        ++order;
      }
    }
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    plain += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i];
      ++mantissaDigits;
      if (!significant) {
        if (text[i] == '0') --order;
        else significant = true;
      }
      ++i;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negative = text[i] == '-';
      plain += text[i];
      ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i];
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (negative) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0.0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (end != plain.data() + plain.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Out of range below (a tiny number) is zero; out of range above is not a finite number.
    if (significant && order + exponent > 0) return std::nullopt;
    value = 0.0;
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  const float single = static_cast<float>(value);
  if (!std::isfinite(single)) return std::nullopt;
  return single;
}

}  // namespace DecimalText
