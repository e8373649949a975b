// The overlay core: SEGINT's three results, POLSEG's crossings, marks,
// collinear copies, capacity and classes over a table of small cases, and
// the edge index giving the plain loop's line to the bit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/execom.h"
#include "processing/overlay.h"

namespace {

struct Seg {
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int32_t result;
  double xi, yi;
};

TEST(Segint, ResultsAndCrossings) {
  const Seg cases[] = {
      {0, 0, 10, 10, 0, 10, 10, 0, 1, 5, 5},     // a plain crossing
      {0, 0, 5, 5, 5, 5, 10, 0, 1, 5, 5},        // one shared end point
      {0, 0, 10, 0, 0, 1, 10, 1, 0, 0, 0},       // parallel, apart
      {0, 0, 10, 0, 5, 0, 15, 0, 2, 0, 0},       // collinear, overlapping
      {0, 0, 10, 0, 12, 0, 15, 0, 2, 0, 0},      // collinear, apart: still 2
      {0, 0, 10, 0, 5, 1, 5, 2, 0, 0, 0},        // the other does not reach
      {0, 0, 10, 0, 5, -1, 5, 0, 1, 5, 0},       // touching at its end
  };
  for (const Seg& c : cases) {
    int32_t r = -1;
    double xi = -99, yi = -99;
    SEGINT(r, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, xi, yi);
    EXPECT_EQ(r, c.result) << c.x1 << "," << c.y1 << " " << c.x3 << "," << c.y3;
    if (r == 1) {
      EXPECT_DOUBLE_EQ(xi, c.xi);
      EXPECT_DOUBLE_EQ(yi, c.yi);
    } else {
      EXPECT_EQ(xi, -99);  // written only for a crossing
    }
  }
}

struct Case {
  const char* what;
  std::vector<float> px, py;  // polygon, closed
  std::vector<float> lx, ly;  // line
  double tol;
  int32_t capacity;
  int32_t status;
  std::vector<float> ox, oy;  // the line afterwards
  std::vector<int32_t> cls;
};

const std::vector<float> SX = {0, 10, 10, 0, 0}, SY = {0, 0, 10, 10, 0};

std::vector<Case> cases() {
  return {
      {"inside", SX, SY, {2, 5, 8}, {2, 5, 2}, 1e-5, 10000, 0, {2, 5, 8}, {2, 5, 2}, {1, 1, 1}},
      {"outside", SX, SY, {12, 15}, {2, 5}, 1e-5, 10000, 0, {12, 15}, {2, 5}, {-1, -1}},
      {"edge ends on the boundary", SX, SY, {5, 5}, {5, 0}, 1e-5, 10000, 0, {5, 5}, {5, 0}, {1, 12}},
      {"line vertex on the boundary", SX, SY, {5, 5, 5}, {5, 0, -5}, 1e-5, 10000, 0, {5, 5, 5}, {5, 0, -5},
       {1, 11, -1}},
      {"crossing within the start's box", SX, SY, {5, 5}, {0.1f, -5}, 0.5, 10000, 0, {5, 5}, {0.1f, -5},
       {11, -1}},
      {"two crossings in one edge", SX, SY, {-5, 15}, {5, 5}, 1e-5, 10000, 0, {-5, 0, 10, 15}, {5, 5, 5, 5},
       {-1, 13, 13, -1}},
      {"through a polygon vertex", SX, SY, {-5, 5}, {-5, 5}, 1e-5, 10000, 0, {-5, 0, 5}, {-5, 0, 5}, {-1, 11, 1}},
      {"no box at tolerance 0", SX, SY, {5, 5}, {5, 0}, 0.0, 10000, 0, {5, 5, 5}, {5, 0, 0}, {1, 13, -1}},
      // Collinear overlaps: the copies of points strictly inside the edge,
      // whatever the edge's direction.
      {"collinear, edge up and right", {0, 10, 10, 0}, {0, 10, 0, 0}, {2, 12}, {2, 12}, 1e-5, 10000, 0,
       {2, 2, 10, 12}, {2, 2, 10, 12}, {1, 14, 13, -1}},
      {"collinear, edge down and left", {0, 10, 10, 0}, {0, 0, 10, 0}, {2, 12}, {2, 12}, 1e-5, 10000, 0,
       {2, 2, 10, 12}, {2, 2, 10, 12}, {1, 14, 13, -1}},
      {"collinear, horizontal edge", SX, SY, {2, 8}, {0, 0}, 1e-5, 10000, 0, {2, 2, 8, 8}, {0, 0, 0, 0},
       {-1, 14, 14, -1}},
      {"collinear, vertical edge", SX, SY, {10, 10}, {3, 14}, 1e-5, 10000, 0, {10, 10, 10, 10},
       {3, 3, 10, 14}, {-1, 14, 13, -1}},
      {"collinear, edge up and left", {10, 0, 0, 10}, {0, 10, 0, 0}, {8, -2}, {2, 12}, 1e-5, 10000, 0,
       {8, 8, 0, -2}, {2, 2, 10, 12}, {-1, 14, 13, -1}},
      // The cap: reached after an edge, or passed by the second of two
      // insertions in one step (99 at once, nothing written past it).
      {"cap reached after the edge", SX, SY, {-5, 5}, {5, 5}, 1e-5, 3, 99, {}, {}, {}},
      {"cap passed by two copies in one step", SX, SY, {2, 8}, {0, 0}, 1e-5, 3, 99, {}, {}, {}},
      {"line of the capacity", SX, SY, {2, 3, 4}, {2, 2, 2}, 1e-5, 3, 99, {}, {}, {}},
  };
}

class PolsegCases : public ::testing::TestWithParam<bool> {};

TEST_P(PolsegCases, Table) {
  overlay::setEdgeIndex(GetParam());
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    std::vector<float> x(10000, -7.0f), y(10000, -7.0f);
    std::copy(c.lx.begin(), c.lx.end(), x.begin());
    std::copy(c.ly.begin(), c.ly.end(), y.begin());
    std::vector<int32_t> st(10000, -7), cls(10000, -7);
    int32_t n = static_cast<int32_t>(c.lx.size()), status = -1;
    POLSEG(c.px.data(), c.py.data(), static_cast<int32_t>(c.px.size()), x.data(), y.data(), n, st.data(),
           cls.data(), c.tol, c.tol, c.capacity, status);
    EXPECT_EQ(status, c.status);
    if (status == 99) {
      EXPECT_LE(n, c.capacity);
      EXPECT_EQ(x[c.capacity], -7.0f);  // nothing past the capacity
      EXPECT_EQ(cls[0], -7);            // no classes
      continue;
    }
    ASSERT_EQ(n, static_cast<int32_t>(c.ox.size()));
    for (int32_t i = 0; i < n; ++i) {
      EXPECT_FLOAT_EQ(x[i], c.ox[i]) << i;
      EXPECT_FLOAT_EQ(y[i], c.oy[i]) << i;
      EXPECT_EQ(cls[i], c.cls[i]) << i;
    }
  }
  overlay::setEdgeIndex(true);
}

