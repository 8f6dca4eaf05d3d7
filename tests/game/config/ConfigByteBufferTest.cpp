// The byte reader and writer: every compact-int form, floats, strings, bools, and what a
// value that runs past the end does.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigByteWriter.h"
#include "game/assets/config/ConfigError.h"
#include "tests/game/config/TableTestUtil.h"

namespace {

using cfg::ConfigByteBuffer;
using cfg::ConfigByteWriter;
using cfg::ConfigReadError;
using tabletest::Bytes;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Gives the reader its bytes along with the file name that its errors report.
ConfigByteBuffer Buf(std::vector<std::uint8_t> bytes) { return ConfigByteBuffer(std::move(bytes), "test.bytes"); }

// One encoded value with the number of bytes a read must use up, which may be fewer than there are
// bytes.
struct IntCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::int32_t value;
  std::size_t consumed;
};

// The leading one bits of the first byte say how many bytes follow, and the remaining bits are the
// value, high byte first. 0x83 0xE9 starts with binary 10, so it has two bytes: 0x03 and 0xE9 give
// 3 * 256 + 233 = 1001. The forms hold 7, 14, 21 and 28 bits, and the fifth carries a full 32 bits
// after its first byte, whose low four bits are ignored.
TEST(ConfigByteBufferTest, ReadsEveryCompactIntForm) {
  // Each boundary appears from both sides, such as 16383 in two bytes and 16384 in three. A reader
  // must also accept a longer form than needed, so 5 may come in any of the five lengths.
  const std::vector<IntCase> cases = {
      {"zero", Bytes({0x00}), 0, 1},
      {"largest one-byte", Bytes({0x7F}), 127, 1},
      {"smallest two-byte", Bytes({0x80, 0x80}), 128, 2},
      {"default car id", Bytes({0x83, 0xE9}), 1001, 2},
      {"largest two-byte", Bytes({0xBF, 0xFF}), 16383, 2},
      {"smallest three-byte", Bytes({0xC0, 0x40, 0x00}), 16384, 3},
      {"largest three-byte", Bytes({0xDF, 0xFF, 0xFF}), (1 << 21) - 1, 3},
      {"smallest four-byte", Bytes({0xE0, 0x20, 0x00, 0x00}), 1 << 21, 4},
      {"largest four-byte", Bytes({0xEF, 0xFF, 0xFF, 0xFF}), (1 << 28) - 1, 4},
      {"smallest five-byte", Bytes({0xF0, 0x10, 0x00, 0x00, 0x00}), 1 << 28, 5},
      {"int max", Bytes({0xF0, 0x7F, 0xFF, 0xFF, 0xFF}), kMax, 5},
      {"minus one", Bytes({0xF0, 0xFF, 0xFF, 0xFF, 0xFF}), -1, 5},
      {"int min", Bytes({0xF0, 0x80, 0x00, 0x00, 0x00}), kMin, 5},
      {"five-byte low bits ignored", Bytes({0xF5, 0x00, 0x00, 0x00, 0x01}), 1, 5},
      {"five-byte all low bits set", Bytes({0xFF, 0x00, 0x00, 0x00, 0x01}), 1, 5},
      {"non-minimal two-byte", Bytes({0x80, 0x05}), 5, 2},
      {"non-minimal two-byte zero", Bytes({0x80, 0x00}), 0, 2},
      {"non-minimal three-byte", Bytes({0xC0, 0x00, 0x05}), 5, 3},
      {"non-minimal four-byte", Bytes({0xE0, 0x00, 0x00, 0x05}), 5, 4},
      {"non-minimal five-byte", Bytes({0xF0, 0x00, 0x00, 0x00, 0x05}), 5, 5},
      {"trailing byte left alone", Bytes({0x7F, 0xAA}), 127, 1},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigByteBuffer buf = Buf(c.bytes);
    EXPECT_EQ(buf.ReadInt("T", "v"), c.value);
    // The position matters as much as the value: one byte too many or too few would shift all the
    // fields after it.
    EXPECT_EQ(buf.Position(), c.consumed);
  }
}

