/*
 * Appends encoded values to one growing byte vector, mirroring the readers of ConfigByteBuffer
 * call for call. Nothing marks types or fields in the output, so a reader must ask for the values
 * in exactly the order they were written.
 */
#include "game/assets/config/ConfigByteWriter.h"

#include <bit>
#include <limits>
#include <stdexcept>
#include <string>

namespace cfg {

void ConfigByteWriter::WriteBool(bool value) { bytes_.push_back(value ? 1 : 0); }

void ConfigByteWriter::WriteByte(std::uint8_t value) { bytes_.push_back(value); }

void ConfigByteWriter::WriteInt(std::int32_t value) {
  // As unsigned, negative ints become large values and fall through to the five-byte form: -1 is
  // written as F0 FF FF FF FF.
  const auto u = static_cast<std::uint32_t>(value);
  auto byte = [](std::uint32_t v) { return static_cast<std::uint8_t>(v & 0xFFu); };
  if (u < 0x80u) {
    bytes_.push_back(byte(u));
  } else if (u < 0x4000u) {
    // Below 0x4000 the shifted part fits in six bits and cannot disturb the marker: 300 becomes
    // 0x81 0x2C.
    bytes_.insert(bytes_.end(), {byte(0x80u | (u >> 8)), byte(u)});
  } else if (u < 0x200000u) {
    bytes_.insert(bytes_.end(), {byte(0xC0u | (u >> 16)), byte(u >> 8), byte(u)});
  } else if (u < 0x10000000u) {
    bytes_.insert(bytes_.end(), {byte(0xE0u | (u >> 24)), byte(u >> 16), byte(u >> 8), byte(u)});
  } else {
    bytes_.insert(bytes_.end(), {std::uint8_t{0xF0}, byte(u >> 24), byte(u >> 16), byte(u >> 8), byte(u)});
  }
}

void ConfigByteWriter::WriteCount(std::int32_t value) { WriteInt(value); }

void ConfigByteWriter::WriteFloat(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // Lowest byte first, unlike the ints: 1.0f (0x3F800000) is written as 00 00 80 3F.
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFFu));
}

void ConfigByteWriter::WriteString(std::string_view text) {
  // Checked before the cast, since a larger size would turn into a wrong or negative length.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("table string of " + std::to_string(text.size()) + " bytes is too long");
  }
  WriteInt(static_cast<std::int32_t>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace cfg
