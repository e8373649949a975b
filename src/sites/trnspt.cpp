// TRNSPT: capacity-constrained allocation as a transportation problem, solved
// by the network simplex on a spanning-tree basis (rows, sites and a root
// joined by big-cost start arcs), zero flows allowed in the basis. The leaving
// arc follows the strongly feasible tree rule, so the pivots terminate.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "sites/loccom.h"

namespace {

constexpr int64_t kInf = std::numeric_limits<int64_t>::max();

struct Simplex {
  int32_t m = 0, n = 0, root = 0;
  int64_t nreal = 0;
  std::vector<double> cost;  // real arcs then one start arc per node
  std::vector<int64_t> flow;
  std::vector<int32_t> tail, head;  // start arcs only; real arcs are (e / n, m + e % n)
  std::vector<uint8_t> inTree;
  // tree
  std::vector<int32_t> parent, pred, depth, firstChild, nextSib, prevSib;
  std::vector<uint8_t> up;  // pred arc runs from the node to its parent
  std::vector<double> pi, predCost;  // the pred arc's cost, kept beside the node


  int32_t tailOf(int64_t e) const { return e < nreal ? int32_t(e / n) : tail[e - nreal]; }
  int32_t headOf(int64_t e) const { return e < nreal ? m + int32_t(e % n) : head[e - nreal]; }

  void unlink(int32_t v) {
    int32_t p = parent[v];
    if (prevSib[v] >= 0) nextSib[prevSib[v]] = nextSib[v];
    else firstChild[p] = nextSib[v];
    if (nextSib[v] >= 0) prevSib[nextSib[v]] = prevSib[v];
    prevSib[v] = nextSib[v] = -1;
  }
  void link(int32_t v, int32_t p) {
    parent[v] = p;
    prevSib[v] = -1;
    nextSib[v] = firstChild[p];
    if (firstChild[p] >= 0) prevSib[firstChild[p]] = v;
    firstChild[p] = v;
  }
  void setFromParent(int32_t v) {
    int32_t p = parent[v];
    depth[v] = depth[p] + 1;
    double c = predCost[v];
    pi[v] = up[v] ? pi[p] - c : pi[p] + c;
  }
  // Depth and prices of the subtree under v, v itself included, in preorder.
  void refresh(int32_t v) {
    int32_t w = v;
    while (true) {
      setFromParent(w);
      if (firstChild[w] >= 0) {
        w = firstChild[w];
        continue;
      }
      while (w != v && nextSib[w] < 0) w = parent[w];
      if (w == v) return;
      w = nextSib[w];
    }
  }

  void pivot(int64_t in) {
    int32_t k = tailOf(in), l = headOf(in);
    int32_t a = k, b = l;
    while (a != b) {
      if (depth[a] > depth[b]) a = parent[a];
      else if (depth[b] > depth[a]) b = parent[b];
      else { a = parent[a]; b = parent[b]; }
    }
    int32_t join = a;
    // Last blocking arc walking from the apex in the entering direction.
    int64_t delta = kInf;
    int32_t out = -1, side = 0;
    for (int32_t u = k; u != join; u = parent[u]) {
      int64_t d = up[u] ? flow[pred[u]] : kInf;
      if (d < delta) { delta = d; out = u; side = 1; }
    }
    for (int32_t u = l; u != join; u = parent[u]) {
      int64_t d = up[u] ? kInf : flow[pred[u]];
      if (d <= delta) { delta = d; out = u; side = 2; }
    }
    if (delta > 0) {
      flow[in] += delta;
      for (int32_t u = k; u != join; u = parent[u]) flow[pred[u]] += up[u] ? -delta : delta;
      for (int32_t u = l; u != join; u = parent[u]) flow[pred[u]] += up[u] ? delta : -delta;
    }
    int32_t uin = side == 1 ? k : l, vin = side == 1 ? l : k;
    inTree[pred[out]] = 0;
    inTree[in] = 1;
    // Reverse the path uin .. out and hang it below vin.
    int32_t w = uin, newParent = vin;
    int64_t newPred = in;
    bool newUp = (k == uin);
    while (true) {
      int32_t oldParent = parent[w];
      int64_t oldPred = pred[w];
      bool oldUp = up[w];
      unlink(w);
      link(w, newParent);
      pred[w] = int32_t(newPred);
      predCost[w] = cost[newPred];
      up[w] = newUp;
      if (w == out) break;
      newParent = w;
      newPred = oldPred;
      newUp = !oldUp;
      w = oldParent;
    }
    refresh(uin);
  }
};

}  // namespace

