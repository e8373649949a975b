// The edge index of one polygon: its edges in horizontal strips, each
// strip's list in edge order. PNTINP's parity needs only the edges whose
// y range holds the point; the crossings of a line edge only the edges near
// its window.
#include <algorithm>
#include <cmath>

#include "files/geompred.h"
#include "processing/overlay.h"

namespace overlay {

void EdgeIndex::build(const float* xs, const float* ys, int32_t n) {
  xs_ = xs;
  ys_ = ys;
  n_ = n;
  first_.clear();
  edges_.clear();
  strips_ = 0;
  if (n < 2) return;
  float lo = ys[0], hi = ys[0];
  for (int32_t i = 1; i < n; ++i) {
    lo = std::min(lo, ys[i]);
    hi = std::max(hi, ys[i]);
  }
  strips_ = std::clamp(static_cast<int32_t>(2.0 * std::sqrt(static_cast<double>(n))), 1, 512);
  y0_ = lo;
  h_ = (static_cast<double>(hi) - lo) / strips_;
  if (!(h_ > 0.0)) {
    strips_ = 1;
    h_ = 1.0;
  }
  first_.assign(static_cast<size_t>(strips_) + 1, 0);
  for (int32_t e = 0; e + 1 < n; ++e) {
    int32_t a = strip(std::min(ys[e], ys[e + 1])), b = strip(std::max(ys[e], ys[e + 1]));
    for (int32_t s = a; s <= b; ++s) ++first_[s + 1];
  }
  for (int32_t s = 0; s < strips_; ++s) first_[s + 1] += first_[s];
  edges_.resize(first_[strips_]);
  std::vector<int32_t> fill(first_.begin(), first_.end() - 1);
  for (int32_t e = 0; e + 1 < n; ++e) {
    int32_t a = strip(std::min(ys[e], ys[e + 1])), b = strip(std::max(ys[e], ys[e + 1]));
    for (int32_t s = a; s <= b; ++s) edges_[fill[s]++] = e;
  }
  seen_.assign(static_cast<size_t>(n), 0);
  stamp_ = 0;
}

int32_t EdgeIndex::strip(double y) const {
  double s = std::floor((y - y0_) / h_);
  if (!(s > 0.0)) return 0;
  if (s >= strips_ - 1) return strips_ - 1;
  return static_cast<int32_t>(s);
}

bool EdgeIndex::inside(float x, float y) const {
  if (strips_ == 0) return false;
  bool in = false;
  int32_t s = strip(y);
  // Each edge alone through PNTINP, so that the parity is PNTINP's to the bit.
  for (int32_t i = first_[s]; i < first_[s + 1]; ++i) {
    int32_t e = edges_[i];
    if (PNTINP(x, y, 2, xs_ + e, ys_ + e)) in = !in;
  }
  return in;
}

void EdgeIndex::near(double xmin, double xmax, double ymin, double ymax, std::vector<int32_t>& out) const {
  out.clear();
  if (strips_ == 0) return;
  // Crossings stored in single precision may stand a little off their edge.
  double m = std::max({std::fabs(xmin), std::fabs(xmax), std::fabs(ymin), std::fabs(ymax), xmax - xmin, ymax - ymin});
  double s = 1.0e-5 * m + 1.0e-30;
  xmin -= s;
  xmax += s;
  ymin -= s;
  ymax += s;
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  int32_t a = strip(ymin), b = strip(ymax);
  for (int32_t st = a; st <= b; ++st) {
    for (int32_t i = first_[st]; i < first_[st + 1]; ++i) {
      int32_t e = edges_[i];
      if (seen_[e] == stamp_) continue;
      seen_[e] = stamp_;
      double x0 = xs_[e], x1 = xs_[e + 1], y0 = ys_[e], y1 = ys_[e + 1];
      if (std::max(x0, x1) < xmin || std::min(x0, x1) > xmax) continue;
      if (std::max(y0, y1) < ymin || std::min(y0, y1) > ymax) continue;
      out.push_back(e);
    }
  }
  std::sort(out.begin(), out.end());
}

namespace {

// The part of 0 <= t <= 1 where A + t D lies within LO..HI.
bool clip(double a, double d, double lo, double hi, double& t0, double& t1) {
  if (d == 0.0) return lo <= a && a <= hi;
  double u = (lo - a) / d, v = (hi - a) / d;
  if (u > v) std::swap(u, v);
  t0 = std::max(t0, u);
  t1 = std::min(t1, v);
  return t0 <= t1;
}

}  // namespace

bool EdgeIndex::onBoundary(double x, double y, double tolx, double toly) const {
  std::vector<int32_t> cand;
  near(x - tolx, x + tolx, y - toly, y + toly, cand);
  for (int32_t e : cand) {
    double x0 = xs_[e], y0 = ys_[e];
    double t0 = 0.0, t1 = 1.0;
    if (clip(x0, xs_[e + 1] - x0, x - tolx, x + tolx, t0, t1) &&
        clip(y0, ys_[e + 1] - y0, y - toly, y + toly, t0, t1))
      return true;
  }
  return false;
}

void stretchKept(const float* xpola, const float* ypola, int32_t npola, const float* xlinb, const float* ylinb,
                 const int32_t* lincls, int32_t nlinb, double tolx, double toly, bool inside,
                 std::vector<char>& keep) {
  keep.assign(nlinb > 1 ? static_cast<size_t>(nlinb - 1) : 0, 0);
  EdgeIndex index;
  bool built = false;
  for (int32_t i = 0; i + 1 < nlinb; ++i) {
    int32_t a = lincls[i], b = lincls[i + 1];
    bool ba = onBoundaryClass(a), bb = onBoundaryClass(b);
    bool positive;
    if (ba && bb) {
      if (!built) {
        index.build(xpola, ypola, npola);
        built = true;
      }
      double mx = 0.5 * (static_cast<double>(xlinb[i]) + xlinb[i + 1]);
      double my = 0.5 * (static_cast<double>(ylinb[i]) + ylinb[i + 1]);
      positive = index.onBoundary(mx, my, tolx, toly) ||
                 index.inside(static_cast<float>(mx), static_cast<float>(my));
    } else if (ba) {
      positive = b > 0;
    } else if (bb) {
      positive = a > 0;
    } else {
      // Neither end on the boundary: inside pieces need both ends inside,
      // outside pieces take every stretch that touches an outside point.
      positive = inside ? (a > 0 && b > 0) : !(a < 0 || b < 0);
    }
    keep[i] = inside ? positive : !positive;
  }
}

}  // namespace overlay
