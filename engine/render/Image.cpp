#include "engine/render/Image.h"

#include <fstream>
#include <string>

// Kept private to this file so another module may build stb_image_write for itself.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::render {

std::array<std::uint8_t, 4> Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw RenderError("image: pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside " +
                      std::to_string(width) + " x " + std::to_string(height));
  }
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

Image CaptureTarget(Renderer& renderer, RenderTargetId target) {
  const PixelSize size = renderer.TargetSize(target);
  Image image;
  image.width = size.width;
  image.height = size.height;
  image.rgba = renderer.ReadPixels(target, PixelRect{0, 0, size.width, size.height});
  return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u) {
    throw RenderError("PNG: image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                      " has " + std::to_string(image.rgba.size()) + " bytes");
  }
  std::vector<std::uint8_t> out;
  const auto sink = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
  };
  if (stbi_write_png_to_func(sink, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    throw RenderError("PNG: encoding failed");
  }
  return out;
}

void WritePng(const std::filesystem::path& path, const Image& image) {
  const std::vector<std::uint8_t> bytes = EncodePng(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw RenderError(path.string() + ": cannot open for writing");
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw RenderError(path.string() + ": writing the PNG failed");
}

}  // namespace engine::render
