// ALTERN from the p-median optimum of CBC is no worse than it; TORNQV ends
// where no single step improves; the limits and fixed sites of both.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sites/loccom.h"

namespace {

// ALLOC and DISTAB hold one row per demand point and one column per site. The index is widened to
// size_t before multiplying so that a large problem cannot overflow 32 bits, and the sum is kept
// in double.
double totalDistance(const loc::LocCom& L) {
  double t = 0;
  for (int32_t i = 0; i < L.NDEM; ++i)
    for (int32_t j = 0; j < L.NSITE; ++j) t += double(L.ALLOC[size_t(i) * L.NSITE + j]) * L.DISTAB[size_t(i) * L.NSITE + j];
  return t;
}

void demand(loc::LocCom& L, const std::vector<float>& x, const std::vector<float>& y, const std::vector<int32_t>& w) {
  L.NDEM = int32_t(x.size());
  L.DEMX = x;
  L.DEMY = y;
  L.DEMW = w;
  // TOTDEM has to agree with DEMW, so it is summed again from zero whenever the points are
  // replaced: four weights of 5 give 20.
  L.TOTDEM = 0;
  for (int32_t v : w) L.TOTDEM += v;
}

TEST(AlternTest, NoWorseThanThePMedianOptimum) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/sites/data/locate_goldens.txt");
  ASSERT_TRUE(in);
  std::string line, tag, name;
  std::vector<float> x, y;
  std::vector<int32_t> w;
  int32_t p = 0, cases = 0;
  bool pmed = false;
  std::vector<int32_t> sites;
  // The file is read as blocks. A MAT or PMED line starts a new one and empties the points, PTS
  // lines fill it, and TOTAL triggers the run, so it must come after the points and sites. MAT
  // blocks are passed over.
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    ls >> tag;
    if (tag == "MAT" || tag == "PMED") {
      pmed = tag == "PMED";
      x.clear(); y.clear(); w.clear();
      int32_t n;
      ls >> name >> n;
      if (pmed) ls >> p;
    } else if (tag == "PTS") {
      float a, b;
      int32_t c;
      ls >> a >> b >> c;
      x.push_back(a); y.push_back(b); w.push_back(c);
    } else if (tag == "SITES" && pmed) {
      sites.clear();
      for (int32_t s; ls >> s;) sites.push_back(s);
    } else if (tag == "TOTAL" && pmed) {
      double golden;
      ls >> golden;
      loc::LocCom L;
      demand(L, x, y, w);
      L.NSITE = p;
      L.par.CRIDST = 1e-6f;
      L.par.MATMAX = 100000;
      // Set high so that the limit on rounds does not cut the improvement short; the next test
      // shows a site left unmoved when it is 1.
      L.par.ALTMAX = 1000;
      // The file numbers its sites from 1, hence the - 1. ALTERN starts at the optimum itself, so
      // it can only keep or lower the total.
      for (int32_t j = 0; j < p; ++j) L.sol[0].site[j] = loc::Site{x[sites[j] - 1], y[sites[j] - 1], 0, 0, "S"};
      ASSERT_TRUE(ALTERN(L, 0, 1)) << name;
      // A relative margin of one in a million absorbs the rounding of the float coordinates.
      EXPECT_LE(totalDistance(L), golden * (1 + 1e-6)) << name;
      ++cases;
    }
  }
  // Guards against a file that yields no cases, which would otherwise pass without testing
  // anything.
  EXPECT_EQ(cases, 6);
}

TEST(AlternTest, LimitsAndFixedSites) {
  loc::LocCom L;
  demand(L, {0, 10, 20, 30}, {0, 0, 0, 0}, {5, 5, 5, 5});
  L.NSITE = 2;
  // The fourth value is the status: 1 fixes A at (1, 1), 0 leaves B free to move.
  L.sol[0].site[0] = loc::Site{1, 1, 0, 1, "A"};
  L.sol[0].site[1] = loc::Site{29, 1, 0, 0, "B"};
  L.par.ALTMAX = 1;
  ASSERT_TRUE(ALTERN(L, 0, 1));
  EXPECT_FLOAT_EQ(L.sol[1].site[1].x, 29);  // the last MAT move is not applied
  L.par.ALTMAX = 10;
  L.sol[0].site[1].sta = 1;
  ASSERT_TRUE(ALTERN(L, 0, 1));
  EXPECT_FLOAT_EQ(L.sol[1].site[0].x, 1);
  EXPECT_FLOAT_EQ(L.sol[1].site[1].x, 29);
  // A site that wins nothing stays where it was.
  L.sol[0].site[1] = loc::Site{500, 500, 0, 0, "C"};
  // A is free now and nearer to all four points than the site at (500, 500), which is therefore
  // left without demand.
  L.sol[0].site[0].sta = 0;
  ASSERT_TRUE(ALTERN(L, 0, 1));
  EXPECT_FLOAT_EQ(L.sol[1].site[1].x, 500);
  EXPECT_FLOAT_EQ(L.sol[1].site[1].y, 500);
}

