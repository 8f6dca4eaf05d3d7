/*
 * Delegates a reward's reading and text to its single Currency, adding no bytes of its own.
 */
#include "game/assets/config/Reward.h"

#include <string>

namespace cfg {

// The joined path is a temporary that lives until the Currency constructor returns, long enough
// for its string_view.
Reward::Reward(ConfigByteBuffer& buf, std::string_view owner)
    : Currency(buf, std::string(owner) + ".Currency") {}

std::string Reward::ToString() const { return "{ currency:" + Currency.ToString() + ",}"; }

}  // namespace cfg
