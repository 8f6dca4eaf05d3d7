/*
 * Decodes table values from an in-memory byte vector through one forward-moving cursor. The
 * readers check the bytes left through Require or Remaining, decode, and only then advance
 * position_, which is what keeps the cursor in place on failure. Bool reads rest on ReadByte,
 * while counts and string lengths rest on ReadInt, so the compact int format is decoded in one
 * place. Failures end in Fail, which adds the file name and the current record index to the error.
 */
#include "game/assets/config/ConfigByteBuffer.h"

#include <bit>
#include <utility>

#include "game/assets/config/ConfigError.h"

namespace cfg {

ConfigByteBuffer::ConfigByteBuffer(std::vector<std::uint8_t> bytes, std::string fileName)
    : bytes_(std::move(bytes)), fileName_(std::move(fileName)) {}

void ConfigByteBuffer::Require(std::size_t at, std::size_t needed, std::string_view owner,
                               std::string_view field) const {
  // `at` never passes the end, so the subtraction cannot wrap and no sum can overflow.
  if (needed > bytes_.size() - at) Fail(at, needed, owner, field);
}

void ConfigByteBuffer::Fail(std::size_t at, std::size_t needed, std::string_view owner,
                            std::string_view field) const {
  // The dotted path is built only here, on failure, so successful reads pay nothing for their
  // labels: owner "CarItem" and field "Id" give "CarItem.Id".
  std::string path;
  path.reserve(owner.size() + 1 + field.size());
  path.append(owner).append(".").append(field);
  throw ConfigReadError(fileName_, recordIndex_, std::move(path), at, needed, bytes_.size() - at);
}

// Any nonzero byte counts as true, not just 1.
bool ConfigByteBuffer::ReadBool(std::string_view owner, std::string_view field) {
  return ReadByte(owner, field) != 0;
}

std::uint8_t ConfigByteBuffer::ReadByte(std::string_view owner, std::string_view field) {
  Require(position_, 1, owner, field);
  return bytes_[position_++];
}

std::int32_t ConfigByteBuffer::ReadInt(std::string_view owner, std::string_view field) {
  // The first byte must be checked alone, because it decides how many bytes the later check asks
  // for.
  Require(position_, 1, owner, field);
  const std::uint8_t* p = bytes_.data() + position_;
  const std::uint32_t h = p[0];
  std::uint32_t value = 0;
  std::size_t length = 0;
  if (h < 0x80) {
    length = 1;
    value = h;
  } else if (h < 0xC0) {
    length = 2;
    Require(position_, length, owner, field);
    // The mask strips the two marker bits and leaves the high six bits of the value: 0x81 0x2C
    // gives (1 << 8) | 0x2C = 300.
    value = ((h & 0x3Fu) << 8) | p[1];
  } else if (h < 0xE0) {
    length = 3;
    Require(position_, length, owner, field);
    value = ((h & 0x1Fu) << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  } else if (h < 0xF0) {
    length = 4;
    Require(position_, length, owner, field);
    value = ((h & 0x0Fu) << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  } else {
    // The low four bits of the first byte carry nothing in the long form.
    length = 5;
    Require(position_, length, owner, field);
    value = (std::uint32_t{p[1]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 8) | p[4];
  }
  // Advancing comes last, so a failed length check above leaves the cursor on the first byte.
  position_ += length;
  return static_cast<std::int32_t>(value);  // the 32 bits taken as a signed int
}

// A count may come back negative; the caller decides what that means, and ConfigTable's loop
// simply runs zero times.
std::int32_t ConfigByteBuffer::ReadCount(std::string_view owner, std::string_view field) {
  return ReadInt(owner, field);
}

float ConfigByteBuffer::ReadFloat(std::string_view owner, std::string_view field) {
  Require(position_, 4, owner, field);
  const std::uint8_t* p = bytes_.data() + position_;
  // The value is assembled byte by byte, so the result does not depend on the host's byte order or
  // on alignment.
  const std::uint32_t bits = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                             (std::uint32_t{p[3]} << 24);
  position_ += 4;
  return std::bit_cast<float>(bits);
}

std::string ConfigByteBuffer::ReadString(std::string_view owner, std::string_view field) {
  const std::size_t start = position_;
  const std::int32_t length = ReadInt(owner, field);
  // Zero and negative lengths both give an empty string, with the cursor left just after the
  // length.
  if (length < 1) return {};
  const auto n = static_cast<std::size_t>(length);
  if (n > Remaining()) {
    // Report from the string's start, and leave the cursor there: the string as a whole failed.
    const std::size_t lengthBytes = position_ - start;
    position_ = start;
    // The size reported covers the length prefix too: a one-byte length of 10 with 4 bytes after
    // it says 11 needed, 5 left.
    Fail(start, lengthBytes + n, owner, field);
  }
  // Copied by explicit size, so zero bytes inside the text are kept; the UTF-8 is not validated.
  std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), n);
  position_ += n;
  return text;
}

}  // namespace cfg
