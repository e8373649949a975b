/*
 * Runs NICINT, which turns two limits and a class count into a start, top and step, and NICFMT,
 * which picks a number format for three values. Parameterised fixtures drive both from tables of
 * expected results. A separate test feeds NICINT equal limits, class counts of zero or below and
 * reversed limits, where the check is for a usable interval and not for exact numbers.
 */
#include "files/nicint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The class count n is a target, not a promise. Limits 3.7 and 48.2 with n = 4 give a raw step of
// about 11.1; the expected step is 10, and rounding outwards to 0 and 50 makes five classes.
struct IntCase {
  float low, high;
  int32_t n;
  float start, top, step;
};

class NiceInterval : public ::testing::TestWithParam<IntCase> {};

TEST_P(NiceInterval, RoundsOutwardsToMultiplesOfTheStep) {
  const IntCase& c = GetParam();
  float start, top, step;
  NICINT(c.low, c.high, c.n, start, top, step);
  EXPECT_FLOAT_EQ(step, c.step);
  EXPECT_FLOAT_EQ(start, c.start);
  EXPECT_FLOAT_EQ(top, c.top);
}

INSTANTIATE_TEST_SUITE_P(Table, NiceInterval,
                         ::testing::Values(IntCase{0, 100, 5, 0, 100, 20}, IntCase{3.7f, 48.2f, 4, 0, 50, 10},
                                           IntCase{-0.35f, -0.05f, 3, -0.4f, 0.1f, 0.1f},
                                           IntCase{20, 80, 3, 20, 80, 20}, IntCase{0, 1, 10, 0, 1, 0.1f},
                                           IntCase{-100, -20, 4, -100, -20, 20}));

TEST(NiceInterval, EqualLimitsAndNoClassesGiveAUsableInterval) {
  struct {
    float low, high;
    int32_t n;
  } cases[] = {{50, 50, 5}, {0, 0, 5}, {0, 100, 0}, {0, 100, -3}, {7, 7, 0}};
  for (auto c : cases) {
    // NAN start values make an output that NICINT leaves unassigned fail the isfinite checks.
    float start = NAN, top = NAN, step = NAN;
    NICINT(c.low, c.high, c.n, start, top, step);
    EXPECT_TRUE(std::isfinite(step) && step > 0) << c.low << " " << c.high << " " << c.n;
    EXPECT_TRUE(std::isfinite(start) && std::isfinite(top) && top > start) << c.low << " " << c.high;
    EXPECT_LE(start, std::min(c.low, c.high));
    EXPECT_GE(top, std::max(c.low, c.high));
  }
  // Reversed limits are the caller's fault, but still no division by zero.
  float start, top, step;
  NICINT(10, 2, 4, start, top, step);
  EXPECT_TRUE(std::isfinite(step) && step > 0 && top > start);
}

// The width counts the characters printed. For 0.05, 0.1 and 0.15 the expected width 3 with 2
// decimals has room for ".05" but not for a leading zero, while -2.5 needs 4 for its sign.
struct FmtCase {
  float x1, x2, x3;
  int32_t kind, width, decimals;
};

class NiceFormat : public ::testing::TestWithParam<FmtCase> {};

TEST_P(NiceFormat, ShortestFormatWithEnoughDigits) {
  const FmtCase& c = GetParam();
  int32_t kind, width, dec;
  NICFMT(c.x1, c.x2, c.x3, kind, width, dec);
  EXPECT_EQ(kind, c.kind);
  EXPECT_EQ(width, c.width);
  EXPECT_EQ(dec, c.decimals);
}

INSTANTIATE_TEST_SUITE_P(Table, NiceFormat,
                         ::testing::Values(FmtCase{10, 20, 30, 1, 2, 0}, FmtCase{0.05f, 0.1f, 0.15f, 2, 3, 2},
                                           FmtCase{-2.5f, 0, 2.5f, 2, 4, 1}, FmtCase{1e6f, 2e6f, 3e6f, 3, 7, 1},
                                           FmtCase{0, 0, 0, 1, 0, 0},
                                           // The third value's sign takes no position.
                                           FmtCase{1, 2, -3, 1, 1, 0}, FmtCase{-1, 2, 3, 1, 2, 0},
                                           FmtCase{123.456f, 0, 0, 1, 3, 0}));

}  // namespace
