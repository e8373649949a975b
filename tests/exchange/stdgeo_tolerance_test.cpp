// The standard reader joins a polygon's segments with the tolerance TOLSET
// gives its window, and with no less than the zone builder joined with.
#include <gtest/gtest.h>

#include "exchange/stdgeo.h"
#include "stdtext.h"

using namespace exchange::stdgeo;
using namespace stdtext;

namespace {

// A square of two segments whose second starts DX from where the first ends.
bool joins(std::vector<double> window, double dx, int tol, float floorX = 0.0f) {
  const double x0 = window[0], x1 = window[1], y0 = window[2], y1 = window[3];
  std::string t = "T\n" + map(window, 0, 0, tol) + "SEGMENTS\n" + ints({2}) +
                  segment(1, "A", "", {x0, y0, x1, y0, x1, y1}) + segment(2, "A", "", {x1 + dx, y1, x0, y1, x0, y0}) +
                  "ZONES\n" + ints({1}) + zone("A", {1}) + "POLYGONS\n" + ints({1}) +
                  polygon(1, "A", 0, {x0, x1, y0, y1, 0, 0, 0}, {1, 2});
  Data d;
  std::string message;
  if (!read(t, 1, d, message)) return false;
  d.joinedWith[0] = floorX;
  Layout l;
  Report r;
  return build(d, 102, l, r, message);
}

}  // namespace

TEST(StdGeoTolerance, AWindowAcrossZeroKeepsItsTolerance) {
  // -500..500: 0.001 per unit of the code, as 0..1000 has.
  EXPECT_TRUE(joins({-500, 500, 0, 1000}, 0.0015, 2));
  EXPECT_FALSE(joins({-500, 500, 0, 1000}, 0.0015, 1));
  EXPECT_TRUE(joins({0, 1000, 0, 1000}, 0.0015, 2));
  EXPECT_FALSE(joins({0, 1000, 0, 1000}, 0.0015, 1));
}

TEST(StdGeoTolerance, NoLessThanTheBuilderJoinedWith) {
  EXPECT_FALSE(joins({0, 1000, 0, 1000}, 0.003, 1));
  EXPECT_TRUE(joins({0, 1000, 0, 1000}, 0.003, 1, 0.005f));
}
