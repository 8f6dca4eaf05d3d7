#pragma once
// Read cursor over the bytes of one table file.
//
// Encodings: ints and counts are big-endian compact unsigned ints of 1 to 5 bytes whose length
// is told by the first byte (0xxxxxxx, 10xxxxxx, 110xxxxx, 1110xxxx, 1111----), taken as a
// signed 32-bit int; floats are 4 bytes IEEE-754 little-endian; strings are a length in bytes
// (below 1: empty, nothing follows) and UTF-8 bytes.
//
// Every read checks that its bytes lie before the end before it touches them, and throws
// ConfigReadError naming the file, the record, the field and the offset otherwise; a failed
// read leaves the position where it was. Nothing is allocated from a length the bytes cannot
// back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cfg {

class ConfigByteBuffer {
 public:
  // `fileName` only labels errors (e.g. "lb_caritem.bytes").
  ConfigByteBuffer(std::vector<std::uint8_t> bytes, std::string fileName);

  // Each read names what it reads: `owner` is the record's path ("CarItem",
  // "WheelItem.Center"), `field` the field in it ("Id", "X"). Both only go into errors.
  bool ReadBool(std::string_view owner, std::string_view field);
  std::uint8_t ReadByte(std::string_view owner, std::string_view field);
  std::int32_t ReadInt(std::string_view owner, std::string_view field);
  std::int32_t ReadCount(std::string_view owner, std::string_view field);
  float ReadFloat(std::string_view owner, std::string_view field);
  std::string ReadString(std::string_view owner, std::string_view field);

  std::size_t Position() const { return position_; }
  std::size_t End() const { return bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  const std::string& FileName() const { return fileName_; }

  // The record being read, for errors; -1 while the table's own fields are read.
  void SetRecordIndex(int recordIndex) { recordIndex_ = recordIndex; }
  int RecordIndex() const { return recordIndex_; }

 private:
  // Throws unless `needed` bytes lie at `at` before the end (written so it cannot overflow).
  void Require(std::size_t at, std::size_t needed, std::string_view owner, std::string_view field) const;
  [[noreturn]] void Fail(std::size_t at, std::size_t needed, std::string_view owner, std::string_view field) const;

  std::vector<std::uint8_t> bytes_;
  std::string fileName_;
  std::size_t position_ = 0;
  int recordIndex_ = -1;
};

}  // namespace cfg
