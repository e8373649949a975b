// DSPDIA: golden index planes of every diagram type and statistics type,
// the regression curve against R (tools/diagram-goldens), the statistics
// lines at the statistics command's values, the mended faults, and class
// limits picked on a drawn value histogram (PRPQNT 2).
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "diagrams.h"

using namespace gtest_diagrams;

namespace {

class Dspdia : public Diagram {};

struct Picture {
  const char* name;
  std::function<void(Dspdia&)> setup;
  int32_t type, prep, draw;
};

TEST_F(Dspdia, GoldenPictures) {
  const Picture pictures[] = {
      {"dia_class", [](Dspdia& t) { t.variate(1, lives(), {40, 55, 65, 72, 81}); }, 1, 1, 301},
      {"dia_values", [](Dspdia& t) { t.variate(1, lives(), {40, 55, 65, 72, 81}); }, 2, 1, 301},
      {"dia_sorted", [](Dspdia& t) { t.variate(1, lives(), {40, 55, 65, 72, 81}); }, 3, 1, 301},
      {"dia_scatter",
       [](Dspdia& t) {
         t.twoVariates();
         t.variate(1, lives(), {40, 55, 65, 72, 81});
         t.variate(2, incomes(), {5000, 10000, 17000, 24000, 32000});
       },
       4, 1, 301},
      {"dia_split",
       [](Dspdia& t) {
         t.twoVariates();
         t.variate(1, lives(), {40, 55, 65, 72, 81});
         t.variate(2, incomes(), {5000, 10000, 17000, 24000, 32000});
       },
       2, 1, 301},
      {"dia_401", [](Dspdia& t) { t.variate(1, lives(), {40, 55, 65, 72, 81}); }, 3, 2, 401},
      {"dia_mean",
       [](Dspdia& t) {
         t.variate(1, lives(), {40, 55, 65, 72, 81});
         state(st::STATTY) = 1;
         t.run(SHWSTA, 1);
       },
       2, 1, 301},
      {"dia_median",
       [](Dspdia& t) {
         t.variate(1, lives(), {40, 55, 65, 72, 81});
         state(st::STATTY) = 2;
         t.run(SHWSTA, 1);
       },
       3, 1, 301},
      {"dia_graph55",
       [](Dspdia& t) {
         t.twoVariates();
         state(st::MTYPE) = 55;
         t.variate(1, lives(), {40, 55, 65, 72, 81});
         t.variate(2, incomes(), {5000, 10000, 17000, 24000, 32000});
         state(st::STATTY) = 1;
         t.run(SHWSTA, 1);
       },
       4, 1, 301},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    int32_t op = 1;
    CLRDSP(op);
    state(st::STATTY) = 0;
    state(st::MTYPE) = 2;
    state(st::NOVAR) = 1;
    state(st::NATTS) = 1;
    MAPCOM.NDISP = 0;
    p.setup(*this);
    ASSERT_TRUE(diagram(p.type, p.prep, p.draw)) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
    compareTo(p.name);
  }
  // The scatter with the curves of orders 1 to 3.
  for (int32_t order = 1; order <= 3; ++order) {
    int32_t op = 1;
    CLRDSP(op);
    state(st::STATTY) = 0;
    twoVariates();
    variate(1, lives(), {40, 55, 65, 72, 81});
    variate(2, incomes(), {5000, 10000, 17000, 24000, 32000});
    state(st::DIAGTY) = 4;
    ASSERT_TRUE(run(SHWSTA, 1));
    state(st::STATTY) = 10 + order;
    ASSERT_TRUE(diagram(4));
    compareTo("dia_curve" + std::to_string(order));
  }
}

std::vector<float> numbers(std::istream& in, const std::string& key) {
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line.rfind(key, 0), 0u) << line.substr(0, 20);
  std::istringstream s(line.substr(key.size()));
  std::vector<float> out;
  for (float x; s >> x;) out.push_back(x);
  return out;
}

