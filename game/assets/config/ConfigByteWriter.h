#pragma once
// The inverse of ConfigByteBuffer: appends values in the table files' byte format. Ints take
// their shortest compact form (0..127 one byte, below 2^14 two, below 2^21 three, below 2^28
// four, every larger or negative int five). Used by the table writer and by tests.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace cfg {

class ConfigByteWriter {
 public:
  void WriteBool(bool value);
  void WriteByte(std::uint8_t value);
  void WriteInt(std::int32_t value);
  void WriteCount(std::int32_t value);
  void WriteFloat(float value);
  // Throws std::length_error for a text longer than a count can say.
  void WriteString(std::string_view text);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }
  std::size_t Size() const { return bytes_.size(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace cfg
