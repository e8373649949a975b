// The contour triangulation and level segments against scipy's Delaunay
// triangles and matplotlib's tricontour segments of the same jittered,
// normalised sites (tools/conturgold).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/contur.h"

namespace {

struct Golden {
  float jitter = 0;
  std::vector<float> levels;
  // Sites are numbered from 1; triangulate adds the triangles to the same object.
  contur::Tin tin;
  std::set<std::array<int32_t, 3>> triangles;
  // The level is a number counted from 1, not the contour value, and is held as a float beside the
  // coordinates.
  std::vector<std::array<float, 5>> segments;  // level, x1, y1, x2, y2
};

std::string path(const std::string& name) { return std::string(TARVO_SOURCE_DIR) + "/tests/display/goldens/" + name; }

Golden load(int n) {
  Golden g;
  const std::string base = "contur-" + std::to_string(n) + "-";
  std::ifstream sites(path(base + "sites.txt"));
  // Read only to get past the four numbers that stand before the jitter.
  double w[4];
  sites >> w[0] >> w[1] >> w[2] >> w[3] >> g.jitter;
  std::string line;
  // The first getline takes what >> left of the opening line, the second the line of levels.
  // Without the first, the levels would come out empty.
  std::getline(sites, line);
  std::getline(sites, line);
  std::istringstream lv(line);
  for (float l; lv >> l;) g.levels.push_back(l);
  // Slot 0 is a filler that makes the first site number 1, which is why n is the size less one.
  g.tin.x = {0}, g.tin.y = {0}, g.tin.v = {0};
  for (float x, y, v; sites >> x >> y >> v;) {
    g.tin.x.push_back(x);
    g.tin.y.push_back(y);
    g.tin.v.push_back(v);
  }
  g.tin.n = static_cast<int32_t>(g.tin.x.size()) - 1;
  std::ifstream tris(path(base + "triangles.txt"));
  // Corners are stored as read, so each row must list them in ascending order to equal the sorted
  // triples built in the test.
  for (int32_t a, b, c; tris >> a >> b >> c;) g.triangles.insert({a, b, c});
  std::ifstream segs(path(base + "segments.txt"));
  for (float k, x1, y1, x2, y2; segs >> k >> x1 >> y1 >> x2 >> y2;) g.segments.push_back({k, x1, y1, x2, y2});
  return g;
}

class ConturGolden : public ::testing::TestWithParam<int> {};

TEST_P(ConturGolden, TrianglesAndSegmentsMatchScipyAndMatplotlib) {
  Golden g = load(GetParam());
  // A golden file that cannot be opened leaves its container empty. These checks stop the test
  // there, since comparing empty sets could otherwise succeed.
  ASSERT_EQ(g.tin.n, GetParam());
  ASSERT_EQ(g.levels.size(), 9u);
  ASSERT_GT(g.triangles.size(), static_cast<size_t>(GetParam()));
  ASSERT_GT(g.segments.size(), 100u);
  ASSERT_TRUE(contur::triangulate(g.tin, g.jitter));
  const contur::Tin& t = g.tin;
  std::set<std::array<int32_t, 3>> drawn;
  for (int32_t k = 1; k <= t.ntri; ++k) {
    // The triangulation may hold triangles that are not meant for drawing; only those passing
    // drawn() are compared, here and in the segment loop.
    if (!contur::drawn(t, k)) continue;
    std::array<int32_t, 3> v = {t.a[k], t.b[k], t.c[k]};
    // Sorting makes the triple independent of the corner at which the triangle starts and of its
    // direction.
    std::sort(v.begin(), v.end());
    drawn.insert(v);
  }
  std::vector<std::array<int32_t, 3>> extra, missing;
  std::set_difference(drawn.begin(), drawn.end(), g.triangles.begin(), g.triangles.end(), std::back_inserter(extra));
  std::set_difference(g.triangles.begin(), g.triangles.end(), drawn.begin(), drawn.end(), std::back_inserter(missing));
  EXPECT_TRUE(extra.empty() && missing.empty()) << extra.size() << " drawn not in scipy's, " << missing.size()
                                                << " of scipy's not drawn, of " << g.triangles.size();

  // Segments: every drawn one has its twin among matplotlib's, and no more.
  constexpr float tol = 1e-5f;
  // A cell is 100 times the tolerance, so a twin lies in the same cell or a neighbouring one. Ends
  // at 0.001996 and 0.002004 match within 1e-5 yet fall into cells 1 and 2, hence the search over
  // 3 by 3 cells.
  constexpr float cell = 1e-3f;
  std::map<std::tuple<int, int, int>, std::vector<size_t>> index;  // level, cell of an end -> segments
  auto key = [&](int level, float x, float y) {
    return std::make_tuple(level, static_cast<int>(std::floor(x / cell)), static_cast<int>(std::floor(y / cell)));
  };
  for (size_t i = 0; i < g.segments.size(); ++i) {
    const auto& s = g.segments[i];
    // Filed under the first end only; the search below makes up for it by trying both ends of our
    // segment.
    index[key(static_cast<int>(s[0]), s[1], s[2])].push_back(i);
  }
  std::vector<bool> used(g.segments.size());
  int ours = 0, matched = 0;
  for (int32_t k = 1; k <= t.ntri; ++k) {
    if (!contur::drawn(t, k)) continue;
    for (size_t l = 0; l < g.levels.size(); ++l) {
      contur::Segment s;
      if (!contur::crossing(t, k, g.levels[l], s)) continue;
      ++ours;
      const int level = static_cast<int>(l + 1);
      bool found = false;
      // The two sides may run a segment in opposite directions, so each end in turn is taken as
      // the start and the other must match the far end.
      for (int end = 0; end < 2 && !found; ++end) {
        const float ex = end ? s.x2 : s.x1, ey = end ? s.y2 : s.y1;
        const float ox = end ? s.x1 : s.x2, oy = end ? s.y1 : s.y2;
        auto [lv, cx, cy] = key(level, ex, ey);
        for (int dx = -1; dx <= 1 && !found; ++dx)
          for (int dy = -1; dy <= 1 && !found; ++dy) {
            auto it = index.find({lv, cx + dx, cy + dy});
            if (it == index.end()) continue;
            for (size_t i : it->second) {
              const auto& q = g.segments[i];
              if (used[i] || std::abs(q[1] - ex) > tol || std::abs(q[2] - ey) > tol || std::abs(q[3] - ox) > tol ||
                  std::abs(q[4] - oy) > tol)
                continue;
              // A reference segment is used up by its match, so two equal segments of ours need
              // two twins.
              used[i] = found = true;
              break;
            }
          }
      }
      matched += found;
    }
  }
  // The first check says each of our segments found its own twin, the second that no reference
  // segment is left over; together they make the match one to one.
  EXPECT_EQ(matched, ours);
  EXPECT_EQ(ours, static_cast<int>(g.segments.size()));
}

INSTANTIATE_TEST_SUITE_P(Sites, ConturGolden, ::testing::Values(500, 5000));

}  // namespace
