// NEARST against a brute-force nearest site, ties to the last site, and the
// share won by sites that are not fixed competitors.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "sites/loccom.h"

TEST(NearstTest, AgreesWithBruteForce) {
  // The fixed seed and plain remainders, with no library distribution, make the same cases on each
  // run.
  std::mt19937 rng(3);
  for (int k = 0; k < 200; ++k) {
    int32_t m = 1 + rng() % 30, n = 1 + rng() % 8;
    std::vector<float> d(size_t(m) * n);
    // Six whole values, exact in float, are shared by up to eight sites, so equal distances
    // compare as true ties.
    for (auto& v : d) v = float(rng() % 6);  // many ties
    // Allocations start at -1, so a cell that NEARST fails to write cannot pass for a zero.
    std::vector<int32_t> w(m), sta(n), a(size_t(m) * n, -1);
    for (auto& v : w) v = rng() % 50;
    for (auto& v : sta) v = rng() % 3;
    double total, share;
    NEARST(n, m, d.data(), a.data(), w.data(), sta.data(), total, share);
    double t = 0, s = 0;
    for (int32_t i = 0; i < m; ++i) {
      int32_t best = 0;
      // Accepting an equal distance moves the choice to the later site.
      for (int32_t j = 1; j < n; ++j)
        if (d[i * n + j] <= d[i * n + best]) best = j;
      for (int32_t j = 0; j < n; ++j) ASSERT_EQ(a[i * n + j], j == best ? w[i] : 0);
      t += double(d[i * n + best]) * w[i];
      if (sta[best] != 2) s += w[i];
    }
    EXPECT_DOUBLE_EQ(total, t);
    EXPECT_DOUBLE_EQ(share, s);
  }
}

// Point 1 ties at 3 and has no demand, so it adds 3 * 0. Point 2 sends 7 to site 1 at distance 1,
// giving a total of 7; site 1 is no fixed competitor, so the share is 7 as well.
TEST(NearstTest, ZeroDemandStillGoesToNearestAndTiesGoLast) {
  std::vector<float> d = {3, 3, 1, 2};
  std::vector<int32_t> w = {0, 7}, sta = {0, 2}, a(4, -1);
  double total, share;
  NEARST(2, 2, d.data(), a.data(), w.data(), sta.data(), total, share);
  EXPECT_EQ(a, (std::vector<int32_t>{0, 0, 7, 0}));
  EXPECT_DOUBLE_EQ(total, 7.0);
  EXPECT_DOUBLE_EQ(share, 7.0);
}
