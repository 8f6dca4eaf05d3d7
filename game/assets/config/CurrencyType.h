/*
 * Defines the currency kinds as 32-bit ints, matching the int Currency reads and writes.
 */
#pragma once
#include <cstdint>

namespace cfg {

// The numbers are stored in table files, so existing ones must keep their meaning.
enum class CurrencyType : std::int32_t { Gold = 0 };

}  // namespace cfg