// The curve passes within a pixel of R's prediction at each of its 400 x.
TEST_F(Dspdia, RegressionCurveFollowsR) {
  std::ifstream in(TARVO_SOURCE_DIR "/tests/display/goldens/regression.txt");
  ASSERT_TRUE(in);
  std::string comment;
  std::getline(in, comment);
  const auto x = numbers(in, "x");
  const auto y = numbers(in, "y");
  ASSERT_EQ(x.size(), 30u);
  CURDEV.LINTYP[10] = 1;  // solid, so that every point of the curve is drawn
  twoVariates();
  state(st::DIAGTY) = 4;
  variate(1, y, {*std::min_element(y.begin(), y.end()), *std::max_element(y.begin(), y.end())});
  variate(2, x, {2, 12});
  ASSERT_TRUE(run(SHWSTA, 1));
  for (int32_t order = 1; order <= 3; ++order) {
    SCOPED_TRACE(order);
    const auto want = numbers(in, "order " + std::to_string(order));
    ASSERT_EQ(want.size(), 400u);
    int32_t op = 1;
    CLRDSP(op);
    state(st::STATTY) = 10 + order;
    ASSERT_TRUE(diagram(4));
    const float* w = MAPCOM.DIAWIN[0];
    ASSERT_NE(statColour(), background());
    int inside = 0, missed = 0;
    for (int j = 0; j < 400; ++j) {
      const float xj = w[0] + static_cast<float>(j) * (w[1] - w[0]) / 399.0f;
      if (want[j] < w[2] || want[j] > w[3]) continue;
      ++inside;
      missed += !near(at(1, xj, want[j]), statColour());
    }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(missed, 0);
  }
}

// Mean and deviation lines and the median line stand at the values the
// statistics command keeps.
TEST_F(Dspdia, StatisticsLinesStandAtTheStatisticsValues) {
  CURDEV.LINTYP[10] = 1;
  variate(1, lives(), {40, 55, 65, 72, 81});
  ASSERT_TRUE(run(SHWSTA, 1));
  state(st::STATTY) = 1;
  ASSERT_TRUE(diagram(2));
  const float* w = MAPCOM.DIAWIN[0];
  const float mid = (w[2] + w[3]) * 0.5f;
  for (float v : {MAPCOM.STMEAN[0], MAPCOM.STMEAN[0] - MAPCOM.STSDEV[0], MAPCOM.STMEAN[0] + MAPCOM.STSDEV[0]})
    EXPECT_TRUE(near(at(1, v, mid), statColour())) << v;
  EXPECT_FALSE(near(at(1, 78.0f, mid), statColour()));
  int32_t op = 1;
  CLRDSP(op);
  state(st::STATTY) = 2;
  ASSERT_TRUE(diagram(3));
  const float* w3 = MAPCOM.DIAWIN[0];
  EXPECT_TRUE(near(at(1, (w3[0] + w3[1]) * 0.5f, MAPCOM.STMED[0]), statColour()));
  // On a scatter the primary's lines are horizontal: its mean is statistics
  // variable 2 on the two-variate path.
  CLRDSP(op);
  twoVariates();
  variate(2, incomes(), {5000, 10000, 17000, 24000, 32000});
  state(st::DIAGTY) = 4;
  ASSERT_TRUE(run(SHWSTA, 1));
  state(st::STATTY) = 1;
  ASSERT_TRUE(diagram(4));
  const float* w4 = MAPCOM.DIAWIN[0];
  EXPECT_TRUE(near(at(1, (w4[0] + w4[1]) * 0.37f, MAPCOM.STMEAN[1]), statColour()));
  EXPECT_TRUE(near(at(1, MAPCOM.STMEAN[0], (w4[2] + w4[3]) * 0.37f), statColour()));
}

// An empty value or count range reaches the graph package widened.
TEST_F(Dspdia, EmptyRangesAreWidened) {
  variate(1, {5, 5, 5, 5, 5}, {5, 5});
  for (int32_t type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    if (type == 1) std::fill(MAPCOM.NINCLS[0], MAPCOM.NINCLS[0] + 16, 0);  // every class count 0
    ASSERT_TRUE(diagram(type));
    const float* w = MAPCOM.DIAWIN[0];
    EXPECT_GT(w[1], w[0]);
    EXPECT_GT(w[3], w[2]);
  }
  variate(1, {0, 0, 0}, {0, 0});
  ASSERT_TRUE(diagram(2));
  EXPECT_LE(MAPCOM.DIAWIN[0][0], -1.0f);
  EXPECT_GE(MAPCOM.DIAWIN[0][1], 1.0f);
  // Every value is in bin 1, drawn as a bar at the value.
  EXPECT_NE(pixel(at(1, 0.0f, 1.5f)), background());
  EXPECT_EQ(pixel(at(1, 0.5f, 1.5f)), background());
}

