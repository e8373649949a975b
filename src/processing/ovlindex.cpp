// The edge index of one polygon: its edges in horizontal strips, each
// strip's list in edge order. PNTINP's parity needs only the edges whose
// y range holds the point; the crossings of a line edge only the edges near
// its window.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "files/geompred.h"
#include "processing/overlay.h"

namespace overlay {

void EdgeIndex::build(const float* xs, const float* ys, int32_t n) {
  x_.assign(xs, xs + std::max(n, 0));
  y_.assign(ys, ys + std::max(n, 0));
  n_ = n;
  first_.clear();
  entries_.clear();
  strips_ = 0;
  if (n < 2) return;
  float lo = ys[0], hi = ys[0];
  for (int32_t i = 1; i < n; ++i) {
    lo = std::min(lo, ys[i]);
    hi = std::max(hi, ys[i]);
  }
  // Thin strips, about two edges each, but never so thin that tall edges
  // fill more than a few entries apiece.
  y0_ = lo;
  std::vector<int32_t>& span = span_;
  span.resize(2 * static_cast<size_t>(n));
  for (strips_ = std::max(1, n / 2);; strips_ = std::max(1, strips_ / 2)) {
    inv_ = (static_cast<double>(hi) - lo) > 0.0 ? strips_ / (static_cast<double>(hi) - lo) : 0.0;
    if (inv_ == 0.0) strips_ = 1;
    int64_t entries = 0;
    for (int32_t e = 0; e + 1 < n; ++e) {
      span[2 * e] = strip(std::min(ys[e], ys[e + 1]));
      span[2 * e + 1] = strip(std::max(ys[e], ys[e + 1]));
      entries += span[2 * e + 1] - span[2 * e] + 1;
    }
    if (strips_ == 1 || entries <= 6 * static_cast<int64_t>(n)) break;
  }
  first_.assign(static_cast<size_t>(strips_) + 1, 0);
  for (int32_t e = 0; e + 1 < n; ++e)
    for (int32_t s = span[2 * e]; s <= span[2 * e + 1]; ++s) ++first_[s + 1];
  for (int32_t s = 0; s < strips_; ++s) first_[s + 1] += first_[s];
  entries_.resize(first_[strips_]);
  std::vector<int32_t> fill(first_.begin(), first_.end() - 1);
  box_[0] = box_[2] = 1e300;
  box_[1] = box_[3] = -1e300;
  for (int32_t e = 0; e + 1 < n; ++e) {
    Entry en{e, span[2 * e], xs[e], ys[e], xs[e + 1], ys[e + 1]};
    for (int32_t s = span[2 * e]; s <= span[2 * e + 1]; ++s) entries_[fill[s]++] = en;
    box_[0] = std::min(box_[0], static_cast<double>(std::min(en.x0, en.x1)));
    box_[1] = std::max(box_[1], static_cast<double>(std::max(en.x0, en.x1)));
    box_[2] = std::min(box_[2], static_cast<double>(std::min(en.y0, en.y1)));
    box_[3] = std::max(box_[3], static_cast<double>(std::max(en.y0, en.y1)));
  }
}

bool EdgeIndex::holds(const float* xs, const float* ys, int32_t n) const {
  return n == n_ && n >= 0 && std::memcmp(x_.data(), xs, sizeof(float) * n) == 0 &&
         std::memcmp(y_.data(), ys, sizeof(float) * n) == 0;
}

const EdgeIndex& indexFor(const float* xs, const float* ys, int32_t n) {
  // The two polygons of a pair take turns in the polygon overlay.
  static EdgeIndex cache[2];
  static int next = 0;
  for (const EdgeIndex& c : cache)
    if (c.holds(xs, ys, n)) return c;
  EdgeIndex& c = cache[next];
  next ^= 1;
  c.build(xs, ys, n);
  return c;
}

namespace {

// PNTINP's test of one edge, in its own single-precision steps.
inline bool crosses(float x, float y, float x0, float y0, float x1, float y1) {
  if ((y0 >= y) != (y1 < y)) return false;
  float t = (x1 - x0) * (y - y0) / (y1 - y0);
  return x - x0 < t;
}

}  // namespace

bool EdgeIndex::inside(float x, float y) const {
  if (strips_ == 0) return false;
  bool in = false;
  int32_t s = strip(y);
  for (int32_t i = first_[s]; i < first_[s + 1]; ++i) {
    const Entry& en = entries_[i];
    if (crosses(x, y, en.x0, en.y0, en.x1, en.y1)) in = !in;
  }
  return in;
}

void EdgeIndex::widen(double* box) {
  // Crossings stored in single precision may stand a little off their edge.
  double m = std::max(std::max(std::fabs(box[0]), std::fabs(box[1])), std::max(std::fabs(box[2]), std::fabs(box[3])));
  m = std::max(m, std::max(box[1] - box[0], box[3] - box[2]));
  double s = 1.0e-5 * m + 1.0e-30;
  box[0] -= s;
  box[1] += s;
  box[2] -= s;
  box[3] += s;
}

void EdgeIndex::near(double xmin, double xmax, double ymin, double ymax, std::vector<int32_t>& out) const {
  out.clear();
  if (strips_ == 0) return;
  double box[4] = {xmin, xmax, ymin, ymax};
  widen(box);
  xmin = box[0];
  xmax = box[1];
  ymin = box[2];
  ymax = box[3];
  if (xmax < box_[0] || xmin > box_[1] || ymax < box_[2] || ymin > box_[3]) return;
  int32_t a = strip(ymin), b = strip(ymax);
  for (int32_t st = a; st <= b; ++st) {
    for (int32_t i = first_[st]; i < first_[st + 1]; ++i) {
      const Entry& en = entries_[i];
      // An edge in several strips is taken in the first of them the box meets.
      if (st != std::max(a, en.from)) continue;
      if (std::max(en.x0, en.x1) < xmin || std::min(en.x0, en.x1) > xmax || std::max(en.y0, en.y1) < ymin ||
          std::min(en.y0, en.y1) > ymax)
        continue;
      out.push_back(en.edge);
    }
  }
  if (a != b) std::sort(out.begin(), out.end());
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

bool meetsBox(double ax, double ay, double bx, double by, double x, double y, double tolx, double toly) {
  double t0 = 0.0, t1 = 1.0;
  return clip(ax, bx - ax, x - tolx, x + tolx, t0, t1) && clip(ay, by - ay, y - toly, y + toly, t0, t1);
}

bool EdgeIndex::onBoundary(double x, double y, double tolx, double toly) const {
  std::vector<int32_t> cand;
  near(x - tolx, x + tolx, y - toly, y + toly, cand);
  for (int32_t e : cand)
    if (meetsBox(x_[e], y_[e], x_[e + 1], y_[e + 1], x, y, tolx, toly)) return true;
  return false;
}

}  // namespace overlay
