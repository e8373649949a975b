// POLSEG: the crossing pass over every pair of polygon edge and line edge,
// then the classes. The pairs come either from the plain loop or, for
// speed, from the polygon's edge index: each line edge of the line as given
// grows its own run of sub-edges, and what happens inside one run never
// depends on another, so visiting each run's candidate polygon edges in
// order gives the plain loop's line point for point.
#include <algorithm>
#include <cmath>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"
#include "files/geompred.h"
#include "processing/overlay.h"

OVLWRK_t OVLWRK;

namespace overlay {

namespace {

bool gIndexed = true;

bool inOpenBox(double x, double y, double xi, double yi, double tolx, double toly) {
  return std::fabs(x - xi) < tolx && std::fabs(y - yi) < toly;
}

// Strictly inside the edge's extent in each coordinate the edge varies in.
bool between(double x, double y, double ax1, double ay1, double ax2, double ay2) {
  if (ax1 == ax2 && ay1 == ay2) return false;
  if (ax1 != ax2 && !(std::min(ax1, ax2) < x && x < std::max(ax1, ax2))) return false;
  if (ay1 != ay2 && !(std::min(ay1, ay2) < y && y < std::max(ay1, ay2))) return false;
  return true;
}

void tracePoints(const char* label, int32_t n, const float* x, const float* y) {
  logLine(fortran::line("(A,I4)", {std::string(label), n}));
  for (int32_t i = 0; i < n; ++i) logLine(fortran::line("(2F15.6)", {x[i], y[i]}));
}

// One polygon edge against the line edges of a run, from K on while K is
// before LAST; INSERT(k, x, y, status) puts a point at k and says whether
// there was room; MARK(k, status) sets a point's status.
template <class Line, class Insert, class Mark>
bool edgePass(Line& line, double ax1, double ay1, double ax2, double ay2, double tolx, double toly, Insert insert,
              Mark mark, bool trace, int32_t capacity, int32_t& count) {
  for (int32_t k = 0; k + 1 < line.size();) {
    double bx1 = line.x(k), by1 = line.y(k), bx2 = line.x(k + 1), by2 = line.y(k + 1);
    double xi = 0.0, yi = 0.0;
    int32_t r;
    SEGINT(r, bx1, by1, bx2, by2, ax1, ay1, ax2, ay2, xi, yi);
    if (trace) {
      logLine(fortran::line("('SEGINT',I3)", {r}));
      logLine(fortran::line("(4F15.6)", {bx1, by1, bx2, by2}));
      logLine(fortran::line("(4F15.6)", {ax1, ay1, ax2, ay2}));
      logLine(fortran::line("(4F15.6)", {xi, yi}));
    }
    if (r == 1) {
      if (inOpenBox(bx1, by1, xi, yi, tolx, toly)) {
        mark(k, 1);
      } else if (inOpenBox(bx2, by2, xi, yi, tolx, toly)) {
        mark(k + 1, 2);
      } else {
        if (!insert(k + 1, static_cast<float>(xi), static_cast<float>(yi), 3)) return false;
        ++k;
      }
    } else if (r == 2) {
      if (between(bx1, by1, ax1, ay1, ax2, ay2)) {
        if (!insert(k + 1, static_cast<float>(bx1), static_cast<float>(by1), 4)) return false;
        ++k;
      }
      if (between(bx2, by2, ax1, ay1, ax2, ay2)) {
        if (!insert(k + 1, static_cast<float>(bx2), static_cast<float>(by2), 4)) return false;
        ++k;
      }
    }
    if (count >= capacity) return false;
    ++k;
  }
  return true;
}

// The line arrays as the plain loop sees them.
struct WholeLine {
  float* xs;
  float* ys;
  int32_t* st;
  int32_t& n;
  int32_t size() const { return n; }
  double x(int32_t k) const { return xs[k]; }
  double y(int32_t k) const { return ys[k]; }
};

bool plainPass(const float* xp, const float* yp, int32_t np, float* xl, float* yl, int32_t& nl, int32_t* st,
               double tolx, double toly, int32_t capacity, bool trace) {
  WholeLine line{xl, yl, st, nl};
  auto insert = [&](int32_t at, float x, float y, int32_t s) {
    if (nl + 1 > capacity) return false;
    for (int32_t i = nl; i > at; --i) {
      xl[i] = xl[i - 1];
      yl[i] = yl[i - 1];
      st[i] = st[i - 1];
    }
    xl[at] = x;
    yl[at] = y;
    st[at] = s;
    ++nl;
    return true;
  };
  auto mark = [&](int32_t k, int32_t s) { st[k] = s; };
  for (int32_t j = 0; j + 1 < np; ++j)
    if (!edgePass(line, xp[j], yp[j], xp[j + 1], yp[j + 1], tolx, toly, insert, mark, trace, capacity, nl))
      return false;
  return true;
}

// One line edge of the given line and the points inserted into it.
struct Run {
  std::vector<float> xs, ys;
  std::vector<int32_t> st;
  int32_t size() const { return static_cast<int32_t>(xs.size()); }
  double x(int32_t k) const { return xs[k]; }
  double y(int32_t k) const { return ys[k]; }
};

enum class Pass { Done, Capped, Escaped };

// The line is written back only when the pass is done. A crossing that
// lands outside the window its run's candidates were chosen for (a nearly
// parallel pair, computed badly) escapes, and the caller takes the plain
// loop instead.
Pass indexedPass(const float* xp, const float* yp, int32_t np, float* xl, float* yl, int32_t& nl, int32_t* st,
                 double tolx, double toly, int32_t capacity) {
  const int32_t n = nl;
  if (n >= capacity) return Pass::Capped;
  const EdgeIndex& index = indexFor(xp, yp, np);
  static std::vector<float> ox, oy;
  static std::vector<int32_t> ost;
  ox.clear();
  oy.clear();
  ost.clear();
  // The last polygon edge that marked a given point 1 (as a run's start) or
  // 2 (as a run's end): the later write stands, as in the plain loop.
  std::vector<int32_t> startBy(static_cast<size_t>(n), -1), endBy(static_cast<size_t>(n), -1);
  std::vector<int32_t> origin(static_cast<size_t>(n), 0);
  std::vector<int32_t> cand;
  int32_t count = n;
  Run run;
  for (int32_t e = 0; e + 1 < n; ++e) {
    run.xs.assign({xl[e], xl[e + 1]});
    run.ys.assign({yl[e], yl[e + 1]});
    run.st.assign({0, 0});
    double box[4] = {std::min(xl[e], xl[e + 1]), std::max(xl[e], xl[e + 1]), std::min(yl[e], yl[e + 1]),
                     std::max(yl[e], yl[e + 1])};
    index.near(box[0], box[1], box[2], box[3], cand);
    EdgeIndex::widen(box);
    bool escaped = false;
    for (int32_t j : cand) {
      auto insert = [&](int32_t at, float x, float y, int32_t s) {
        if (x < box[0] || x > box[1] || y < box[2] || y > box[3]) {
          escaped = true;
          return false;
        }
        if (count + 1 > capacity) return false;
        run.xs.insert(run.xs.begin() + at, x);
        run.ys.insert(run.ys.begin() + at, y);
        run.st.insert(run.st.begin() + at, s);
        ++count;
        return true;
      };
      auto mark = [&](int32_t k, int32_t s) {
        if (k == 0) startBy[e] = j;
        else if (k == run.size() - 1) endBy[e + 1] = j;
        else run.st[k] = s;
      };
      if (!edgePass(run, xp[j], yp[j], xp[j + 1], yp[j + 1], tolx, toly, insert, mark, false, capacity, count))
        return escaped ? Pass::Escaped : Pass::Capped;
    }
    origin[e] = static_cast<int32_t>(ox.size());
    for (int32_t k = 0; k + 1 < run.size(); ++k) {
      ox.push_back(run.xs[k]);
      oy.push_back(run.ys[k]);
      ost.push_back(run.st[k]);
    }
  }
  ox.push_back(xl[n - 1]);
  oy.push_back(yl[n - 1]);
  ost.push_back(0);
  origin[n - 1] = static_cast<int32_t>(ox.size()) - 1;
  // Only the first and last points of a run were left to resolve; a point
  // that ends one run and starts the next takes the later polygon edge's
  // mark, the start's on a tie (its run comes later in the loop).
  for (int32_t e = 0; e < n; ++e) {
    int32_t s = 0;
    if (startBy[e] >= 0 && startBy[e] >= endBy[e]) s = 1;
    else if (endBy[e] >= 0) s = 2;
    ost[origin[e]] = s;
  }
  for (size_t i = 0; i < ox.size(); ++i) {
    xl[i] = ox[i];
    yl[i] = oy[i];
    st[i] = ost[i];
  }
  nl = static_cast<int32_t>(ox.size());
  return Pass::Done;
}

}  // namespace

void setEdgeIndex(bool on) { gIndexed = on; }
bool edgeIndex() { return gIndexed; }

double windowTolerance(float lo, float hi) {
  // TOLSET's value for a window from LO to HI, in its single precision.
  float t = (std::fabs(lo) + std::fabs(hi)) * 1.0e-6f;
  return t;
}

}  // namespace overlay

