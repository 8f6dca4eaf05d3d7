#pragma once
// UTF-8 decoding for text layout. Malformed bytes decode as U+FFFD, one per bad byte, so a
// broken string still shows where it broke instead of losing the rest.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::render {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine::render