TEST(ConfigByteBufferTest, CompactIntCutShortFailsAndLeavesThePosition) {
  // The number is the length of the whole value with its first byte, not the count of missing
  // bytes: 0xC0 0x00 has two bytes and needs 3.
  const std::vector<std::pair<std::vector<std::uint8_t>, std::size_t>> cases = {
      {Bytes({}), 1},
      {Bytes({0x80}), 2},
      {Bytes({0xC0, 0x00}), 3},
      {Bytes({0xE0, 0x00, 0x00}), 4},
      {Bytes({0xF0, 0x00, 0x00, 0x00}), 5},
  };
  for (const auto& [bytes, needed] : cases) {
    SCOPED_TRACE(needed);
    // One good byte first, so the failing value does not start at 0.
    ConfigByteBuffer buf = Buf(tabletest::Concat(Bytes({0x01}), bytes));
    ASSERT_EQ(buf.ReadInt("T", "first"), 1);
    try {
      buf.ReadInt("CarItem", "Id");
      FAIL() << "no error";
    } catch (const ConfigReadError& e) {
      EXPECT_EQ(e.FileName(), "test.bytes");
      EXPECT_EQ(e.Field(), "CarItem.Id");
      EXPECT_EQ(e.Offset(), 1u);
      // The text is searched without a plural ending, so it fits both "1 byte" and "2 bytes".
      EXPECT_NE(std::string(e.what()).find("needs " + std::to_string(needed) + " byte"), std::string::npos) << e.what();
    }
    // A failed read uses up nothing, not even the first byte that told it the length.
    EXPECT_EQ(buf.Position(), 1u);
  }
}

TEST(ConfigByteBufferTest, WriterUsesTheShortestFormAndReadsBack) {
  // Negative numbers take five bytes, since their top bit is set and only the longest form has
  // room for it.
  const std::vector<std::pair<std::int32_t, std::size_t>> cases = {
      {0, 1},       {127, 1},         {128, 2},         {1001, 2},        {16383, 2},   {16384, 3},
      {(1 << 21) - 1, 3}, {1 << 21, 4}, {(1 << 28) - 1, 4}, {1 << 28, 5}, {kMax, 5}, {-1, 5}, {kMin, 5},
  };
  for (const auto& [value, length] : cases) {
    SCOPED_TRACE(value);
    ConfigByteWriter w;
    w.WriteInt(value);
    EXPECT_EQ(w.Size(), length);
    ConfigByteBuffer buf = Buf(w.Take());
    EXPECT_EQ(buf.ReadInt("T", "v"), value);
    // Nothing may be left over, or the writer put down more than the reader needs.
    EXPECT_EQ(buf.Remaining(), 0u);
  }

  // And any int at all, seeded.
  std::mt19937 rng(20240101);
  // The generator's sequence is fixed by the C++ standard, so a given seed yields the same raw
  // numbers on each run and a failure can be repeated.
  ConfigByteWriter w;
  std::vector<std::int32_t> values;
  for (int i = 0; i < 2000; ++i) {
    // The width is drawn first, from 0 to 32 bits, so that short forms turn up often. Plain 32-bit
    // numbers would need five bytes in 15 cases out of 16.
    const int bits = static_cast<int>(rng() % 33);
    // Width 32 is handled apart because shifting a 32-bit one by 32 is undefined. Width 5 gives
    // the mask 31, and width 0 gives the mask 0 and so the value 0.
    const std::uint32_t raw = bits == 32 ? rng() : (rng() & ((1u << bits) - 1u));
    values.push_back(static_cast<std::int32_t>(raw));
    w.WriteInt(values.back());
  }
  ConfigByteBuffer buf = Buf(w.Take());
  // The values lie back to back in one buffer, so one misread would spoil those after it. The test
  // therefore stops at the first mismatch.
  for (const std::int32_t v : values) ASSERT_EQ(buf.ReadInt("T", "v"), v);
  EXPECT_EQ(buf.Remaining(), 0u);
}

TEST(ConfigByteBufferTest, FloatsAreLittleEndianAndKeepTheirBits) {
  // The lowest byte comes first: 00 00 80 3F is 0x3F800000, which is 1.0.
  ConfigByteBuffer buf = Buf(Bytes({0x00, 0x00, 0x80, 0x3F,     // 1
                                    0x00, 0x00, 0x20, 0xC0,     // -2.5
                                    0x01, 0x00, 0x00, 0x00,     // smallest denormal
                                    0x01, 0x00, 0xC0, 0x7F,     // a NaN with payload
                                    0x00, 0x00, 0x80}));        // cut short
  EXPECT_EQ(buf.ReadFloat("T", "a"), 1.0f);
  EXPECT_EQ(buf.ReadFloat("T", "b"), -2.5f);
  EXPECT_EQ(buf.ReadFloat("T", "c"), std::numeric_limits<float>::denorm_min());
  // Compared as bits, because a NaN is not equal even to itself. The last 1 is the payload, which
  // must survive the read.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(buf.ReadFloat("T", "d")), 0x7FC00001u);
  EXPECT_THROW(buf.ReadFloat("T", "e"), ConfigReadError);
  // Four floats of 4 bytes were read, and the three bytes of the fifth stay unread.
  EXPECT_EQ(buf.Position(), 16u);

  ConfigByteWriter w;
  w.WriteFloat(-2.5f);
  w.WriteFloat(std::bit_cast<float>(0x7FC00001u));
  EXPECT_EQ(w.Bytes(), Bytes({0x00, 0x00, 0x20, 0xC0, 0x01, 0x00, 0xC0, 0x7F}));
}

