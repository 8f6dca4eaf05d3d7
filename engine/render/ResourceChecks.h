/*
 * Throws RenderError for a size, byte count or rectangle that breaks the limits, and otherwise
 * returns without changing anything. `what` opens the message, so it should name the call being
 * checked.
 */
#pragma once
// Argument checks both backends share, so misuse fails the same way headless and windowed.
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/RenderTypes.h"

namespace engine::render {

inline constexpr int kMaxTextureSize = 8192;  // pixels a side

inline void CheckTextureSize(int width, int height, std::span<const std::uint8_t> rgba, const char* what) {
  if (width <= 0 || height <= 0 || width > kMaxTextureSize || height > kMaxTextureSize) {
    throw RenderError(std::string(what) + ": size " + std::to_string(width) + " x " + std::to_string(height) +
                      " is outside 1 to " + std::to_string(kMaxTextureSize));
  }
  // Widened before multiplying, so the count is worked out in size_t. A 2 x 3 image must bring 2 *
  // 3 * 4 = 24 bytes; an empty span passes whatever the size.
  const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
  if (!rgba.empty() && rgba.size() != expected) {
    throw RenderError(std::string(what) + ": " + std::to_string(rgba.size()) + " bytes given for " +
                      std::to_string(width) + " x " + std::to_string(height) + " RGBA pixels (" +
                      std::to_string(expected) + ")");
  }
}

// The rectangle may touch the far edges but not cross them: in a width of 8, x 6 with width 2
// passes and x 7 fails. An empty rectangle throws too.
inline void CheckRegion(PixelRect region, PixelSize size, const char* what) {
  if (region.Empty() || region.x < 0 || region.y < 0 || region.x + region.width > size.width ||
      region.y + region.height > size.height) {
    throw RenderError(std::string(what) + ": rectangle " + std::to_string(region.x) + "," + std::to_string(region.y) +
                      " " + std::to_string(region.width) + " x " + std::to_string(region.height) + " is not inside " +
                      std::to_string(size.width) + " x " + std::to_string(size.height));
  }
}

}  // namespace engine::render
