#pragma once
// Table rows from their JSON source: an array of objects whose keys are the record's fields
// (nested records and colours as nested objects, an absent optional as null). Every field
// must be present and no other key may appear, so a typo never writes a silent default.
#include <stdexcept>
#include <string>
#include <vector>

#include "game/assets/config/CarItem.h"
#include "game/assets/config/NavigationPassenger.h"
#include "game/assets/config/WheelItem.h"

namespace tablewriter {

// A source that is not valid JSON or does not describe the rows; the message names the
// source and the row and field at fault.
class TableSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `sourceName` labels errors. Rows keep the source's order; duplicate ids are refused.
std::vector<cfg::CarItem> CarItemsFromJson(const std::string& jsonText, const std::string& sourceName);
std::vector<cfg::WheelItem> WheelItemsFromJson(const std::string& jsonText, const std::string& sourceName);
std::vector<cfg::NavigationPassenger> NavigationPassengersFromJson(const std::string& jsonText,
                                                                   const std::string& sourceName);

}  // namespace tablewriter
