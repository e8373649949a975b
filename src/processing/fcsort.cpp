// FCSORT: walks a zone's rings through the segments' points, marks the
// segments run backwards, measures each ring's window and area sum (in
// hectares for geographic files), orders the rings by size and nests them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"
#include "files/geofile.h"
#include "processing/bldcom.h"

namespace bld {

namespace {

constexpr float kBig = 1.7E38f;

// Points of each ring in travel order, one run per segment, so that the
// gap between two segments is not taken for an edge.
struct RingPoints {
  std::vector<float> x, y;
  std::vector<std::pair<size_t, size_t>> runs;  // first, count
};

void readSegment(int32_t wa) {
  readPoints(segAt(wa));
}

// Calls F(segment, forward) for each segment of ring R, from its first
// segment out through end 2.
template <class F>
void walk(ZoneWork& w, const Ring& r, F f) {
  int32_t cur = r.first, exit = 2;
  bool forward = true;
  for (int32_t k = 0; k < r.count; ++k) {
    f(cur, forward, k);
    const Link l = w.at(cur, exit);
    if (l.seg == 0) break;
    if (l.end == exit) forward = !forward;
    cur = l.seg;
    exit = 3 - l.end;
  }
}

void FCRSEG(int32_t r, bool forward, ZoneWork& w, RingPoints& rp) {
  const int32_t n = GEOCUR.NPTS;
  auto& win = w.win[static_cast<size_t>(r)];
  float& sum = w.area[static_cast<size_t>(r)];
  const size_t first = rp.x.size();
  float xp = 0.0f, yp = 0.0f;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t at = forward ? i : n - 1 - i;
    const float x = XBUF[at], y = YBUF[at];
    win[0] = std::min(win[0], x);
    win[1] = std::max(win[1], x);
    win[2] = std::min(win[2], y);
    win[3] = std::max(win[3], y);
    if (i > 0) sum += (x + xp) * (y - yp);
    xp = x;
    yp = y;
    rp.x.push_back(x);
    rp.y.push_back(y);
  }
  rp.runs.emplace_back(first, static_cast<size_t>(n));
}

void FCGARE(ZoneWork& w) {
  for (size_t r = 0; r < w.rings.size(); ++r) {
    const auto& win = w.win[r];
    const float phi = (win[2] + win[3]) / (57.29578f * 2.0f);
    const float c = std::cos(phi);
    const float v2 = 0.00673966f * c * c + 1.0f;
    const float m = (6399617.0f / v2) * (6399617.0f / v2);
    const float factor = m * c * 5.0E-5f / (57.29578f * 57.29578f);
    w.area[r] = std::fabs(w.area[r]) * factor;
  }
}

// Half-open crossing count of the ray from T downwards; TOUCH when T lies
// on the ring.
int32_t crossings(const RingPoints& rp, float tx, float ty, bool& touch) {
  int32_t count = 0;
  touch = false;
  for (const auto& [first, n] : rp.runs) {
    for (size_t k = first; k + 1 < first + n; ++k) {
      const float xp = rp.x[k], yp = rp.y[k], xc = rp.x[k + 1], yc = rp.y[k + 1];
      if ((xp == tx && yp == ty) || (xc == tx && yc == ty)) touch = true;
      if ((xp >= tx) == (xc < tx)) {
        const double y = yp + (static_cast<double>(yc) - yp) * (static_cast<double>(tx) - xp) / (static_cast<double>(xc) - xp);
        if (y < ty) ++count;
        else if (y == ty) touch = true;
      } else if (xp == tx && xc == tx && std::min(yp, yc) <= ty && ty <= std::max(yp, yc)) {
        touch = true;
      }
    }
  }
  return count;
}

// Ring J of the zone lies inside ring I, tested at the first point of J
// that is not on ring I: the first and second stored points of J's start
// segment, J's further points, then the midpoints of its edges. A ring all
// of whose points lie on ring I coincides with it and is not inside.
bool FCRNIN(ZoneWork& w, const std::vector<RingPoints>& pts, size_t i, size_t j) {
  const auto& wi = w.win[i];
  const auto& wj = w.win[j];
  if (!(wj[0] >= wi[0] && wj[1] <= wi[1] && wj[2] >= wi[2] && wj[3] <= wi[3])) return false;
  const RingPoints& rj = pts[j];
  bool touch = false;
  for (size_t k = 0; k < rj.x.size(); ++k) {
    const int32_t c = crossings(pts[i], rj.x[k], rj.y[k], touch);
    if (!touch) return c % 2 == 1;
  }
  for (const auto& [first, n] : rj.runs)
    for (size_t k = first; k + 1 < first + n; ++k) {
      const float mx = 0.5f * (rj.x[k] + rj.x[k + 1]), my = 0.5f * (rj.y[k] + rj.y[k + 1]);
      const int32_t c = crossings(pts[i], mx, my, touch);
      if (!touch) return c % 2 == 1;
    }
  return false;
}

}  // namespace

