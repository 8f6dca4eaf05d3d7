/*
 * Stores a currency amount as two compact ints, the type and then the count, with no header of its
 * own.
 */
#include "game/assets/config/Currency.h"

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigByteWriter.h"

namespace cfg {

// The cast does no range check. The read order follows the class's declaration order, which must
// match Write.
Currency::Currency(ConfigByteBuffer& buf, std::string_view owner)
    : CurrencyType(static_cast<cfg::CurrencyType>(buf.ReadInt(owner, "CurrencyType"))), Count(buf.ReadInt(owner, "Count")) {}

void Currency::Write(ConfigByteWriter& out) const {
  out.WriteInt(static_cast<std::int32_t>(CurrencyType));
  out.WriteInt(Count);
}

std::string Currency::ToString() const {
  return "{ currencyType:" + std::to_string(static_cast<std::int32_t>(CurrencyType)) + ",count:" + std::to_string(Count) +
         ",}";
}

}  // namespace cfg