void TRNSPT(int32_t NSITE, int32_t NDEM, std::vector<float>& DISTAB, std::vector<int32_t>& ALLOC,
            const int32_t* SITCAP, const int32_t* DEMW, int32_t& STATUS) {
  STATUS = 0;
  const int32_t n = NSITE;
  double dmax = 0.0;
  for (int64_t c = 0; c < int64_t(NDEM) * n; ++c) dmax = std::max(dmax, double(DISTAB[c]));
  int64_t totcap = 0, totdem = 0;
  for (int32_t j = 0; j < n; ++j) {
    if (SITCAP[j] <= 0) { STATUS = 4; return; }
    totcap += SITCAP[j];
  }
  for (int32_t i = 0; i < NDEM; ++i) totdem += DEMW[i];
  if (totcap < totdem) { STATUS = 1; return; }
  const bool dummy = totcap > totdem;
  const int32_t m = NDEM + (dummy ? 1 : 0);
  DISTAB.resize(size_t(m) * n);
  ALLOC.assign(size_t(m) * n, 0);
  if (dummy)
    for (int32_t j = 0; j < n; ++j) DISTAB[size_t(NDEM) * n + j] = float(2.0 * dmax);
  if (m == 0 || n == 0) return;

  Simplex s;
  s.m = m;
  s.n = n;
  s.root = m + n;
  s.nreal = int64_t(m) * n;
  const int32_t nodes = m + n + 1;
  const int64_t narcs = s.nreal + m + n;
  double cmax = dummy ? 2.0 * dmax : dmax;
  double big = (cmax > 0 ? cmax : 1.0) * double(m + n + 2);
  s.cost.resize(narcs);
  for (int64_t e = 0; e < s.nreal; ++e) s.cost[e] = DISTAB[e];
  s.flow.assign(narcs, 0);
  s.tail.resize(m + n);
  s.head.resize(m + n);
  s.inTree.assign(narcs, 0);
  s.parent.assign(nodes, -1);
  s.pred.assign(nodes, -1);
  s.depth.assign(nodes, 0);
  s.firstChild.assign(nodes, -1);
  s.nextSib.assign(nodes, -1);
  s.prevSib.assign(nodes, -1);
  s.up.assign(nodes, 0);
  s.pi.assign(nodes, 0.0);
  s.predCost.assign(nodes, 0.0);
  // Start tree: every node on the root; a row with demand sends it up, a
  // row without and every site hang down with zero or their capacity.
  for (int32_t v = 0; v < m + n; ++v) {
    int64_t e = s.nreal + v;
    int64_t supply = v < m ? (v < NDEM ? DEMW[v] : totcap - totdem) : -int64_t(SITCAP[v - m]);
    s.cost[e] = big;
    if (supply > 0) {
      s.tail[v] = v;
      s.head[v] = s.root;
      s.flow[e] = supply;
      s.up[v] = 1;
    } else {
      s.tail[v] = s.root;
      s.head[v] = v;
      s.flow[e] = -supply;
      s.up[v] = 0;
    }
    s.pred[v] = int32_t(e);
    s.predCost[v] = big;
    s.inTree[e] = 1;
    s.link(v, s.root);
    s.setFromParent(v);
  }

  // Block pricing: the most negative reduced cost of a block of cells.
  const double eps = dmax > 0 ? 1e-9 * dmax : 1e-9;
  const int64_t block = std::max<int64_t>(10, int64_t(std::ceil(std::sqrt(double(s.nreal)))));
  int64_t next = 0;
  int32_t ni = 0, nj = 0;  // row and site of cell `next`
  while (true) {
    int64_t best = -1;
    double bestRc = -eps;
    int64_t scanned = 0, inBlock = 0;
    int64_t e = next;
    int32_t i = ni, j = nj;
    double pir = s.pi[i];
    while (scanned < s.nreal) {
      if (!s.inTree[e]) {
        double rc = s.cost[e] + pir - s.pi[m + j];
        if (rc < bestRc) { bestRc = rc; best = e; }
      }
      ++scanned;
      ++inBlock;
      ++e;
      if (++j == n) {
        j = 0;
        if (++i == m) { i = 0; e = 0; }
        pir = s.pi[i];
      }
      if (inBlock == block) {
        if (best >= 0) break;
        inBlock = 0;
      }
    }
    if (best < 0) break;
    next = e;
    ni = i;
    nj = j;
    s.pivot(best);
  }
  for (int32_t v = 0; v < m + n; ++v)
    if (s.flow[s.nreal + v] != 0) { STATUS = 5; return; }
  for (int64_t e = 0; e < s.nreal; ++e) ALLOC[e] = int32_t(s.flow[e]);
}
