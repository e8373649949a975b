// MATLOC against scipy.optimize's minimum aggregate travel points, and the
// rules for demand lying on the site.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sites/loccom.h"

namespace {

struct Pts {
  std::vector<float> x, y;
  std::vector<int32_t> w;
};

// The golden file is read as a stream of tagged lines: MAT or PMED begins a new point set, PTS
// adds a point to it, and AT gives the expected optimum and runs MATLOC on the points gathered so
// far.
TEST(MatlocTest, MatchesScipyWeberPoints) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/sites/data/locate_goldens.txt");
  ASSERT_TRUE(in);
  std::string line, tag, name;
  Pts p;
  int cases = 0;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    ls >> tag;
    if (tag == "MAT" || tag == "PMED") {
      p = Pts{};
      ls >> name;
    } else if (tag == "PTS") {
      float x, y;
      int32_t w;
      ls >> x >> y >> w;
      p.x.push_back(x);
      p.y.push_back(y);
      p.w.push_back(w);
    } else if (tag == "AT") {
      double ex, ey;
      ls >> ex >> ey;
      // Status starts at -1 so that the 0 expected below must come from the call.
      int32_t n = int32_t(p.x.size()), sta = 0, status = -1;
      float sx = 0, sy = 0;
      MATLOC(1, n, p.x.data(), p.y.data(), p.w.data(), &sx, &sy, status, &sta, 100000, 1e-6f);
      EXPECT_EQ(status, 0) << name;
      EXPECT_NEAR(sx, ex, 1e-4) << name;
      EXPECT_NEAR(sy, ey, 1e-4) << name;
      ++cases;
    }
  }
  // Guards against a missing or shortened set of goldens, which would otherwise pass with few or
  // no comparisons.
  EXPECT_EQ(cases, 8);
}

// In the first case the weighted mean is (0*10 + 2*12 - 6*4) / 26 = 0, on point 1. The others pull
// 12 one way and 4 the other, net 8, less than the 10 held there, so the site stays. With 16 and 4
// the net 12 exceeds 10.
TEST(MatlocTest, DemandOnTheSite) {
  // The centroid is point 1 (allocation 10); the others pull with 8, then 12.
  struct Case {
    const char* what;
    Pts pts;
    bool stays;
  } cases[] = {
      {"pull 8 leaves it on the point", {{0, 2, -6}, {0, 0, 0}, {10, 12, 4}}, true},
      {"pull 12 moves it", {{0, 2, -8}, {0, 0, 0}, {10, 16, 4}}, false},
      {"all demand on one point", {{3, 3}, {7, 7}, {5, 9}}, true},
  };
  for (const auto& c : cases) {
    int32_t n = int32_t(c.pts.x.size()), sta = 0, status;
    float sx = -1, sy = -1;
    MATLOC(1, n, c.pts.x.data(), c.pts.y.data(), c.pts.w.data(), &sx, &sy, status, &sta, 1000, 1e-6f);
    if (c.stays) {
      EXPECT_FLOAT_EQ(sx, c.pts.x[0]) << c.what;
      EXPECT_FLOAT_EQ(sy, c.pts.y[0]) << c.what;
    } else {
      EXPECT_GT(std::abs(sx - c.pts.x[0]), 0.01f) << c.what;
    }
  }
}

TEST(MatlocTest, SiteWithoutDemandStaysWithStatusOne) {
  std::vector<float> x = {0, 10}, y = {0, 0};
  // Allocations run point by point with one column per site: site 1 gets 5 and 7, site 2 gets 0
  // from both.
  std::vector<int32_t> alloc = {5, 0, 7, 0}, sta = {0, 0};
  float sx[2] = {1, 42}, sy[2] = {1, 43};
  int32_t status;
  MATLOC(2, 2, x.data(), y.data(), alloc.data(), sx, sy, status, sta.data(), 100, 1e-6f);
  EXPECT_EQ(status, 1);
  EXPECT_FLOAT_EQ(sx[1], 42);
  EXPECT_FLOAT_EQ(sy[1], 43);
}

}  // namespace
