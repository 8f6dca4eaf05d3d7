#pragma once
// RGBA8 images (rows top-down), PNG input for sprite sheets and PNG output for captures such
// as car thumbnails.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top-down

  // Channel values of one pixel (x right, y down).
  std::array<std::uint8_t, 4> At(int x, int y) const;
};

// The whole of a target (0: the window) as an image.
Image CaptureTarget(Renderer& renderer, RenderTargetId target);

// Decodes a PNG (any channel layout) to RGBA8. None, with the reason in `why`, when the bytes
// are not a PNG, the picture is larger than `maxSide` pixels a side (checked before any pixel
// is allocated) or it does not decode.
std::optional<Image> DecodePng(std::span<const std::uint8_t> png, int maxSide, std::string& why);

std::vector<std::uint8_t> EncodePng(const Image& image);
// Writes the image as a PNG file, replacing one of that name. The folder must exist.
// Throws RenderError naming the file when it cannot be written.
void WritePng(const std::filesystem::path& path, const Image& image);

}  // namespace engine::render
