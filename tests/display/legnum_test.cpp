// Legend numbers: typed formats are read into kind, width and decimals, never
// used as a format text; automatic ones are narrowed to 8 columns.
#include <gtest/gtest.h>

#include "display/legnum.h"

namespace {

using display::NumberFormat;

TEST(LegendFormat, TypedFormatsReadAsKindWidthAndDecimals) {
  struct Case {
    const char* text;
    bool ok;
    // Kind is 1 for I, 2 for F and 3 for E, in either case of letter. Text after the closing
    // bracket is ignored, so "(I4)%n%s" reads as plain (I4).
    int32_t kind, width, decimals;
  } cases[] = {{"(I4)", true, 1, 4, 0},      {"(F8.2)", true, 2, 8, 2}, {"(E9.3)", true, 3, 9, 3},
               {"(i4)", true, 1, 4, 0},      {"", false, 0, 0, 0},      {"(I0)", false, 0, 0, 0},
               {"(F8)", false, 0, 0, 0},     {"(A8)", false, 0, 0, 0},  {"(I4)%n%s", true, 1, 4, 0},
               {"%s%s%s%s", false, 0, 0, 0}, {"(F9.x)", false, 0, 0, 0}};
  for (const Case& c : cases) {
    NumberFormat f;
    EXPECT_EQ(display::parseFormat(c.text, f), c.ok) << c.text;
    // After a refusal the contents of f are not compared; the zeros in those rows are fillers.
    if (!c.ok) continue;
    EXPECT_EQ(f.kind, c.kind) << c.text;
    EXPECT_EQ(f.width, c.width) << c.text;
    EXPECT_EQ(f.decimals, c.decimals) << c.text;
  }
}

TEST(LegendFormat, IntegersRoundHalvesAwayFromZero) {
  // 2.5 is exact in binary, so it is a true half: rounding to even would give 2 where 3 is
  // expected. 12345 needs five columns, and a number too long fills its width with stars.
  NumberFormat i4{1, 4, 0};
  EXPECT_EQ(display::formatNumber(2.5f, i4), "   3");
  EXPECT_EQ(display::formatNumber(-2.5f, i4), "  -3");
  EXPECT_EQ(display::formatNumber(12345.0f, i4), "****");
  EXPECT_EQ(display::formatNumber(2.5f, NumberFormat{2, 6, 2}), "  2.50");
  EXPECT_EQ(display::formatText(NumberFormat{2, 8, 2}), "(F8.2)");
}

TEST(LegendFormat, WideFormatsAreNarrowedToEightColumns) {
  // Width and decimals both drop by three, from 11 and 5 to 8 and 2, so the five places before the
  // point remain.
  NumberFormat a{2, 11, 5};
  EXPECT_TRUE(display::narrow(a));
  EXPECT_EQ(a.width, 8);
  EXPECT_EQ(a.decimals, 2);
  // Here the two columns lost cannot come from the single decimal, which stays.
  NumberFormat b{2, 10, 1};
  EXPECT_TRUE(display::narrow(b));
  EXPECT_EQ(b.width, 8);
  EXPECT_EQ(b.decimals, 1);
  NumberFormat c{1, 10, 0};  // an integer keeps its width, with the warning
  EXPECT_TRUE(display::narrow(c));
  EXPECT_EQ(c.width, 10);
  NumberFormat d{2, 8, 3};
  EXPECT_FALSE(display::narrow(d));
}

}  // namespace
