// Line generalisation against an independent float32 model (and shapely's
// simplify(0) on integer lines), scaled, in place, and at its edges.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "processing/genlin.h"

namespace {

// Runs GENLIN over lines and checks which input points survive, as indices counted from 1.
// goldens() reads tolerances, points and expected indices from a text file, and kept() turns the
// coordinates GENLIN returns back into indices. The same expectations are tried with separate and
// with shared buffers and with everything scaled, and small handmade lines cover the edges.
struct Line {
  float tol;
  std::vector<float> x, y;
  std::vector<int> keep, shapely;
};

std::vector<Line> goldens() {
  std::ifstream f(std::string(TARVO_SOURCE_DIR) + "/tests/processing/goldens/genlin.txt");
  std::vector<Line> lines;
  std::string word;
  while (f >> word) {
    if (word == "#") {
      // Words are split at blanks, so a comment mark counts only when a blank follows it.
      std::getline(f, word);
    } else if (word == "LINE") {
      Line l;
      int n;
      f >> l.tol >> n;
      l.x.resize(n);
      l.y.resize(n);
      for (int i = 0; i < n; ++i) f >> l.x[i] >> l.y[i];
      lines.push_back(l);
    } else {
      std::string rest;
      std::getline(f, rest);
      std::istringstream s(rest);
      // Index rows belong to the last LINE read, so a LINE has to come before them.
      std::vector<int>& to = word == "KEEP" ? lines.back().keep : lines.back().shapely;
      for (int i; s >> i;) to.push_back(i);
    }
  }
  return lines;
}

// The indices (from 1) of the input points GENLIN kept, matched in order.
std::vector<int> kept(const std::vector<float>& x, const std::vector<float>& y, float tol, bool inPlace = false) {
  // One element more than the input, since a single point comes back as two.
  std::vector<float> ox(x.size() + 1), oy(y.size() + 1);
  std::vector<float> ix = x, iy = y;
  int32_t n = 0;
  if (inPlace) {
    ix.resize(x.size() + 1);
    iy.resize(y.size() + 1);
    GENLIN(ix.data(), iy.data(), static_cast<int32_t>(x.size()), ix.data(), iy.data(), n, tol);
    ox = ix;
    oy = iy;
  } else {
    GENLIN(x.data(), y.data(), static_cast<int32_t>(x.size()), ox.data(), oy.data(), n, tol);
  }
  std::vector<int> idx;
  // The search only moves forward, so repeated coordinates get separate indices in order; -1 marks
  // an output point that matches no remaining input point.
  size_t j = 0;
  for (int32_t k = 0; k < n; ++k) {
    while (j < x.size() && !(x[j] == ox[k] && y[j] == oy[k])) ++j;
    idx.push_back(j < x.size() ? static_cast<int>(j) + 1 : -1);
    if (k + 1 < n && j + 1 < x.size()) ++j;
  }
  return idx;
}

TEST(GenlinTest, KeepsTheModelsPointsOverTheTable) {
  const std::vector<Line> lines = goldens();
  ASSERT_GE(lines.size(), 20u);
  int shapelyLines = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    EXPECT_EQ(kept(l.x, l.y, l.tol), l.keep) << "line " << i + 1;
    EXPECT_EQ(kept(l.x, l.y, l.tol, true), l.keep) << "line " << i + 1 << " in place";
    if (!l.shapely.empty()) {
      ++shapelyLines;
      EXPECT_EQ(kept(l.x, l.y, l.tol), l.shapely) << "line " << i + 1 << " against shapely";
    }
  }
  // Without this, a table that had lost its shapely rows would still pass.
  EXPECT_GT(shapelyLines, 0);
}

TEST(GenlinTest, TheToleranceIsALengthWhateverTheUnits) {
  for (const Line& l : goldens()) {
    std::vector<float> x = l.x, y = l.y;
    for (float& v : x) v *= 1000.0f;
    for (float& v : y) v *= 1000.0f;
    // Points and tolerance grow by the same factor, so the choice must not change; a tolerance
    // compared with an area or a squared distance would fail here.
    EXPECT_EQ(kept(x, y, l.tol * 1000.0f), l.keep);
  }
}

TEST(GenlinTest, SpikesAboveTheToleranceStayOnDegreeMaps) {
  // A 0.05 degree spike on a run of 0.001 degree steps.
  std::vector<float> x, y;
  for (int i = 0; i < 40; ++i) {
    x.push_back(150.0f + 0.001f * static_cast<float>(i));
    y.push_back(i == 20 ? -34.95f : -35.0f);
  }
  const std::vector<int> k = kept(x, y, 0.01f);
  // The spike at i = 20 is point 21. Its height of 0.05 is above the tolerance of 0.01 and below
  // 0.1, where only the ends stay.
  EXPECT_NE(std::find(k.begin(), k.end(), 21), k.end());
  EXPECT_EQ(kept(x, y, 0.1f), (std::vector<int>{1, 40}));
}

TEST(GenlinTest, Edges) {
  struct Case {
    const char* what;
    std::vector<float> x, y;
    float tol;
    std::vector<int> keep;
  };
  // In the corner case points 2 and 4 lie inside straight runs and go, while the turn at point 3
  // stays.
  const Case cases[] = {
      {"two points", {0, 5}, {0, 5}, 1.0f, {1, 2}},
      {"collinear", {0, 1, 2, 3, 4, 5}, {0, 2, 4, 6, 8, 10}, 0.0f, {1, 6}},
      {"turns at tolerance 0", {0, 1, 2, 3, 4}, {0, 1, 0, 1, 0}, 0.0f, {1, 2, 3, 4, 5}},
      {"a corner", {0, 1, 2, 2, 2}, {0, 0, 0, 1, 2}, 0.0f, {1, 3, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(kept(c.x, c.y, c.tol), c.keep) << c.what;
  // One point comes back twice.
  float x[2] = {3.0f, 0.0f}, y[2] = {4.0f, 0.0f};
  int32_t n = 0;
  GENLIN(x, y, 1, x, y, n, 1.0f);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(x[1], 3.0f);
  EXPECT_EQ(y[1], 4.0f);
}

}  // namespace
