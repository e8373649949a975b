// TRNSPT: the committed glpsol and linprog totals, random problems checked for
// feasibility and for no negative residual cycle, and the failure statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sites/loccom.h"

namespace {

// One transportation problem: m demand rows by n sites. dist is row-major, so row i to site j is
// dist[i * n + j]; dem holds m entries and cap holds n.
struct Problem {
  int32_t m = 0, n = 0;
  std::vector<int32_t> dem, cap;
  std::vector<float> dist;
};

struct Solved {
  int32_t status = -1;
  std::vector<float> dist;
  std::vector<int32_t> alloc;
};

Solved solve(const Problem& p) {
  Solved s;
  // TRNSPT takes the distances by reference and can append a dummy row to them, so it works on a
  // copy. The problem stays unchanged and can be solved again.
  s.dist = p.dist;
  TRNSPT(p.n, p.m, s.dist, s.alloc, p.cap.data(), p.dem.data(), s.status);
  return s;
}

// Runs over all of alloc, so flow in a dummy row is counted at that row's own distance.
double total(const Solved& s) {
  double t = 0;
  for (size_t c = 0; c < s.alloc.size(); ++c) t += double(s.alloc[c]) * s.dist[c];
  return t;
}

// Rows meet their demand, sites stay within capacity, the dummy row holds
// exactly the surplus, and the residual network has no negative cycle.
void expectOptimal(const Problem& p, const Solved& s, const std::string& what) {
  // A failed ASSERT leaves only this function; the calling test carries on unless it checks for
  // failure itself.
  ASSERT_EQ(s.status, 0) << what;
  int64_t td = 0, tc = 0;
  for (int32_t v : p.dem) td += v;
  for (int32_t v : p.cap) tc += v;
  // The extra row exists only when capacity exceeds demand: capacities 40 + 45 against demands 10
  // + 20 + 30 leave 25, so three rows become four.
  const int32_t rows = p.m + (tc > td ? 1 : 0);
  ASSERT_EQ(s.alloc.size(), size_t(rows) * p.n) << what;
  std::vector<int64_t> col(p.n, 0);
  for (int32_t i = 0; i < rows; ++i) {
    int64_t r = 0;
    for (int32_t j = 0; j < p.n; ++j) {
      int32_t a = s.alloc[size_t(i) * p.n + j];
      ASSERT_GE(a, 0) << what;
      r += a;
      col[j] += a;
    }
    ASSERT_EQ(r, i < p.m ? p.dem[i] : tc - td) << what << " row " << i;
  }
  // Equality holds even with spare capacity, because the dummy row's flow counts towards its site.
  for (int32_t j = 0; j < p.n; ++j) ASSERT_EQ(col[j], p.cap[j]) << what << " site " << j;
  // Bellman-Ford over rows and sites: cell arcs row->site at +d, and back at
  // -d where the cell carries flow.
  const int32_t nodes = rows + p.n;
  double dmax = 0;
  for (float d : s.dist) dmax = std::max(dmax, double(d));
  // Scaled to the largest distance, with a floor of 1e-6, so that rounding in the sums does not
  // pass for an improvement.
  const double tol = 1e-6 * std::max(1.0, dmax);
  // Starting every node at zero acts like a source joined to all of them, so a negative cycle is
  // found wherever it lies.
  std::vector<double> pot(nodes, 0.0);
  bool changed = true;
  // Without a negative cycle the potentials settle within this many passes and a quiet pass ends
  // the loop early. A change still seen in the last pass therefore means a cycle.
  for (int32_t pass = 0; pass <= nodes && changed; ++pass) {
    changed = false;
    for (int32_t i = 0; i < rows; ++i)
      for (int32_t j = 0; j < p.n; ++j) {
        double d = s.dist[size_t(i) * p.n + j];
        int32_t c = rows + j;
        if (pot[i] + d < pot[c] - tol) { pot[c] = pot[i] + d; changed = true; }
        if (s.alloc[size_t(i) * p.n + j] > 0 && pot[c] - d < pot[i] - tol) { pot[i] = pot[c] - d; changed = true; }
      }
  }
  EXPECT_FALSE(changed) << what << ": negative residual cycle";
}

TEST(TrnsptTest, MatchesGlpsolAndLinprogTotals) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/sites/data/trnspt_goldens.txt");
  ASSERT_TRUE(in);
  std::string line, tag;
  int cases = 0;
  Problem p;
  std::string name;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    ls >> tag;
    if (tag == "CASE") {
      // The lists below are appended to, so each case must start from empty ones.
      p = Problem{};
      ls >> name >> p.m >> p.n;
    } else if (tag == "DEM") {
      for (int32_t v; ls >> v;) p.dem.push_back(v);
    } else if (tag == "CAP") {
      for (int32_t v; ls >> v;) p.cap.push_back(v);
    } else if (tag == "DIST") {
      for (float v; ls >> v;) p.dist.push_back(v);
    } else if (tag == "TOTAL") {
      double glpk, scipy;
      ls >> glpk >> scipy;
      // The case is solved as soon as its TOTAL line is read, so its other lines must come before
      // it.
      Solved s = solve(p);
      expectOptimal(p, s, name);
      double t = total(s);
      EXPECT_NEAR(t, glpk, 1e-8 * std::max(1.0, glpk)) << name;
      EXPECT_NEAR(t, scipy, 1e-8 * std::max(1.0, scipy)) << name;
      ++cases;
    }
  }
  // Keeps a shortened or misread data file from passing with fewer cases.
  EXPECT_EQ(cases, 20);
}

