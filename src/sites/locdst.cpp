// LOCDST: route lengths from every demand point to the sites of a solution,
// bent round barriers and diverted along crossed freeways; K >= 1 recomputes
// site K's column only and merges its routes into the route list.
#include <cmath>
#include <vector>

#include "sites/loccom.h"

namespace {

constexpr int32_t kFway = 1000;  // link numbers of the freeways

float dist(float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  return std::sqrt(dx * dx + dy * dy);
}

// Where a point joins a freeway: the foot of its perpendicular when that lies
// on the freeway and is nearer than both ends, else the nearer end.
void access(float ax, float ay, const loc::Segment& f, float& px, float& py) {
  float fx, fy;
  if (f.x1 == f.x2) {
    fx = f.x1;
    fy = ay;
  } else if (f.y1 == f.y2) {
    fx = ax;
    fy = f.y1;
  } else {
    float m = (f.y2 - f.y1) / (f.x2 - f.x1);
    float mp = -1.0f / m;
    // intersection of y = y1 + m (x - x1) with y = ay + mp (x - ax)
    fx = (ay - f.y1 + m * f.x1 - mp * ax) / (m - mp);
    fy = f.y1 + m * (fx - f.x1);
  }
  float d1 = dist(ax, ay, f.x1, f.y1), d2 = dist(ax, ay, f.x2, f.y2), df = dist(ax, ay, fx, fy);
  bool on = fx >= std::min(f.x1, f.x2) && fx <= std::max(f.x1, f.x2) && fy >= std::min(f.y1, f.y2) &&
            fy <= std::max(f.y1, f.y2);
  if (on && df < d1 && df < d2) {
    px = fx;
    py = fy;
  } else if (d2 < d1) {
    px = f.x2;
    py = f.y2;
  } else {
    px = f.x1;
    py = f.y1;
  }
}

// One route; returns its length. R[0] is the demand point. Sets cut when the
// point limit stopped the bending.
float route(float dx, float dy, float sx, float sy, const loc::Links& lk, std::vector<loc::RoutePoint>& R,
            bool& cut) {
  R.clear();
  R.push_back({0, dx, dy});
  R.push_back({0, sx, sy});
  // The barrier or freeway each route point lies on (-1 none): a leg never
  // crosses the link at its own end, whatever the rounding of the test.
  std::vector<int32_t> on = {-1, -1};
  float L = dist(dx, dy, sx, sy);
  size_t m = 1;
  while (true) {
    const loc::RoutePoint A = R[m - 1], B = R[m];
    const size_t n = R.size() - 1;
    bool bent = false;
    for (int32_t b = 0; b < lk.nbarr && !bent; ++b) {
      const loc::Segment& e = lk.barr[b];
      if (on[m - 1] == b || on[m] == b) continue;
      if (!LOCXNG(A.x, A.y, B.x, B.y, e.x1, e.y1, e.x2, e.y2)) continue;
      if (n + 1 > size_t(loc::kRoutePoints)) { cut = true; return L; }
      float d1 = dist(A.x, A.y, e.x1, e.y1) + dist(e.x1, e.y1, B.x, B.y);
      float d2 = dist(A.x, A.y, e.x2, e.y2) + dist(e.x2, e.y2, B.x, B.y);
      bool first = d1 < d2;
      R.insert(R.begin() + m, loc::RoutePoint{0, first ? e.x1 : e.x2, first ? e.y1 : e.y2});
      on.insert(on.begin() + m, b);
      L = L - dist(A.x, A.y, B.x, B.y) + (first ? d1 : d2);
      bent = true;
    }
    for (int32_t f = 0; f < lk.nfway && !bent; ++f) {
      const loc::Segment& e = lk.fway[f];
      if (on[m - 1] == kFway + f || on[m] == kFway + f) continue;
      if (!LOCXNG(A.x, A.y, B.x, B.y, e.x1, e.y1, e.x2, e.y2)) continue;
      if (n + 2 > size_t(loc::kRoutePoints)) { cut = true; return L; }
      float px, py, qx, qy;
      access(A.x, A.y, e, px, py);
      access(B.x, B.y, e, qx, qy);
      R.insert(R.begin() + m, {loc::RoutePoint{0, px, py}, loc::RoutePoint{1, qx, qy}});
      on.insert(on.begin() + m, {kFway + f, kFway + f});
      L = L - dist(A.x, A.y, B.x, B.y) + dist(A.x, A.y, px, py) + lk.fwrate * dist(px, py, qx, qy) +
          dist(qx, qy, B.x, B.y);
      bent = true;
    }
    if (bent) continue;
    if (m == n) return L;
    ++m;
    while (m < n && R[m].kind == 1) ++m;
    if (R[m].kind == 1) return L;
  }
}

}  // namespace

bool LOCDST(int32_t NSITE, int32_t NDEM, std::vector<float>& DISTAB, const float* DEMX, const float* DEMY,
            const float* SX, const float* SY, int32_t K, const loc::Links& links, std::vector<loc::Route>& LAPATH) {
  if (DISTAB.size() < size_t(NDEM) * NSITE) DISTAB.resize(size_t(NDEM) * NSITE);
  std::vector<loc::Route> old;
  old.swap(LAPATH);
  LAPATH.clear();
  size_t o = 0;
  bool cut = false;
  std::vector<loc::RoutePoint> R;
  const int32_t j0 = K >= 1 ? K : 1, j1 = K >= 1 ? K : NSITE;
  for (int32_t i = 1; i <= NDEM; ++i) {
    if (K >= 1) {
      while (o < old.size() && (old[o].dem < i || (old[o].dem == i && old[o].site < K))) LAPATH.push_back(std::move(old[o++]));
      if (o < old.size() && old[o].dem == i && old[o].site == K) ++o;
    }
    for (int32_t j = j0; j <= j1; ++j) {
      bool stopped = false;
      float L = route(DEMX[i - 1], DEMY[i - 1], SX[j - 1], SY[j - 1], links, R, stopped);
      DISTAB[size_t(i - 1) * NSITE + (j - 1)] = L;
      if (R.size() > 2)
        LAPATH.push_back(loc::Route{i, j, std::vector<loc::RoutePoint>(R.begin() + 1, R.end()), stopped});
      cut = cut || stopped;
    }
    if (K >= 1)
      while (o < old.size() && old[o].dem == i) LAPATH.push_back(std::move(old[o++]));
  }
  return !cut;
}
