#pragma once
// One table row as one line of JSON: keys named as the record's fields, nested records and
// colours as nested objects, an absent optional as null, floats in their shortest round-trip
// text (a non-finite float, which JSON cannot hold, as the string "nan", "inf" or "-inf").
#include <string>

#include "game/assets/config/CarItem.h"
#include "game/assets/config/NavigationPassenger.h"
#include "game/assets/config/WheelItem.h"

namespace tabledump {

std::string RowJson(const cfg::CarItem& row);
std::string RowJson(const cfg::WheelItem& row);
std::string RowJson(const cfg::NavigationPassenger& row);

// `text` as a JSON string literal; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace tabledump
