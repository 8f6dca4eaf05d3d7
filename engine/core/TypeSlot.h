#pragma once
// The slot of a small table, indexed by a type's address, that keeps what is known of the type
// (how to cast it, the parts it plays): type_info objects lie a few words apart, so a
// multiplicative hash spreads them over the 2^Bits slots.
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

template <int Bits>
std::size_t TypeSlot(const std::type_info* type) {
  static_assert(Bits > 0 && Bits < 32);
  const auto bits = reinterpret_cast<std::uintptr_t>(type) >> 3;
  return static_cast<std::size_t>((static_cast<std::uint64_t>(bits) * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
}

}  // namespace engine