TEST(TrnsptTest, RandomProblemsAreOptimal) {
  std::mt19937 rng(7);
  for (int k = 0; k < 3000; ++k) {
    Problem p;
    p.m = std::uniform_int_distribution<int32_t>(1, 40)(rng);
    p.n = std::uniform_int_distribution<int32_t>(1, 10)(rng);
    int64_t td = 0;
    for (int32_t i = 0; i < p.m; ++i) {
      // About a quarter of the rows get no demand, which exercises degenerate problems.
      int32_t d = (rng() % 4 == 0) ? 0 : std::uniform_int_distribution<int32_t>(1, 100)(rng);
      p.dem.push_back(d);
      td += d;
    }
    // Odd rounds draw whole distances from 0 to 9, which gives many ties; even rounds draw reals
    // up to 50.
    for (int32_t c = 0; c < p.m * p.n; ++c)
      p.dist.push_back(k % 2 ? float(rng() % 10) : std::uniform_real_distribution<float>(0, 50)(rng));
    int64_t tc = (k % 3 == 0) ? td : td + int64_t(rng() % 50);
    if (tc < p.n) tc = p.n + (k % 3 ? 0 : 0);
    // The division rounds down and the last site takes the remainder: 17 over 5 sites gives 3
    // each, then 5 for the last.
    p.cap.assign(p.n, int32_t(tc / p.n));
    for (auto& c : p.cap) c = std::max(c, 1);
    int64_t sum = 0;
    for (auto c : p.cap) sum += c;
    p.cap[p.n - 1] += int32_t(std::max<int64_t>(0, tc - sum));
    sum = 0;
    for (auto c : p.cap) sum += c;
    if (sum < td) p.cap[p.n - 1] += int32_t(td - sum);
    Solved s = solve(p);
    expectOptimal(p, s, "random " + std::to_string(k));
    // Stops at the first failing problem instead of repeating the report for later ones.
    if (HasFailure()) return;
  }
}

struct StatusCase {
  const char* what;
  std::vector<int32_t> dem, cap;
  int32_t status;
};

TEST(TrnsptTest, Statuses) {
  // Both status 4 cases have total capacity of at least the demand of 30, so the status comes from
  // the bad site and not from a shortage.
  const StatusCase cases[] = {
      {"zero capacity", {10, 20}, {30, 0}, 4},
      {"negative capacity", {10, 20}, {40, -5}, 4},
      {"capacity below demand", {10, 20}, {10, 19}, 1},
      {"row and column used up together", {50, 50}, {50, 50}, 0},
      {"zero demand", {0, 30, 0}, {20, 20}, 0},
      {"single site", {5, 6, 7}, {100}, 0},
  };
  for (const auto& c : cases) {
    Problem p;
    p.m = int32_t(c.dem.size());
    p.n = int32_t(c.cap.size());
    p.dem = c.dem;
    p.cap = c.cap;
    // Cycles through 1, 3, 5, 2, 4.
    for (int32_t k = 0; k < p.m * p.n; ++k) p.dist.push_back(float(1 + (k * 7) % 5));
    Solved s = solve(p);
    EXPECT_EQ(s.status, c.status) << c.what;
    if (c.status == 0) expectOptimal(p, s, c.what);
  }
}

TEST(TrnsptTest, DummyRowTakesTheSurplusAndRunsRepeat) {
  Problem p{3, 2, {10, 20, 30}, {40, 45}, {1, 5, 2, 2, 5, 1}};
  Solved a = solve(p), b = solve(p);
  expectOptimal(p, a, "surplus");
  EXPECT_EQ(a.alloc, b.alloc);
  // Six given cells plus a dummy row of two; cells 6 and 7 are that row.
  ASSERT_EQ(a.dist.size(), 8u);
  EXPECT_FLOAT_EQ(a.dist[6], 10.0f);  // twice the largest distance
  EXPECT_EQ(a.alloc[6] + a.alloc[7], 25);
}

}  // namespace
