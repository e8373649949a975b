// LOCDST and LOCXNG: the crossing rules, bends round barriers, freeway
// diversions, single-site recomputation, and random layouts where no leg off
// a freeway crosses a barrier.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "sites/loccom.h"

namespace {

// Tests the crossing check LOCXNG from a table, and the distances and routes of LOCDST on small
// layouts with known answers and on random ones. A Layout holds the points, sites, barriers and
// freeways; run passes it to LOCDST for all sites and returns the distances, one row per demand
// point with a column per site. The route list has entries only for pairs that leave the straight
// line, so a pair without one is a single direct leg. Route entries number points and sites from
// 1, while the arrays count from 0.
struct XngCase {
  const char* what;
  // The leg from x, y to x, y comes first, then the barrier in the same form.
  float s[8];
  int32_t crosses;
};

TEST(LocxngTest, CrossingRules) {
  // A crossing needs the two lines to pass through each other, as the first pair does at (5, 5).
  // Meeting in x alone or running parallel gives 0, and so do two vertical lines that overlap from
  // y 2 to 8.
  const XngCase cases[] = {
      {"plain crossing", {0, 0, 10, 10, 0, 10, 10, 0}, 1},
      {"touches at a barrier end", {0, 0, 10, 0, 5, 0.0005f, 5, 5}, 0},
      {"touching x range only", {0, 0, 5, 5, 5, 0, 8, 5}, 0},
      {"parallel", {0, 0, 10, 10, 0, 1, 10, 11}, 0},
      {"both vertical", {0, 0, 0, 10, 0, 2, 0, 8}, 0},
      {"vertical barrier", {0, 5, 10, 5, 4, 0, 4, 10}, 1},
      {"vertical leg", {4, 0, 4, 10, 0, 5, 10, 5}, 1},
      {"misses", {0, 0, 1, 1, 2, 0, 3, -5}, 0},
      {"degenerate leg", {3, 3, 3, 3, 0, 0, 10, 10}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LOCXNG(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7]), c.crosses) << c.what;
}

struct Layout {
  std::vector<float> dx, dy, sx, sy;
  std::vector<loc::Segment> barr, fway;
  float rate = 0.5f;
  // The result points into the vectors of this Layout, so it is valid only while the Layout lives
  // and its barriers and freeways are not added to.
  loc::Links links() const {
    return loc::Links{barr.data(), int32_t(barr.size()), fway.data(), int32_t(fway.size()), rate};
  }
};

std::vector<float> run(const Layout& l, std::vector<loc::Route>& path) {
  std::vector<float> d;
  // The 0 before the links asks for every site; a number from 1 up recomputes that site alone.
  LOCDST(int32_t(l.sx.size()), int32_t(l.dx.size()), d, l.dx.data(), l.dy.data(), l.sx.data(), l.sy.data(), 0,
         l.links(), path);
  return d;
}

TEST(LocdstTest, StraightWithoutLinks) {
  Layout l{{0, 3}, {0, 4}, {3, 0}, {4, 0}, {}, {}};
  std::vector<loc::Route> path;
  auto d = run(l, path);
  EXPECT_FLOAT_EQ(d[0], 5.0f);
  EXPECT_FLOAT_EQ(d[1], 0.0f);
  EXPECT_FLOAT_EQ(d[2], 0.0f);
  EXPECT_FLOAT_EQ(d[3], 5.0f);
  EXPECT_TRUE(path.empty());
}

TEST(LocdstTest, BendsRoundTheNearerBarrierEnd) {
  // The barrier stands at x 5 from y -1 to 3. Round the lower end the way is twice the root of 26,
  // about 10.20; round the upper end it is twice the root of 34, about 11.66, so the route bends
  // at (5, -1).
  Layout l{{0}, {0}, {10}, {0}, {{5, -1, 5, 3}}, {}};
  std::vector<loc::Route> path;
  auto d = run(l, path);
  float leg = std::sqrt(26.0f);
  EXPECT_FLOAT_EQ(d[0], 2 * leg);
  ASSERT_EQ(path.size(), 1u);
  // A route lists the bend and then the site; the demand point it starts from is not stored.
  ASSERT_EQ(path[0].pts.size(), 2u);
  EXPECT_FLOAT_EQ(path[0].pts[0].x, 5);
  EXPECT_FLOAT_EQ(path[0].pts[0].y, -1);
}

TEST(LocdstTest, FreewayDiversions) {
  // At right angles the access points coincide: the straight distance.
  Layout a{{0}, {-1}, {0}, {1}, {}, {{-5, 0, 5, 0}}};
  std::vector<loc::Route> path;
  EXPECT_FLOAT_EQ(run(a, path)[0], 2.0f);
  // Crossing steeply: 0.5 + 0.5 + 0.5*1 = 1.5 against the straight 1.414.
  Layout b{{0}, {-0.5f}, {1}, {0.5f}, {}, {{-5, 0, 5, 0}}};
  EXPECT_FLOAT_EQ(run(b, path)[0], 1.5f);
  ASSERT_EQ(path.size(), 1u);
  ASSERT_EQ(path[0].pts.size(), 3u);
  // The kind belongs to the leg that arrives at the point. The three points are the access, the
  // exit and the site, so the second one marks the stretch on the freeway.
  EXPECT_EQ(path[0].pts[1].kind, 1);
  // Rate 1 never shortens.
  Layout c{{-10}, {-1}, {10}, {1}, {}, {{-20, 0, 20, 0}}, 1.0f};
  EXPECT_GE(run(c, path)[0], std::hypot(20.0f, 2.0f) - 1e-4f);
}

TEST(LocdstTest, OneSiteRecomputedKeepsTheOtherRoutes) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(0, 100);
  Layout l;
  for (int i = 0; i < 30; ++i) { l.dx.push_back(u(rng)); l.dy.push_back(u(rng)); }
  for (int j = 0; j < 4; ++j) { l.sx.push_back(u(rng)); l.sy.push_back(u(rng)); }
  l.barr = {{20, 10, 60, 90}, {70, 0, 80, 60}};
  l.fway = {{0, 50, 100, 45}};
  std::vector<loc::Route> path;
  auto d = run(l, path);
  l.sx[2] = 55;
  l.sy[2] = 5;
  // The 3 is the site at index 2, the one just moved. The distances and routes of the first run go
  // in again, because those of the other three sites are kept from there.
  LOCDST(4, 30, d, l.dx.data(), l.dy.data(), l.sx.data(), l.sy.data(), 3, l.links(), path);
  std::vector<loc::Route> fresh;
  auto d2 = run(l, fresh);
  EXPECT_EQ(d, d2);
  ASSERT_EQ(path.size(), fresh.size());
  // Comparing by position also requires the recomputed routes to stand in the same order as in a
  // full run.
  for (size_t k = 0; k < path.size(); ++k) {
    EXPECT_EQ(path[k].dem, fresh[k].dem);
    EXPECT_EQ(path[k].site, fresh[k].site);
    EXPECT_EQ(path[k].pts.size(), fresh[k].pts.size());
  }
}

