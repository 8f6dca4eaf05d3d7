/*
 * Binds the generic ConfigTable to CarItem records and gives the table its file name and error
 * label.
 */
#pragma once
// The table of "lb_caritem".
#include <string_view>

#include "game/assets/config/CarItem.h"
#include "game/assets/config/ConfigTable.h"

namespace cfg {

class LB_CarItem : public ConfigTable<CarItem> {
 public:
  // Has no extension; Tables::FileLabel adds ".bytes" for messages.
  static constexpr std::string_view kFileName = "lb_caritem";

  LB_CarItem() = default;  // empty
  explicit LB_CarItem(ConfigByteBuffer& buf) : ConfigTable(buf, "LB_CarItem") {}
};

}  // namespace cfg
