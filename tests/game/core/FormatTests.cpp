/*
 * Checks the game's number texts while the C locale asks for a decimal comma: distances, sizes and
 * plain fixed-point numbers must keep the point and round as listed.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "game/core/UtilsTool.h"

TEST(Format, SizesAndDistancesUseThePointWhateverTheLocale) {
  // A comma-decimal locale must not leak into the game's texts.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  const struct {
    float meters;
    const char* text;
  } distances[] = {{1000.0f, "1000 m"}, {1500.0f, "1.50 Km"}, {12.6f, "13 m"}, {1000.5f, "1.00 Km"},
                   {0.0f, "0 m"},       {0.5f, "1 m"},        {2.5f, "3 m"},   {999.4f, "999 m"},  {123456.0f, "123.46 Km"}};
  // Exactly 1000 stays in metres, and 1000.5 is already 1.0005 km, shown as 1.00. Halves go up:
  // 2.5 gives 3, where rounding to even would give 2.
  for (const auto& c : distances) EXPECT_EQ(UtilsTool::ConvertMetersToKmeters(c.meters), c.text) << c.meters;
  // A megabyte is 1048576 bytes here: 5 times that is 5242880.
  EXPECT_EQ(UtilsTool::ConvertBytesToMegabytes(5242880), "5.00M");
  EXPECT_EQ(UtilsTool::ConvertBytesToMegabytes(0), "0.00M");
  EXPECT_EQ(UtilsTool::ConvertBytesToMegabytes(1572864), "1.50M");
  EXPECT_EQ(UtilsTool::FormatFixed(9.995, 2), "9.99") << "9.995 is just below the half as a double";
  EXPECT_EQ(UtilsTool::FormatFixed(9.9951, 2), "10.00");
  // A negative number that rounds to zero loses its sign.
  EXPECT_EQ(UtilsTool::FormatFixed(-0.4, 0), "0");
  EXPECT_EQ(UtilsTool::FormatFixed(-1.5, 0), "-2");
  std::setlocale(LC_ALL, "C");
}