// Proper crossing by orientations, independent of LOCXNG.
bool properCross(float ax, float ay, float bx, float by, const loc::Segment& s) {
  auto orient = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  double o1 = orient(ax, ay, bx, by, s.x1, s.y1), o2 = orient(ax, ay, bx, by, s.x2, s.y2);
  double o3 = orient(s.x1, s.y1, s.x2, s.y2, ax, ay), o4 = orient(s.x1, s.y1, s.x2, s.y2, bx, by);
  const double e = 1e-3;
  return ((o1 > e && o2 < -e) || (o1 < -e && o2 > e)) && ((o3 > e && o4 < -e) || (o3 < -e && o4 > e));
}

TEST(LocdstTest, RandomLayoutsNoLegCrossesABarrier) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> u(0, 100);
  int checked = 0;
  for (int k = 0; k < 200; ++k) {
    Layout l;
    for (int i = 0; i < 10; ++i) { l.dx.push_back(u(rng)); l.dy.push_back(u(rng)); }
    for (int j = 0; j < 3; ++j) { l.sx.push_back(u(rng)); l.sy.push_back(u(rng)); }
    // Layouts take one to four barriers in turn, and every second one also has a freeway.
    for (int b = 0; b < 1 + k % 4; ++b) l.barr.push_back({u(rng), u(rng), u(rng), u(rng)});
    if (k % 2) l.fway.push_back({u(rng), u(rng), u(rng), u(rng)});
    std::vector<loc::Route> path;
    auto d = run(l, path);
    for (int32_t i = 0; i < 10; ++i)
      for (int32_t j = 0; j < 3; ++j) {
        // Stands for the direct leg to the site, and is replaced if the route list has an entry
        // for this pair.
        std::vector<loc::RoutePoint> pts = {{0, l.sx[j], l.sy[j]}};
        bool cut = false;
        for (const auto& r : path)
          if (r.dem == i + 1 && r.site == j + 1) {
            pts = r.pts;
            cut = r.cut;
          }
        if (cut) continue;  // stopped at the point limit
        EXPECT_LE(pts.size(), size_t(loc::kRoutePoints));
        float ax = l.dx[i], ay = l.dy[i];
        for (const auto& p : pts) {
          // Legs on a freeway, of kind 1, may cross a barrier, so they are left out.
          if (p.kind == 0)
            for (const auto& b : l.barr) EXPECT_FALSE(properCross(ax, ay, p.x, p.y, b)) << "layout " << k << " leg " << ax << "," << ay << " " << p.x << "," << p.y << " barrier " << b.x1 << "," << b.y1 << " " << b.x2 << "," << b.y2 << " xng " << LOCXNG(ax, ay, p.x, p.y, b.x1, b.y1, b.x2, b.y2) << " n " << pts.size();
          ax = p.x;
          ay = p.y;
          ++checked;
        }
        // At rate 0.5 a freeway stretch counts half its length and other legs count in full, so no
        // route can fall below half the straight distance. The small allowance is for float
        // rounding.
        EXPECT_GE(d[i * 3 + j], std::hypot(l.dx[i] - l.sx[j], l.dy[i] - l.sy[j]) * 0.5f - 1e-3f);
      }
  }
  // 200 layouts of 30 pairs give 6000 routes of at least one leg. A higher count shows that bent
  // routes were really among those checked.
  EXPECT_GT(checked, 6000);
}

}  // namespace