// World population against counts: the viewport is not fitted to the
// window's proportions.
TEST_F(Dspdia, ValueDiagramsKeepTheirWholeViewport) {
  std::vector<float> pop;
  for (int k = 0; k < 170; ++k) pop.push_back(k < 2 ? 1.4e9f : 1.0e5f * static_cast<float>(k * k));
  variate(1, pop, {0, 1.5e9f});
  for (int32_t type : {1, 2, 3}) {
    ASSERT_TRUE(diagram(type));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(MAPCOM.DIAGVP[0][k], MAPCOM.VIEWH[k]) << type;
  }
  // Two variates share it, the primary above.
  twoVariates();
  variate(2, incomes(), {5000, 32000});
  ASSERT_TRUE(diagram(2));
  EXPECT_EQ(MAPCOM.DIAGVP[0][2], (MAPCOM.VIEWH[2] + MAPCOM.VIEWH[3]) * 0.5f);
  EXPECT_EQ(MAPCOM.DIAGVP[1][3], (MAPCOM.VIEWH[2] + MAPCOM.VIEWH[3]) * 0.5f);
}

// 30,000 sorted values in the highlight fill of a sites map make one
// stepped outline of about 60,000 points.
TEST_F(Dspdia, ThirtyThousandSortedValuesMakeOneOutline) {
  std::vector<float> v;
  for (int k = 0; k < 30000; ++k) v.push_back(static_cast<float>((k * 7919) % 30000) * 0.01f);
  variate(1, v, {0, 100, 200, 300});
  state(st::SITVAR) = 1;
  state(st::MAPMOD) = 1;
  ASSERT_TRUE(diagram(3));
  ASSERT_EQ(MAPCOM.DIANO[0], 30000);
  const int highlight = WSLUT.COLIDX[KCOLOR[6] - 1] - 1;
  EXPECT_EQ(pixel(at(1, 29000, 100)), highlight);
  EXPECT_EQ(pixel(at(1, 1000, 100)), background());
}

TEST_F(Dspdia, ScatterPointsWithoutAClassTakeTheMissingOrExcludedColour) {
  twoVariates();
  variate(1, {50, 60, 70, 55}, {40, 65, 81});
  variate(2, {10, 20, 30, 25}, {5, 20, 32});
  ITMCLS[0][1] = -2;  // item 2 excluded
  ITMCLS[1][2] = -1;  // item 3 missing
  ASSERT_TRUE(diagram(4));
  auto mapped = [](int32_t e) { return WSLUT.COLIDX[e - 1] - 1; };
  EXPECT_EQ(pixel(at(1, 20, 60)), mapped(KCOLOR[3]));
  EXPECT_EQ(pixel(at(1, 30, 70)), mapped(KCOLOR[2]));
  EXPECT_EQ(pixel(at(1, 10, 50)), LEGPIX(ITMCLS[0][0], ITMCLS[1][0]) - 1);
}

// Zones and lines (one zone variate): the secondary's bars take the colour
// of its own classes, not class 1's.
TEST_F(Dspdia, SecondaryBarsOnOneZoneVariateTakeTheirClassColours) {
  state(st::MTYPE) = 23;
  state(st::NOVAR) = 1;
  state(st::NATTS) = 2;
  variate(1, lives(), {40, 55, 65, 72, 81});
  variate(2, incomes(), {5000, 10000, 17000, 24000, 32000});
  ASSERT_TRUE(diagram(1));
  for (int k = 1; k <= 4; ++k) {
    const float x = (MAPCOM.RANGES[1][k - 1] + MAPCOM.RANGES[1][k]) * 0.5f;
    EXPECT_EQ(pixel(at(2, x, 0.5f)), LEGPIX(k, 0) - 1) << k;
  }
  EXPECT_NE(LEGPIX(2, 0), LEGPIX(1, 0));
}

TEST_F(Dspdia, SettingsAndRefusals) {
  variate(1, lives(), {40, 81});
  for (auto [op, type] : {std::pair{201, 1}, {202, 2}, {203, 3}, {204, 4}}) {
    ASSERT_TRUE(run(DSPDIA, op));
    EXPECT_EQ(state(st::DIAGTY), type);
  }
  for (auto [op, statty] : {std::pair{101, 1}, {102, 2}, {105, 0}}) {
    ASSERT_TRUE(run(DSPDIA, op));
    EXPECT_EQ(state(st::STATTY), statty);
  }
  EXPECT_TRUE(run(DSPDIA, 1));
  EXPECT_EQ(MAPCOM.DIAAXS, 0);
  dialogs.replies = {"Y"};
  EXPECT_TRUE(run(DSPDIA, 155));
  EXPECT_FALSE(run(DSPDIA, 7));
  EXPECT_EQ(dialogs.messages.back(), "PARAM DSPDIA");
  // A scatter needs two variates; a single value is not enough.
  EXPECT_FALSE(diagram(4, 2, 301));
  EXPECT_EQ(dialogs.messages.back(), "ILLEGAL HISTOGRAM REQUEST       4");
  variate(1, {50}, {40, 81});
  EXPECT_FALSE(diagram(3));
  EXPECT_EQ(dialogs.messages.back(), "NOT ENOUGH DATA VALUES");
  EXPECT_FALSE(run(DSPDIA, 151));
  EXPECT_EQ(dialogs.messages.back(), "NOT A BIVARIATE MAP");
  // The order is asked until it lies in 1 to the highest order.
  state(st::NOVAR) = 2;
  MAPCOM.MAXORD = 2;
  dialogs.replies = {"0", "3", "2"};
  ASSERT_TRUE(run(DSPDIA, 151));
  EXPECT_EQ(state(st::STATTY), 12);
  EXPECT_EQ(dialogs.prompts.back(), "REGRESSION ORDER [1-2]");
  // Clearing ends the diagrams.
  ASSERT_TRUE(run(DSPDIA, 2));
  EXPECT_EQ(state(st::DIAGTY), 0);
}

