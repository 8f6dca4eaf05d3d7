/*
 * Reads, writes and prints one passenger record: an Id, a name string and the nested reward, back
 * to back. The nested part reads from the same buffer, so it continues exactly where the name
 * ended.
 */
#include "game/assets/config/NavigationPassenger.h"

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigByteWriter.h"

namespace cfg {

namespace {
constexpr std::string_view kOwner = "NavigationPassenger";
}

// Declaration order in the class sets the read order; moving a field there changes the format read
// but not the one Write produces.
NavigationPassenger::NavigationPassenger(ConfigByteBuffer& buf)
    : Id(buf.ReadInt(kOwner, "Id")),
      PassengerName(buf.ReadString(kOwner, "PassengerName")),
      Reward(buf, "NavigationPassenger.Reward") {}

void NavigationPassenger::Write(ConfigByteWriter& out) const {
  out.WriteInt(Id);
  out.WriteString(PassengerName);
  Reward.Write(out);
}

std::string NavigationPassenger::ToString() const {
  return "{ id:" + std::to_string(Id) + ",PassengerName:" + PassengerName + ",reward:" + Reward.ToString() + ",}";
}

}  // namespace cfg
