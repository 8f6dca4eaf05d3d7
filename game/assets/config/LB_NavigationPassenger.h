/*
 * Binds the generic ConfigTable to NavigationPassenger records, so loading, duplicate checks and
 * lookups by Id all come from the base.
 */
#pragma once
// The table of "lb_navigationpassenger".
#include <string_view>

#include "game/assets/config/NavigationPassenger.h"
#include "game/assets/config/ConfigTable.h"

namespace cfg {

class LB_NavigationPassenger : public ConfigTable<NavigationPassenger> {
 public:
  // Passed to the loader as it stands, without an extension.
  static constexpr std::string_view kFileName = "lb_navigationpassenger";

  LB_NavigationPassenger() = default;  // empty
  explicit LB_NavigationPassenger(ConfigByteBuffer& buf) : ConfigTable(buf, "LB_NavigationPassenger") {}
};

}  // namespace cfg
