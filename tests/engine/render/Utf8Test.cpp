/*
 * Checks that DecodeUtf8 keeps valid text intact and turns broken input into one U+FFFD per bad
 * byte, then carries on with the next byte.
 */
#include <gtest/gtest.h>

#include "engine/render/text/Utf8.h"

namespace engine::render {
namespace {

TEST(Utf8, DecodesAndReplacesEachBrokenByte) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // Some literals are split, as in "\xFF" "b", because a hex escape would swallow a following a or
  // b as another digit.
  const Case cases[] = {
      {"abc", U"abc"},
      {"科目二", U"科目二"},
      {"乘车码：42", U"乘车码：42"},
      {"\xF0\x9F\x9A\x97", U"\U0001F697"},
      {"a\xFF" "b", U"a\uFFFDb"},
      {"\xE4\xB9", U"\uFFFD\uFFFD"},                  // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                  // overlong "/"
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},        // a surrogate
      {"\xE4" "a", U"\uFFFDa"},                       // continuation missing
  };
  for (const Case& c : cases) {
    const std::vector<char32_t> got = DecodeUtf8(c.bytes);
    EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.bytes;
  }
}

}  // namespace
}  // namespace engine::render