void POLSEG(const float* xpola, const float* ypola, int32_t npola, float* xlinb, float* ylinb, int32_t& nlinb,
            int32_t* linsta, int32_t* lincls, double tolx, double toly, int32_t capacity, int32_t& status) {
  const bool trace = EXECOM.DBGLEV > 3;
  if (trace) {
    overlay::tracePoints(" POLSEG NPOLY", npola, xpola, ypola);
    overlay::tracePoints(" POLSEG NUM", nlinb, xlinb, ylinb);
  }
  for (int32_t i = 0; i < nlinb; ++i) linsta[i] = 0;
  status = 0;
  bool ok;
  if (npola < 2 || nlinb < 2) ok = true;
  else if (trace || !overlay::gIndexed)
    ok = overlay::plainPass(xpola, ypola, npola, xlinb, ylinb, nlinb, linsta, tolx, toly, capacity, trace);
  else {
    overlay::Pass p = overlay::indexedPass(xpola, ypola, npola, xlinb, ylinb, nlinb, linsta, tolx, toly, capacity);
    ok = p == overlay::Pass::Done;
    if (p == overlay::Pass::Escaped)
      ok = overlay::plainPass(xpola, ypola, npola, xlinb, ylinb, nlinb, linsta, tolx, toly, capacity, false);
  }
  if (!ok) {
    status = 99;
    return;
  }
  if (overlay::gIndexed) {
    const overlay::EdgeIndex& index = overlay::indexFor(xpola, ypola, npola);
    for (int32_t i = 0; i < nlinb; ++i)
      lincls[i] = linsta[i] == 0 ? (index.inside(xlinb[i], ylinb[i]) ? 1 : -1) : 10 + linsta[i];
  } else {
    for (int32_t i = 0; i < nlinb; ++i)
      lincls[i] = linsta[i] == 0 ? (PNTINP(xlinb[i], ylinb[i], npola, xpola, ypola) ? 1 : -1) : 10 + linsta[i];
  }
  if (EXECOM.DBGLEV > 2) {
    logLine(" FINAL");
    for (int32_t i = 0; i < nlinb; ++i)
      logLine(fortran::line("(2F15.6,2I3)", {xlinb[i], ylinb[i], linsta[i], lincls[i]}));
  }
}