TEST(AlternTest, ConstrainedModeStopsOnATransportationFailure) {
  loc::LocCom L;
  demand(L, {0, 10}, {0, 0}, {5, 5});
  L.NSITE = 2;
  // In this mode the capacities count. Two sites of 3 can serve 6 of the 10 units of demand, so
  // ALTERN fails; raising the second to 7 gives exactly 10, which is enough.
  L.par.LAMODE = 2;
  L.sol[0].site[0] = loc::Site{0, 0, 3, 0, "A"};
  L.sol[0].site[1] = loc::Site{10, 0, 3, 0, "B"};
  EXPECT_FALSE(ALTERN(L, 0, 1));
  L.sol[0].site[1].cap = 7;
  EXPECT_TRUE(ALTERN(L, 0, 1));
}

TEST(TornqvTest, NoSingleStepImprovesTheEnd) {
  // The fixed seed repeats the same layouts, so a failure can be reproduced from the layout number
  // in its message.
  std::mt19937 rng(12);
  std::uniform_real_distribution<float> u(0, 100);
  for (int k = 0; k < 10; ++k) {
    loc::LocCom L;
    std::vector<float> x, y;
    std::vector<int32_t> w;
    for (int i = 0; i < 25; ++i) {
      x.push_back(u(rng)); y.push_back(u(rng)); w.push_back(1 + int32_t(rng() % 20));
    }
    demand(L, x, y, w);
    L.NSITE = 3;
    L.par.TORMAX = 1000;
    L.NBARR = 1;
    L.BARR[0] = {50, 20, 50, 80};
    // The third site is fixed. The trial steps below leave it out, and the last check makes sure
    // that it did not move.
    for (int32_t j = 0; j < 3; ++j) L.sol[0].site[j] = loc::Site{u(rng), u(rng), 0, j == 2 ? 1 : 0, "S"};
    int32_t status;
    TORNQV(status, L, 0, 1);
    ASSERT_EQ(status, 0);
    double end = totalDistance(L);
    std::vector<int32_t> sta = {0, 0, 1};
    for (int32_t j = 0; j < 2; ++j)
      for (int axis = 0; axis < 2; ++axis)
        for (float step : {10.0f, -10.0f, 1.0f, -1.0f, 0.1f, -0.1f}) {
          if (axis == 1 && std::fabs(step) < 1.0f) continue;  // y stops at 1
          // Each trial starts from a fresh copy, barrier included, so the steps do not add up and
          // only one coordinate differs from the end position.
          loc::LocCom T = L;
          (axis == 0 ? T.sol[1].site[j].x : T.sol[1].site[j].y) += step;
          // The distances must be worked out again after the step, because NEARST reads them from
          // DISTAB to form the new allocation and total.
          loc::distances(T, 1, 0);
          double total, share;
          NEARST(3, T.NDEM, T.DISTAB.data(), T.ALLOC.data(), T.DEMW.data(), sta.data(), total, share);
          // The small margin covers rounding; a total lower by more than that would mean the
          // search stopped too early.
          EXPECT_GE(total, end - 1e-3) << "layout " << k << " site " << j << " axis " << axis << " step " << step;
        }
    EXPECT_EQ(L.sol[1].site[2].x, L.sol[0].site[2].x);
  }
}

TEST(TornqvTest, LimitsAndModes) {
  loc::LocCom L;
  demand(L, {0, 10, 20}, {0, 0, 0}, {5, 5, 5});
  L.NSITE = 1;
  L.sol[0].site[0] = loc::Site{3, 3, 0, 0, "A"};
  // With no steps allowed the status is 2, yet the target solution is still filled in with the
  // starting position.
  L.par.TORMAX = 0;
  int32_t status;
  TORNQV(status, L, 0, 1);
  EXPECT_EQ(status, 2);
  EXPECT_FLOAT_EQ(L.sol[1].site[0].x, 3);
  L.par.TORMAX = 5;
  // TORNQV does not work in mode 2 and says so with status 1; the mode is set back before the next
  // call.
  L.par.LAMODE = 2;
  TORNQV(status, L, 0, 1);
  EXPECT_EQ(status, 1);
  L.par.LAMODE = 1;
  // With its only site fixed there is nothing to move, and that counts as a normal end with status
  // 0.
  L.sol[0].site[0].sta = 1;
  TORNQV(status, L, 0, 1);
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(L.sol[1].site[0].x, 3);
}

}  // namespace
