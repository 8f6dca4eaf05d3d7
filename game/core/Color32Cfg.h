#pragma once
// A 32-bit colour of the tables and of the saved body colours: four raw bytes R, G, B, A.
// The record below the tables keeps it, so the type stands here; its reading and writing in the
// tables' byte format belong to that format and are defined with it (assets/config).
#include <cstdint>
#include <string>
#include <string_view>

namespace cfg {

class ConfigByteBuffer;
class ConfigByteWriter;

struct Color32Cfg {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  Color32Cfg() = default;
  Color32Cfg(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : R(r), G(g), B(b), A(a) {}
  // `owner` is the path of the field holding the colour, for errors ("CarItem.ColorCarBody").
  Color32Cfg(ConfigByteBuffer& buf, std::string_view owner);

  static Color32Cfg DeserializeColor32Cfg(ConfigByteBuffer& buf, std::string_view owner);
  void Write(ConfigByteWriter& out) const;
  std::string ToString() const;

  friend bool operator==(const Color32Cfg&, const Color32Cfg&) = default;
};

}  // namespace cfg
