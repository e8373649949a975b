// The triangulation of the contours: jitter, normalisation and insertion of
// the sites one by one, each removing the triangles whose circumcircle holds
// it and joining it to the edges of the cavity left.
#include <algorithm>

#include "display/contur.h"

namespace contur {

namespace {

// The enclosing triangle in normalised units and its circumcircle.
constexpr float kEx[3] = {-1, 5, -1}, kEy[3] = {-1, -1, 5};
// The centre is the midpoint between (5, -1) and (-1, 5); the squared radius is 9 + 9 = 18. Change
// these with the vertices.
constexpr float kEcx = 2, kEcy = 2, kEr2 = 18;

// Equality depends on the order of the ends: (2, 5) and (5, 2) differ. Shared edges still match
// because each triangle keeps its vertices in order of insertion, the enclosing ones first.
struct Edge {
  int32_t p, q;
  bool operator==(const Edge&) const = default;
};

// Finds the centre where the perpendicular bisectors from P to both ends of the edge meet, by
// Cramer's rule. With the three points on one line det is 0, and the centre stays at the origin
// with the radius reaching P.
void circle(Tin& t, int32_t k, int32_t e1, int32_t e2, int32_t p) {
  const float xp = t.x[p], yp = t.y[p];
  const float dx1 = t.x[e1] - xp, dy1 = t.y[e1] - yp;
  const float dx2 = t.x[e2] - xp, dy2 = t.y[e2] - yp;
  const float h1 = (t.x[e1] + xp) * dx1 / 2 + (t.y[e1] + yp) * dy1 / 2;
  const float h2 = (t.x[e2] + xp) * dx2 / 2 + (t.y[e2] + yp) * dy2 / 2;
  const float det = dx1 * dy2 - dy1 * dx2;
  float cx = 0, cy = 0;
  if (det != 0.0f) {
    cx = (h1 * dy2 - h2 * dy1) / det;
    cy = (dx1 * h2 - dx2 * h1) / det;
  }
  t.cx[k] = cx;
  t.cy[k] = cy;
  const float ex = cx - xp, ey = cy - yp;
  t.r2[k] = ex * ex + ey * ey;
}

// Appends edge E to the cavity boundary, or drops it when already there.
void toggle(std::vector<Edge>& cavity, Edge e) {
  // An edge shared by two removed triangles comes twice and cancels, so only the outline of the
  // cavity is left.
  auto it = std::find(cavity.begin(), cavity.end(), e);
  if (it != cavity.end())
    cavity.erase(it);
  else
    cavity.push_back(e);
}

}  // namespace

bool triangulate(Tin& t, float jitter, const std::function<void(int32_t)>& progress) {
  const int32_t n = t.n;
  t.x.resize(n + 4);
  t.y.resize(n + 4);
  t.v.resize(n + 4);
  t.ntri = 0;
  Random random(1);
  float xmin = 1.7e38f, xmax = -1.7e38f, ymin = 1.7e38f, ymax = -1.7e38f;
  for (int32_t i = 1; i <= n; ++i) {
    // Shifts by at most half of JITTER either way. Drawing x before y, point by point from the
    // same seed, repeats the same shifts on each call.
    t.x[i] = t.x[i] + (random.next() - 0.5f) * jitter;
    t.y[i] = t.y[i] + (random.next() - 0.5f) * jitter;
    xmin = std::min(xmin, t.x[i]);
    xmax = std::max(xmax, t.x[i]);
    ymin = std::min(ymin, t.y[i]);
    ymax = std::max(ymax, t.y[i]);
  }
  t.xmin = xmin, t.xmax = xmax, t.ymin = ymin, t.ymax = ymax;
  t.d = std::max(xmax - xmin, ymax - ymin);
  // All sites at one place: nothing to triangulate.
  if (n < 1 || !(t.d > 0.0f)) {
    t.d = std::max(t.d, 0.0f);
    return true;
  }
  for (int32_t i = 1; i <= n; ++i) {
    t.x[i] = (t.x[i] - xmin) / t.d;
    t.y[i] = (t.y[i] - ymin) / t.d;
  }
  for (int32_t k = 0; k < 3; ++k) {
    t.x[n + 1 + k] = kEx[k];
    t.y[n + 1 + k] = kEy[k];
    t.v[n + 1 + k] = 0;
  }
  // One enclosing triangle plus two more for each site.
  const int32_t slots = 2 * n + 1;
  for (auto* col : {&t.a, &t.b, &t.c}) col->assign(slots + 1, 0);
  for (auto* col : {&t.cx, &t.cy, &t.r2}) col->assign(slots + 1, 0.0f);
  t.a[1] = n + 1, t.b[1] = n + 2, t.c[1] = n + 3;
  t.cx[1] = kEcx, t.cy[1] = kEcy, t.r2[1] = kEr2;
  t.ntri = 1;
  // Free slots, the next on top.
  std::vector<int32_t> free;
  free.reserve(slots);
  for (int32_t s = slots; s >= 2; --s) free.push_back(s);
  std::vector<Edge> cavity;
  std::vector<int32_t> hit;
  for (int32_t p = 1; p <= n; ++p) {
    if (progress) progress(p);
    const float xp = t.x[p], yp = t.y[p];
    // Slots 1 to ntri are all in use here: freed slots are refilled first, then the two lowest
    // free ones, so the scan meets no gaps.
    const int32_t nt = t.ntri;
    const float* cx = t.cx.data();
    const float* cy = t.cy.data();
    const float* r2 = t.r2.data();
    hit.clear();
    // Blocks without a hit are passed over by a test the compiler can vectorise.
    constexpr int32_t kBlock = 64;
    for (int32_t k0 = 1; k0 <= nt; k0 += kBlock) {
      const int32_t k1 = std::min(nt + 1, k0 + kBlock);
      int any = 0;
      for (int32_t k = k0; k < k1; ++k) {
        const float dx = xp - cx[k], dy = yp - cy[k];
        const float q = r2[k] - dx * dx;
        any |= static_cast<int>(q >= 0.0f) & static_cast<int>(q - dy * dy >= 0.0f);
      }
      if (!any) continue;
      for (int32_t k = k0; k < k1; ++k) {
        const float dx = xp - cx[k], dy = yp - cy[k];
        const float q = r2[k] - dx * dx;
        if (q >= 0.0f && q - dy * dy >= 0.0f) hit.push_back(k);
      }
    }
    cavity.clear();
    for (int32_t k : hit) {
      free.push_back(k);
      toggle(cavity, {t.a[k], t.b[k]});
      toggle(cavity, {t.a[k], t.c[k]});
      toggle(cavity, {t.b[k], t.c[k]});
    }
    for (const Edge& e : cavity) {
      if (free.empty()) return false;
      const int32_t k = free.back();
      free.pop_back();
      t.a[k] = e.p, t.b[k] = e.q, t.c[k] = p;
      circle(t, k, e.p, e.q, p);
    }
    // Removing h triangles leaves a cavity of h + 2 edges: the first site hits 1 triangle, whose 3
    // edges give 3 new ones.
    t.ntri += 2;
    if (t.ntri > slots) return false;
  }
  return true;
}

// Enclosing vertices have numbers above n and come first in a triangle, so testing a alone finds
// them. Triangles with a circumradius above 1, the side of the unit square, are left out too.
bool drawn(const Tin& t, int32_t k) { return t.a[k] <= t.n && t.r2[k] <= 1.0f; }

bool crossing(const Tin& t, int32_t k, float level, Segment& s) {
  const int32_t vert[3] = {t.a[k], t.b[k], t.c[k]};
  const float val[3] = {t.v[vert[0]], t.v[vert[1]], t.v[vert[2]]};
  const float smin = std::min({val[0], val[1], val[2]}), smax = std::max({val[0], val[1], val[2]});
  if (!(smin <= level && level <= smax)) return false;
  if (val[0] == val[1] && val[1] == val[2]) {  // level at the common value
    s = {t.x[vert[0]], t.y[vert[0]], t.x[vert[0]], t.y[vert[0]]};
    return true;
  }
  const float eps = (val[0] == val[1] || val[0] == val[2] || val[1] == val[2]) ? 1.0e-10f : 0.0f;
  static constexpr int kEdges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  int found = 0;
  bool again = false;  // the first point met on a second edge
  float px[2] = {0, 0}, py[2] = {0, 0};
  for (const auto& e : kEdges) {
    const int i = e[0], j = e[1];
    const float si = val[i], sj = val[j];
    float f;
    if (si == sj) {
      if (level != si) continue;
      f = 0.0f;
    } else {
      f = (level - si) / (sj + eps - si);
      if (!(f >= 0.0f && f <= 1.0f)) continue;
    }
    const float x = t.x[vert[i]] + f * (t.x[vert[j]] - t.x[vert[i]]);
    const float y = t.y[vert[i]] + f * (t.y[vert[j]] - t.y[vert[i]]);
    // A level through a vertex meets it on two edges. With values 5, 0, 10 and level 5 the first
    // two edges both give the first vertex, and the third gives the other end at f = 0.5.
    if (found == 1 && x == px[0] && y == py[0]) {
      again = true;
      continue;
    }
    px[found] = x, py[found] = y;
    if (++found == 2) break;
  }
  if (found == 2) {
    s = {px[0], py[0], px[1], py[1]};
    return true;
  }
  // The level only touches one corner, as 5 does with values 5, 7, 9, so the segment has no
  // length.
  if (found == 1 && again) {
    s = {px[0], py[0], px[0], py[0]};
    return true;
  }
  return false;
}

}  // namespace contur
