/*
 * Pins down the geometry routines at their edges: points in polygons and boxes, overlapping boxes,
 * signed areas, and the tolerances that decide when two points count as near. TOLSET without a
 * window takes its limits from the shared GEOCUR.HDR, so its test sets them first.
 */
#include "files/geompred.h"

#include <gtest/gtest.h>

#include <cmath>

#include "files/geofile.h"

namespace {

const float sqx[5] = {0, 1, 1, 0, 0}, sqy[5] = {0, 0, 1, 1, 0};

struct PipCase {
  float x, y;
  bool inside;
};

class PointInSquare : public ::testing::TestWithParam<PipCase> {};

// Points on the left and top edges count as inside, those on the right and bottom as outside, so a
// point on an edge shared by two squares belongs to one of them.
TEST_P(PointInSquare, HalfOpenEdges) {
  EXPECT_EQ(PNTINP(GetParam().x, GetParam().y, 5, sqx, sqy), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Table, PointInSquare,
                         ::testing::Values(PipCase{0.5f, 0.5f, true}, PipCase{1.5f, 0.5f, false},
                                           PipCase{0.5f, 0.0f, false}, PipCase{0.5f, 1.0f, true},
                                           PipCase{0.0f, 0.5f, true}, PipCase{1.0f, 0.5f, false},
                                           PipCase{-0.1f, 0.5f, false}));

TEST(Boxes, EdgesAreOutsideAndTouchingBoxesDoNotOverlap) {
  EXPECT_TRUE(INBOX(0.5f, 0.5f, 0, 0, 1, 1));
  EXPECT_FALSE(INBOX(1.0f, 0.5f, 0, 0, 1, 1));
  EXPECT_FALSE(INBOX(0.5f, 0.0f, 0, 0, 1, 1));
  EXPECT_TRUE(BOXOVL(0, 0, 1, 1, 0.5f, 0.5f, 2, 2));
  // Boxes are given as lowest x, lowest y, highest x, highest y; these two share just the line x =
  // 1.
  EXPECT_FALSE(BOXOVL(0, 0, 1, 1, 1, 0, 2, 1));
  EXPECT_FALSE(BOXOVL(0, 0, 1, 1, 0, 1, 1, 2));
}

TEST(Areas, SignFollowsOrientation) {
  const float cwx[5] = {0, 0, 1, 1, 0}, cwy[5] = {0, 1, 1, 0, 0};
  // Counter-clockwise gives a positive area, clockwise a negative one; PARABS drops the sign.
  EXPECT_FLOAT_EQ(PARSGN(5, sqx, sqy), 1.0f);
  EXPECT_FLOAT_EQ(PARSGN(5, cwx, cwy), -1.0f);
  EXPECT_FLOAT_EQ(PARABS(5, cwx, cwy), 1.0f);
  EXPECT_EQ(PARABS(1, sqx, sqy), 0.0f);
  EXPECT_EQ(PARABS(0, sqx, sqy), 0.0f);
}

TEST(Distances, KilometresToDegreesAndNearPoints) {
  EXPECT_EQ(KMTODG(0.0f), 0.0f);
  EXPECT_NEAR(KMTODG(6378.2f), 45.0f, 1e-4f);
  EXPECT_TRUE(NEARPT(1, 1, 1.001f, 0.999f, 0.0011f, 0.0011f));
  EXPECT_FALSE(NEARPT(1, 1, 1.01f, 1, 0.001f, 0.001f));
}

TEST(Tolerances, FollowTheMagnitudesOfTheWindowLimits) {
  GEOCUR.HDR.WXMIN = 1000.0f;
  GEOCUR.HDR.WXMAX = 3000.0f;
  GEOCUR.HDR.WYMIN = -50.0f;
  GEOCUR.HDR.WYMAX = -150.0f;
  float tx, ty;
  TOLSET(tx, ty);
  // Limits of one sign: the sum of the limits, bit for bit.
  EXPECT_EQ(tx, std::fabs(1e-6f * (1000.0f + 3000.0f)));
  EXPECT_EQ(ty, std::fabs(1e-6f * (-50.0f + -150.0f)));
  // Across 0 the tolerance keeps the size of the coordinates.
  GEOCUR.HDR.WXMIN = -10.0f;
  GEOCUR.HDR.WXMAX = 10.0f;
  // Adding the limits would give 0 here, so their magnitudes count: 10 + 10 = 20, times 1e-6.
  TOLSET(tx, ty);
  EXPECT_EQ(tx, 20.0f * 1e-6f);
  EXPECT_TRUE(NEARPT(0.0f, 0.0f, 1e-5f, 0.0f, tx, ty));
  const float world[4] = {-500.0f, 500.0f, -180.0f, 20.0f};
  TOLSET(tx, ty, world);
  EXPECT_EQ(tx, 1000.0f * 1e-6f);
  EXPECT_EQ(ty, 200.0f * 1e-6f);
}

}  // namespace
