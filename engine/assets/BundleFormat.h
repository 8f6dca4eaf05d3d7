#pragma once
// The plain (unscrambled) layout of a bundle file, all integers little-endian:
//
//   8 bytes  magic "RTBUNDL1"
//   u32      asset count
//   per asset:
//     u16    address length, then the address (UTF-8)
//     u8     type length, then the type ("document", "scene", "clip", "atlas", ...)
//     u64    byte count, then the bytes
//
// Nothing follows the last asset. On disk every byte is XORed with the package's key.
#include <cstddef>
#include <string_view>

namespace engine::assets {

inline constexpr std::string_view kBundleMagic = "RTBUNDL1";
inline constexpr std::size_t kMaxAddressLength = 0xffff;
inline constexpr std::size_t kMaxTypeLength = 0xff;

}  // namespace engine::assets