// Here consumed counts the length prefix as well: "abc" is 1 + 3 = 4 bytes.
struct StringCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::string text;
  std::size_t consumed;
};

// A string is a compact int with the number of UTF-8 bytes, then the bytes themselves with no
// terminator. A length of zero or below gives an empty string and uses up only the prefix.
TEST(ConfigByteBufferTest, StringsAreCountedInBytes) {
  const std::vector<StringCase> cases = {
      {"empty", Bytes({0x00, 0x41}), "", 1},
      {"negative length is empty", Bytes({0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x41}), "", 5},
      {"most negative length is empty", Bytes({0xF0, 0x80, 0x00, 0x00, 0x00}), "", 5},
      {"ascii", Bytes({0x03, 'a', 'b', 'c', 'd'}), "abc", 4},
      {"two Chinese characters are six bytes", Bytes({0x06, 0xE9, 0xA9, 0xBE, 0xE8, 0x80, 0x83}), "驾考", 7},
      {"non-minimal length", Bytes({0x80, 0x01, 'x'}), "x", 3},
      {"length counts bytes, not characters", Bytes({0x03, 0xE9, 0xA9, 0xBE, 0xE8, 0x80, 0x83}), "驾", 4},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigByteBuffer buf = Buf(c.bytes);
    EXPECT_EQ(buf.ReadString("T", "s"), c.text);
    EXPECT_EQ(buf.Position(), c.consumed);
  }

  ConfigByteWriter w;
  w.WriteString("驾考");
  w.WriteString("");
  EXPECT_EQ(w.Bytes(), Bytes({0x06, 0xE9, 0xA9, 0xBE, 0xE8, 0x80, 0x83, 0x00}));
}

// The length is compared with what is left before any text is taken. Int max with two bytes left
// must end in the same error as being one byte short.
TEST(ConfigByteBufferTest, StringLongerThanTheFileFailsAtItsStart) {
  const std::vector<std::vector<std::uint8_t>> cases = {
      Bytes({0x04, 'a', 'b', 'c'}),                       // one byte short
      Bytes({0xF0, 0x7F, 0xFF, 0xFF, 0xFF, 'a', 'b'}),    // int max
      Bytes({0xC0}),                                      // the length itself is cut
  };
  for (const auto& bytes : cases) {
    // The leading zero byte is an empty string, so the failing one begins at offset 1 and not at
    // the start of the file.
    ConfigByteBuffer buf = Buf(tabletest::Concat(Bytes({0x00}), bytes));
    ASSERT_EQ(buf.ReadString("T", "first"), "");
    try {
      buf.ReadString("NavigationPassenger", "PassengerName");
      FAIL() << "no error";
    } catch (const ConfigReadError& e) {
      EXPECT_EQ(e.Field(), "NavigationPassenger.PassengerName");
      EXPECT_EQ(e.Offset(), 1u);
    }
    // The position goes back to before the length, even when the length itself could be read, as
    // in the first case.
    EXPECT_EQ(buf.Position(), 1u);
  }
}

TEST(ConfigByteBufferTest, BoolIsAnyNonZeroByte) {
  ConfigByteBuffer buf = Buf(Bytes({0x00, 0x01, 0xFF}));
  EXPECT_FALSE(buf.ReadBool("T", "a"));
  EXPECT_TRUE(buf.ReadBool("T", "b"));
  EXPECT_TRUE(buf.ReadBool("T", "c"));
  // The three bytes are used up by now, so the fourth read runs past the end.
  EXPECT_THROW(buf.ReadBool("T", "d"), ConfigReadError);
}

TEST(ConfigByteBufferTest, ErrorNamesFileRecordFieldAndOffset) {
  ConfigByteBuffer buf(Bytes({0x01, 0x02}), "lb_wheelitem.bytes");
  // The reader cannot tell where a record begins, so its caller sets the index, and later errors
  // repeat it.
  buf.SetRecordIndex(3);
  // Uses up one of the two bytes, so the float starts at offset 1 and finds 1 byte where it needs
  // 4.
  buf.ReadByte("WheelItem", "x");
  try {
    buf.ReadFloat("WheelItem.Center", "Y");
    FAIL() << "no error";
  } catch (const ConfigReadError& e) {
    EXPECT_EQ(e.RecordIndex(), 3);
    // The whole text is compared, so a change of wording has to be made here too. The two names
    // are joined with a dot: "WheelItem.Center" and "Y" become WheelItem.Center.Y.
    EXPECT_STREQ(e.what(),
                 "lb_wheelitem.bytes: record 3: cannot read WheelItem.Center.Y at offset 1: needs 4 bytes, 1 left");
  }
}

}  // namespace
