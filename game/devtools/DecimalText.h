#pragma once
// Reads a number the way the game's text fields take one, whatever the machine's locale:
// blanks around it, a sign, digits with "," between groups of the whole part, a decimal point
// and an exponent ("  2500 ", "1,500", "-3.5e2", ".5"). Anything else, and any number that is
// not finite as a float ("nan", "inf", "1e999"), is refused. A number too small for a double
// reads as zero.
#include <optional>
#include <string_view>

namespace DecimalText {

std::optional<float> ParseFinite(std::string_view text);

}  // namespace DecimalText
