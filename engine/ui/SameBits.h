#pragma once
// Whether two values are the same bit for bit. The layout skips writing a Transform that would
// get the value it has (the write would only make its world pose be worked out again); == would
// also skip a change between 0 and -0, which later arithmetic can tell apart.
#include <cstring>
#include <type_traits>

namespace engine::ui {

template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);  // float vectors, no padding
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine::ui
