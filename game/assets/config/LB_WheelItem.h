/*
 * Binds the generic ConfigTable to WheelItem records, leaving all reading and lookup to the base.
 */
#pragma once
// The table of "lb_wheelitem".
#include <string_view>

#include "game/assets/config/WheelItem.h"
#include "game/assets/config/ConfigTable.h"

namespace cfg {

class LB_WheelItem : public ConfigTable<WheelItem> {
 public:
  static constexpr std::string_view kFileName = "lb_wheelitem";

  LB_WheelItem() = default;  // empty
  // The label shows up in errors as "LB_WheelItem.count" when the record count cannot be read.
  explicit LB_WheelItem(ConfigByteBuffer& buf) : ConfigTable(buf, "LB_WheelItem") {}
};

}  // namespace cfg