void FCSORT(ZoneWork& w, ZonMst& z, float& zoneArea) {
  zoneArea = 0.0f;
  const size_t nr = w.rings.size();
  w.win.assign(nr, {kBig, -kBig, kBig, -kBig});
  w.area.assign(nr, 0.0f);
  w.depth.assign(nr, 0);
  std::vector<RingPoints> pts(nr);
  for (size_t r = 0; r < nr; ++r) {
    const Ring ring = w.rings[r];
    walk(w, ring, [&](int32_t seg, bool forward, int32_t k) {
      int32_t& ptr = z.MSPTRS[static_cast<size_t>(seg - 1)];
      if (k > 0 && !forward) ptr = -std::abs(ptr);
      if (EXECOM.DBGLEV > 3)
        logLine(fortran::line("(' FCSORT MSPTRS(',I4,') = ',I10,' ICOL = ',I4)", {seg, ptr, forward ? 1 : 2}));
      readSegment(ptr);
      FCRSEG(static_cast<int32_t>(r), forward, w, pts[r]);
    });
  }
  if (BLDCOM.proj == 0 && nr > 0) FCGARE(w);
  if (nr >= 2) {
    for (size_t i = 0; i + 1 < nr; ++i) {
      float best = 0.0f;
      size_t at = i;
      bool found = false;
      for (size_t k = i; k < nr; ++k) {
        if (std::fabs(w.area[k]) > best) {
          best = std::fabs(w.area[k]);
          at = k;
          found = true;
        }
      }
      if (found && at != i) {
        std::swap(w.rings[i], w.rings[at]);
        std::swap(w.win[i], w.win[at]);
        std::swap(w.area[i], w.area[at]);
        std::swap(pts[i], pts[at]);
      }
    }
    for (size_t i = 0; i + 1 < nr; ++i)
      for (size_t j = i + 1; j < nr; ++j)
        if (FCRNIN(w, pts, i, j)) {
          ++w.depth[j];
          w.area[j] = -w.area[j];
        }
  }
  float sum = 0.0f;
  for (size_t r = 0; r < nr; ++r) sum += w.area[r];
  // A geographic area sum is already in hectares.
  zoneArea = BLDCOM.proj == 0 ? sum : 0.5f * sum;
}

void FCZWIN(ZoneWork& w, ZonMst& z, float zoneArea) {
  z.area = zoneArea;
  if (w.rings.empty()) return;
  std::array<float, 4> u = w.win[0];
  for (size_t r = 1; r < w.rings.size(); ++r) {
    u[0] = std::min(u[0], w.win[r][0]);
    u[1] = std::max(u[1], w.win[r][1]);
    u[2] = std::min(u[2], w.win[r][2]);
    u[3] = std::max(u[3], w.win[r][3]);
  }
  z.ymax = u[3];
  z.ymin = u[2];
  z.xmin = u[0];
  z.xmax = u[1];
}

}  // namespace bld
