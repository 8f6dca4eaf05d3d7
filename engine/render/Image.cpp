/*
 * Turns PNG bytes into RGBA8 images and images back into PNG bytes or files, with stb doing the
 * coding. Input that does not decode is an expected case, so decoding returns nothing and fills in
 * a reason, while a bad pixel position, a malformed image or a failed write throws RenderError. A
 * capture asks the renderer for the target's size, reads that whole rectangle and yields an image
 * that can go straight to the encoder.
 */
#include "engine/render/Image.h"

#include <fstream>
#include <string>

// Kept private to this file so another module may build stb_image_write for itself.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

// The one PNG decoder of the engine, private to this file.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine::render {

std::optional<Image> DecodePng(std::span<const std::uint8_t> png, int maxSide, std::string& why) {
  // stb takes the length as an int, so a larger buffer has to be turned away before the cast
  // below.
  if (png.empty() || png.size() > static_cast<std::size_t>(INT32_MAX)) {
    why = "not a PNG image";
    return std::nullopt;
  }
  const int length = static_cast<int>(png.size());
  int w = 0, h = 0, channels = 0;
  // Reads only the header, so the size limit is applied before memory for the pixels is committed.
  if (!stbi_info_from_memory(png.data(), length, &w, &h, &channels)) {
    why = std::string("not a PNG image: ") + stbi_failure_reason();
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    why = "the image is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
          std::to_string(maxSide) + " a side";
    return std::nullopt;
  }
  // The final 4 makes stb expand grey, palette or RGB input to RGBA, whatever `channels` reports,
  // so the copy below can count on four bytes a pixel.
  stbi_uc* pixels = stbi_load_from_memory(png.data(), length, &w, &h, &channels, 4);
  if (!pixels) {
    why = std::string("the PNG does not decode: ") + stbi_failure_reason();
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
  stbi_image_free(pixels);
  return image;
}

std::array<std::uint8_t, 4> Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw RenderError("image: pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside " +
                      std::to_string(width) + " x " + std::to_string(height));
  }
  // Rows are packed without padding: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3)
  // * 4 = 92.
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
  // The encoder gets only a pointer and the dimensions, so a buffer that is too short would be
  // read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u) {
    throw RenderError("PNG: image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                      " has " + std::to_string(image.rgba.size()) + " bytes");
  }
  std::vector<std::uint8_t> out;
  // Appends each piece it is handed, so the result does not depend on how the encoder splits its
  // output.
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
  // Encoding comes before the file is opened, so an image that cannot be encoded throws while an
  // existing file is still intact.
  const std::vector<std::uint8_t> bytes = EncodePng(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw RenderError(path.string() + ": cannot open for writing");
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check after it also catches errors that only show
  // up then, such as a full disk.
  out.close();
  if (!out) throw RenderError(path.string() + ": writing the PNG failed");
}

}  // namespace engine::render