// Limits picked with the cross-hairs on the drawn value histogram are the
// values under them, within half a pixel's worth.
TEST_F(Dspdia, PickedLimitsAreTheValuesUnderTheCrossHairs) {
  variate(1, lives(), {40, 55, 65, 72, 81});
  ASSERT_TRUE(diagram(2, 2, 401));
  const float picks[3] = {62.5f, 48.0f, 70.25f};
  std::string script;
  for (float v : picks) {
    QPoint p = at(1, v, 1.0f);
    script += "point " + std::to_string(p.x()) + " " + std::to_string(p.y()) + "\n";
  }
  mouse(script);
  state(st::QMETH1) = 5;
  state(st::QPARM1) = 0;
  MAPCOM.NCLASS[0] = 4;
  ASSERT_TRUE(run(PRPQNT, 2)) << dialogs.messages.back();
  EXPECT_NE(std::find(dialogs.messages.begin(), dialogs.messages.end(), "SELECT  3 INTERVALS FOR  4 CLASSES"),
            dialogs.messages.end());
  const float* w = MAPCOM.DIAWIN[0];
  const float* v = MAPCOM.DIAGVP[0];
  const float halfPixel = 0.5f * (w[1] - w[0]) / ((v[1] - v[0]) / (CURDEV.DSPRCT[1] - CURDEV.DSPRCT[0]) * kW);
  const float* r = MAPCOM.RANGES[0];
  EXPECT_NEAR(r[1], 48.0f, halfPixel);
  EXPECT_NEAR(r[2], 62.5f, halfPixel);
  EXPECT_NEAR(r[3], 70.25f, halfPixel);
  EXPECT_EQ(r[0], ATTARR.ATTVAL[0][1]);
  EXPECT_EQ(r[4], ATTARR.ATTVAL[0][40]);
  // A regeneration's PRPQNT 1 keeps the picks.
  const std::vector<float> picked(r, r + 5);
  ASSERT_TRUE(run(PRPQNT, 1));
  EXPECT_EQ(std::vector<float>(r, r + 5), picked);
}

// Without a histogram drawn for the variate the class range spans the
// diagram viewport.
TEST_F(Dspdia, PicksWithoutAStoredHistogramSpanTheViewport) {
  variate(1, lives(), {40, 55, 65, 72, 81});
  state(st::QMETH1) = 5;
  state(st::QPARM1) = 0;
  MAPCOM.NCLASS[0] = 2;
  const float lo = ATTARR.ATTVAL[0][1], hi = ATTARR.ATTVAL[0][40];
  const float* vh = MAPCOM.VIEWH;
  GSWN(1, lo, hi, 0, 1);
  GSVP(1, vh[0], vh[1], vh[2], vh[3]);
  GSELNT(1);
  const std::string p = std::to_string(WCTODCX(60.0f)) + " " + std::to_string(WCTODCY(0.5f));
  GSELNT(0);
  mouse("point " + p + "\n");
  ASSERT_TRUE(run(PRPQNT, 2));
  const float halfPixel = 0.5f * (hi - lo) / ((vh[1] - vh[0]) / (CURDEV.DSPRCT[1] - CURDEV.DSPRCT[0]) * kW);
  EXPECT_NEAR(MAPCOM.RANGES[0][1], 60.0f, halfPixel);
}

TEST_F(Dspdia, PickingWithoutALocatorFails) {
  variate(1, lives(), {40, 55, 65, 72, 81});
  state(st::QMETH1) = 5;
  MAPCOM.NCLASS[0] = 4;
  state(st::LOCDEV) = 0;
  EXPECT_FALSE(run(PRPQNT, 2));
  EXPECT_EQ(dialogs.messages.back(), "NO LOCATOR DEVICE");
}

}  // namespace