INSTANTIATE_TEST_SUITE_P(PlainAndIndexed, PolsegCases, ::testing::Values(false, true));

TEST(Polseg, LaterPolygonsKeepEarlierCrossings) {
  // The line grown against one polygon is laid over the next as it stands;
  // the status starts afresh.
  std::vector<float> x(100), y(100);
  std::vector<int32_t> st(100), cls(100);
  x[0] = -5;
  y[0] = 5;
  x[1] = 25;
  y[1] = 5;
  int32_t n = 2, status;
  const std::vector<float> bx = {20, 30, 30, 20, 20};
  POLSEG(SX.data(), SY.data(), 5, x.data(), y.data(), n, st.data(), cls.data(), 1e-5, 1e-5, 100, status);
  ASSERT_EQ(n, 4);
  POLSEG(bx.data(), SY.data(), 5, x.data(), y.data(), n, st.data(), cls.data(), 1e-5, 1e-5, 100, status);
  ASSERT_EQ(n, 5);
  EXPECT_FLOAT_EQ(x[3], 20.0f);
  EXPECT_EQ((std::vector<int32_t>(cls.begin(), cls.begin() + 5)), (std::vector<int32_t>{-1, -1, -1, 13, 1}));
}

// Random rings and lines on a coarse lattice, so that crossings at
// vertices, shared end points and collinear overlaps are common: the index
// and the plain loop give the same line, statuses, classes and status.
TEST(Polseg, EdgeIndexMatchesThePlainLoop) {
  std::mt19937 rng(20261229);
  std::uniform_int_distribution<int> coord(0, 12);
  std::uniform_real_distribution<float> fine(-1.0f, 13.0f);
  for (int trial = 0; trial < 3000; ++trial) {
    const bool lattice = trial % 2 == 0;
    auto pick = [&]() { return lattice ? static_cast<float>(coord(rng)) : fine(rng); };
    int np = 3 + trial % 40, nl = 2 + (trial / 7) % 30;
    std::vector<float> px, py, lx, ly;
    for (int i = 0; i < np; ++i) {
      px.push_back(pick());
      py.push_back(pick());
    }
    px.push_back(px[0]);
    py.push_back(py[0]);
    for (int i = 0; i < nl; ++i) {
      lx.push_back(pick());
      ly.push_back(pick());
    }
    const double tol = trial % 3 == 0 ? 0.0 : (trial % 3 == 1 ? 1e-5 : 0.3);
    const int32_t cap = trial % 5 == 0 ? nl + 3 : 10000;
    std::vector<float> x[2], y[2];
    std::vector<int32_t> st[2], cls[2];
    int32_t n[2], status[2];
    for (int mode = 0; mode < 2; ++mode) {
      overlay::setEdgeIndex(mode == 1);
      x[mode].assign(10000, 0);
      y[mode].assign(10000, 0);
      st[mode].assign(10000, 0);
      cls[mode].assign(10000, 0);
      std::copy(lx.begin(), lx.end(), x[mode].begin());
      std::copy(ly.begin(), ly.end(), y[mode].begin());
      n[mode] = nl;
      POLSEG(px.data(), py.data(), np + 1, x[mode].data(), y[mode].data(), n[mode], st[mode].data(),
             cls[mode].data(), tol, tol, cap, status[mode]);
    }
    overlay::setEdgeIndex(true);
    ASSERT_EQ(status[0], status[1]) << trial;
    if (status[0] == 99) continue;
    ASSERT_EQ(n[0], n[1]) << trial;
    for (int32_t i = 0; i < n[0]; ++i) {
      ASSERT_EQ(x[0][i], x[1][i]) << trial << " " << i;
      ASSERT_EQ(y[0][i], y[1][i]) << trial << " " << i;
      ASSERT_EQ(st[0][i], st[1][i]) << trial << " " << i;
      ASSERT_EQ(cls[0][i], cls[1][i]) << trial << " " << i;
    }
  }
}

}  // namespace
