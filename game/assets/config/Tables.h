#pragma once
// The three configuration tables, read together: a Tables object exists only once all three
// files have been read, so nobody ever sees a half-loaded set.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/assets/config/LB_CarItem.h"
#include "game/assets/config/LB_NavigationPassenger.h"
#include "game/assets/config/LB_WheelItem.h"

namespace cfg {

class Tables {
 public:
  // Fetches one table file's bytes by its name without extension ("lb_caritem"). An absent
  // file may be answered with no bytes: its record count then fails to read.
  using Loader = std::function<std::vector<std::uint8_t>(const std::string& fileName)>;

  // The files in the order they are read.
  static constexpr std::array<std::string_view, 3> kFileNames{LB_CarItem::kFileName, LB_WheelItem::kFileName,
                                                              LB_NavigationPassenger::kFileName};

  // Calls `loader` for each file in order and reads it. Throws the first ConfigError (or
  // whatever the loader throws); no Tables object results then.
  explicit Tables(const Loader& loader);
  // From three buffers already fetched, in the order of kFileNames.
  Tables(ConfigByteBuffer carItems, ConfigByteBuffer wheelItems, ConfigByteBuffer navigationPassengers);

  const LB_CarItem& LBCarItem() const { return lbCarItem_; }
  const LB_WheelItem& LBWheelItem() const { return lbWheelItem_; }
  const LB_NavigationPassenger& LBNavigationPassenger() const { return lbNavigationPassenger_; }

  // Visits the car, wheel and passenger tables in turn; no record refers to another table yet.
  void ResolveRef() const;

  // The label a buffer of `fileName` carries in errors: the name plus ".bytes".
  static std::string FileLabel(std::string_view fileName);

 private:
  LB_CarItem lbCarItem_;
  LB_WheelItem lbWheelItem_;
  LB_NavigationPassenger lbNavigationPassenger_;
};

}  // namespace cfg
