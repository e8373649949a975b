// TRNSPT at the 120,000-cell capacity (20,000 x 6 and 600 x 200, capacity
// 10% over demand, fixed seed) beside LEMON's NetworkSimplex (block search)
// on the same arrays, dummy row included, in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "sites/loccom.h"

#ifdef TARVO_HAVE_LEMON
#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>
#endif

namespace {

// A problem is made from its two sizes alone, solved in the timed loop, and its total cost is
// shown as a counter. Both solvers build from the same make, so equal arguments give them equal
// problems. dist holds one row of site distances after another, with cell (i, j) at i * sites + j.
// When LEMON is present, its benchmark also solves the problem once with TRNSPT and reports how
// far the totals differ.
struct Problem {
  int32_t rows = 0, sites = 0;
  std::vector<float> dist;
  std::vector<int32_t> dem, cap;
};

Problem make(int32_t rows, int32_t sites) {
  std::mt19937 rng(20261229u);
  std::uniform_real_distribution<float> u(0.0f, 1000.0f);
  std::uniform_int_distribution<int32_t> w(1, 1000);
  Problem p;
  p.rows = rows;
  p.sites = sites;
  std::vector<float> dx(rows), dy(rows), sx(sites), sy(sites);
  for (auto& v : dx) v = u(rng);
  for (auto& v : dy) v = u(rng);
  for (auto& v : sx) v = u(rng);
  for (auto& v : sy) v = u(rng);
  p.dist.resize(size_t(rows) * sites);
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < sites; ++j) p.dist[size_t(i) * sites + j] = std::hypot(dx[i] - sx[j], dy[i] - sy[j]);
  int64_t total = 0;
  p.dem.resize(rows);
  for (auto& v : p.dem) total += (v = w(rng));
  // The tenth is rounded down: a demand of 1005 gives a capacity of 1105. Over 6 sites that is 184
  // each, and the last site takes the remaining 1, so the capacities add up exactly.
  int64_t capTotal = total + total / 10;
  p.cap.assign(sites, int32_t(capTotal / sites));
  p.cap[sites - 1] += int32_t(capTotal - int64_t(capTotal / sites) * sites);
  return p;
}

double tarvoTotal(const Problem& p) {
  // Each call starts from a fresh copy, whatever the solver does to it; the copying is part of the
  // timed work.
  std::vector<float> d = p.dist;
  std::vector<int32_t> a;
  int32_t status;
  TRNSPT(p.sites, p.rows, d, a, p.cap.data(), p.dem.data(), status);
  double t = 0;
  for (size_t c = 0; c < a.size(); ++c) t += double(a[c]) * d[c];
  // -1 marks a failed solve.
  return status == 0 ? t : -1.0;
}

#ifdef TARVO_HAVE_LEMON
double lemonTotal(const Problem& p) {
  using G = lemon::SmartDigraph;
  G g;
  double dmax = 0;
  for (float v : p.dist) dmax = std::max(dmax, double(v));
  int64_t tc = 0, td = 0;
  for (int32_t v : p.cap) tc += v;
  for (int32_t v : p.dem) td += v;
  // Spare capacity goes to one extra row, whose supply of tc - td makes supplies and demands sum
  // to zero. Its arcs cost twice the largest distance, rounded to float.
  int32_t rows = p.rows + (tc > td ? 1 : 0);
  std::vector<G::Node> rn(rows), sn(p.sites);
  for (auto& v : rn) v = g.addNode();
  for (auto& v : sn) v = g.addNode();
  G::ArcMap<double> cost(g);
  G::NodeMap<int64_t> supply(g);
  for (int32_t i = 0; i < rows; ++i) {
    supply[rn[i]] = i < p.rows ? p.dem[i] : tc - td;
    for (int32_t j = 0; j < p.sites; ++j)
      cost[g.addArc(rn[i], sn[j])] = i < p.rows ? double(p.dist[size_t(i) * p.sites + j]) : double(float(2.0 * dmax));
  }
  for (int32_t j = 0; j < p.sites; ++j) supply[sn[j]] = -int64_t(p.cap[j]);
  lemon::NetworkSimplex<G, int64_t, double> ns(g);
  ns.costMap(cost).supplyMap(supply);
  if (ns.run(lemon::NetworkSimplex<G, int64_t, double>::BLOCK_SEARCH) != ns.OPTIMAL) return -1.0;
  return ns.totalCost();
}
#endif

void BM_Trnspt(benchmark::State& st) {
  Problem p = make(int32_t(st.range(0)), int32_t(st.range(1)));
  double t = 0;
  for (auto _ : st) benchmark::DoNotOptimize(t = tarvoTotal(p));
  st.counters["total"] = t;
}

#ifdef TARVO_HAVE_LEMON
void BM_LemonNetworkSimplex(benchmark::State& st) {
  Problem p = make(int32_t(st.range(0)), int32_t(st.range(1)));
  double t = 0;
  for (auto _ : st) benchmark::DoNotOptimize(t = lemonTotal(p));
  st.counters["total"] = t;
  // This solve is outside the loop and is not timed. The divisor is at least 1, so a zero total
  // cannot divide by zero.
  double ours = tarvoTotal(p);
  st.counters["rel_diff"] = std::fabs(ours - t) / std::max(1.0, std::fabs(t));
}
BENCHMARK(BM_LemonNetworkSimplex)->Args({20000, 6})->Args({600, 200})->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_Trnspt)->Args({20000, 6})->Args({600, 200})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
