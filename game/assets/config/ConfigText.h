#pragma once
// Shortest round-trip text of table values, shared by the records' text forms and the tools.
#include <string>

namespace cfg {

// The shortest decimal text that reads back as exactly `value` ("0.1", "1300", "1e-07");
// "nan", "-nan", "inf" and "-inf" for the non-finite values.
std::string FormatFloat(float value);

}  // namespace cfg
