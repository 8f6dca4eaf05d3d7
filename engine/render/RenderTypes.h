#pragma once
// Small value types shared by the renderer's interface: resource ids, colours, pixel rectangles.
#include <compare>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Math.h"

namespace engine::render {

// Linear RGBA, each channel 0 to 1. Written to 8-bit targets as round(c * 255), no gamma curve.
using Color = Vec4;

// Ids of renderer resources. 0 is "none"; an id is never reused while its renderer lives.
struct MeshId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  auto operator<=>(const MeshId&) const = default;
};
struct TextureId {
  std::uint32_t value = 0;  // 0 in a quad: plain white, so the quad shows its colour
  explicit operator bool() const { return value != 0; }
  auto operator<=>(const TextureId&) const = default;
};
struct RenderTargetId {
  std::uint32_t value = 0;  // 0: the window (or, on the null backend, its pretend screen)
  explicit operator bool() const { return value != 0; }
  auto operator<=>(const RenderTargetId&) const = default;
};

// Pixels, from the top-left corner of a target or image, y down.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// Misuse of the renderer or a failure of the graphics driver; the message names what went wrong.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::render
