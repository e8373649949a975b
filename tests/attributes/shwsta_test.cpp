// The statistics command over packed attribute values: its two paths, its
// lists, the results kept for the diagrams and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/attarr.h"
#include "common/exstat.h"
#include "common/mapcom.h"
#include "support.h"

// The option is taken by reference, so a caller needs a variable. The outcome comes back in
// EXECOM.TSKOK, which run() below reads after the call.
void SHWSTA(int32_t& op);

namespace {

// Packs VALUES of variate V (1 or 2) with their display positions.
void pack(int v, const std::vector<float>& values, const std::vector<int16_t>& positions) {
  // V counts from 1 while the C arrays count from 0, hence v - 1. POSITIONS must be at least as
  // long as VALUES, as it is indexed by the same i without a check.
  MAPCOM.NTOCLS[v - 1] = static_cast<int32_t>(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    // Items start at index 1: the value at i = 0 goes to slot 1, and slot 0 is left as it was.
    ATTARR.ATTVAL[v - 1][i + 1] = values[i];
    ATTARR.ATTPTR[v - 1][i + 1] = positions[i];
  }
}

// Positions 1 to n, so that every packed item counts as displayed; upTo(3) gives 1, 2, 3.
std::vector<int16_t> upTo(size_t n) {
  std::vector<int16_t> p;
  for (size_t i = 1; i <= n; ++i) p.push_back(static_cast<int16_t>(i));
  return p;
}

// SHWSTA works on global blocks, so each test starts by setting the ones it depends on. The
// scratch member is declared before dialogs, so the working directory has changed before any list
// is shown and is restored last.
struct Shwsta : ::testing::Test {
  void SetUp() override {
    // Clears the attribute count, map type and diagram type left by an earlier test, since these
    // choose the path through the command.
    for (int n = 1; n <= 100; ++n) state(n) = 0;
    state(st::MTYPE) = 3;
    EXECOM.DBGLEV = 0;
    MAPCOM.MAXORD = 3;
    // Each name is exactly 30 bytes, padded with blanks and copied without a terminator. The lists
    // are expected to show it without the padding.
    std::memcpy(MAPCOM.ATDESC[0], "POPULATION DENSITY            ", 30);
    std::memcpy(MAPCOM.ATDESC[1], "INCOME PER HEAD               ", 30);
    std::memset(MAPCOM.RCOEFF, 0, sizeof MAPCOM.RCOEFF);
  }
  int32_t run(int32_t op) {
    SHWSTA(op);
    return EXECOM.TSKOK;
  }
  attrtest::InScratch scratch;
  attrtest::Dialogs dialogs;
};

// For 1 to 5 the squared deviations sum to 10: divided by n - 1 = 4 that gives 2.5, whose root is
// 1.58. The kurtosis uses n instead: the variance is 2, the fourth moment 34 / 5 = 6.8, and 6.8 /
// 4 - 3 = -1.30.
TEST_F(Shwsta, OneVariateListAndStoredResults) {
  state(st::NATTS) = 1;
  pack(1, {1, 2, 3, 4, 5}, upTo(5));
  ASSERT_EQ(run(2), 1);
  ASSERT_EQ(dialogs.lists.size(), 1u);
  EXPECT_EQ(dialogs.lists[0], (std::vector<std::string>{"STATISTICS FOR DISPLAYED MAP ITEMS",
                                                        "VARIABLE: POPULATION DENSITY",
                                                        "Number of values:        5",
                                                        "Mean:                    3.00",
                                                        "Median                   3.00",
                                                        "Standard Deviation:      1.58",
                                                        "Skewness:                0.00",
                                                        "Kurtosis:               -1.30"}));
  EXPECT_FLOAT_EQ(MAPCOM.STMEAN[0], 3.0f);
  EXPECT_FLOAT_EQ(MAPCOM.STMED[0], 3.0f);
  EXPECT_NEAR(MAPCOM.STSDEV[0], 1.5811388f, 1e-6);
  // Option 1 keeps the same results and shows nothing.
  MAPCOM.STMEAN[0] = MAPCOM.STMED[0] = MAPCOM.STSDEV[0] = 0;
  // The results were zeroed just before, so values found now come from this run. The list count
  // staying at 1 shows that nothing new was displayed.
  ASSERT_EQ(run(1), 1);
  EXPECT_EQ(dialogs.lists.size(), 1u);
  EXPECT_FLOAT_EQ(MAPCOM.STMEAN[0], 3.0f);
  EXPECT_NEAR(MAPCOM.STSDEV[0], 1.5811388f, 1e-6);
}

TEST_F(Shwsta, LowerMedianAndDisplayedItemsOnly) {
  state(st::NATTS) = 1;
  // Position 0: an item of the list that is not displayed.
  pack(1, {1, 2, 3, 4, 50}, {1, 2, 3, 4, 0});
  // Without the hidden 50 four values remain: the mean is 10 / 4 = 2.5, and of the two middle
  // values 2 and 3 the lower is the median. Counting the 50 would give 12 and 3.
  ASSERT_EQ(run(1), 1);
  EXPECT_FLOAT_EQ(MAPCOM.STMED[0], 2.0f);
  EXPECT_FLOAT_EQ(MAPCOM.STMEAN[0], 2.5f);
}

// The lengths differ on purpose: one shared count would show in one of the two blocks. The list is
// one title and seven lines per variate, 15 in all, so the second block starts at index 8.
TEST_F(Shwsta, EachVariateCountsItsOwnValuesOnTheOneVariatePath) {
  state(st::NATTS) = 2;
  state(st::DIAGTY) = 1;
  pack(1, {1, 2, 3, 4, 5, 6, 7}, upTo(7));
  pack(2, {10, 20, 30, 40, 50}, upTo(5));
  ASSERT_EQ(run(2), 1);
  ASSERT_EQ(dialogs.lists.size(), 1u);
  const auto& l = dialogs.lists[0];
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[2], "Number of values:        7");
  EXPECT_EQ(l[8], "VARIABLE: INCOME PER HEAD");
  EXPECT_EQ(l[9], "Number of values:        5");
  EXPECT_FLOAT_EQ(MAPCOM.STMEAN[1], 30.0f);
}

TEST_F(Shwsta, TooFewValuesOrNoAttributeIsAnError) {
  struct Case {
    int natts;
    std::vector<float> values;
    std::vector<int16_t> positions;
  } cases[] = {{1, {1, 2}, {1, 2}}, {1, {1, 2, 3}, {1, 2, 0}}, {1, {4, 4, 4, 4}, {1, 2, 3, 4}}, {0, {}, {}}};
  // The cases are two values, three of which one is hidden, four without spread, and no attribute
  // at all. Messages are cleared on each turn so that exactly one can be demanded; no case may
  // show a list.
  for (const Case& c : cases) {
    state(st::NATTS) = c.natts;
    pack(1, c.values, c.positions);
    dialogs.messages.clear();
    EXPECT_EQ(run(2), 0) << c.values.size();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "ERROR CALCULATING STATISTICS");
    EXPECT_TRUE(dialogs.lists.empty());
  }
  dialogs.messages.clear();
  // An option other than the two used above is refused with a message that names the command.
  EXPECT_EQ(run(3), 0);
  EXPECT_EQ(dialogs.messages.back(), "PARAM SHWSTA");
}

// A golden fixture column of stats_goldens.txt.
std::vector<double> golden(const std::string& key) {
  // Looks for the line whose first two words, joined by one blank, equal KEY, and returns the
  // numbers after them. NA becomes NaN, and a key that is not found gives an empty vector.
  std::ifstream in(TARVO_SOURCE_DIR "/tests/attributes/stats_goldens.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string a, b, tok;
    s >> a >> b;
    if (a + " " + b != key) continue;
    std::vector<double> v;
    while (s >> tok) v.push_back(tok == "NA" ? std::nan("") : std::stod(tok));
    return v;
  }
  return {};
}

TEST_F(Shwsta, TwoVariatesPairByPositionAndRegressThePrimaryOnTheSecondary) {
  // The primary variate is y, the secondary x of the "skewed" fixture; the
  // two lists are packed in different orders, and each holds an item the
  // other lacks.
  std::vector<double> gx = golden("DATA skewed.x"), gy = golden("DATA skewed.y");
  ASSERT_EQ(gx.size(), 11u);
  std::vector<float> px, sx;
  std::vector<int16_t> pp, sp;
  for (size_t i = 0; i < gx.size(); ++i) {
    // The primary list runs from position 1 to 11 and the secondary, built by inserting at the
    // front, from 11 to 1. Pairing by index instead of position would therefore join the wrong
    // values.
    px.push_back(static_cast<float>(gy[i]));
    pp.push_back(static_cast<int16_t>(i + 1));
    sx.insert(sx.begin(), static_cast<float>(gx[i]));
    sp.insert(sp.begin(), static_cast<int16_t>(i + 1));
  }
  px.push_back(99), pp.push_back(20);  // no secondary value
  sx.push_back(77), sp.push_back(21);  // no primary value
  state(st::NATTS) = 2;
  state(st::MTYPE) = 22;
  pack(1, px, pp);
  pack(2, sx, sp);
  ASSERT_EQ(run(2), 1) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  ASSERT_EQ(dialogs.lists.size(), 3u);
  // Variable 1 is the secondary variate.
  EXPECT_EQ(dialogs.lists[0][1], "VARIABLE: INCOME PER HEAD");
  // Each list holds 12 items, but positions 20 and 21 occur in one list only, so 11 pairs are left
  // and the moments are taken over those.
  EXPECT_EQ(dialogs.lists[0][2], "Number of values:       11");
  EXPECT_EQ(dialogs.lists[0][8], "VARIABLE: POPULATION DENSITY");
  const auto m = golden("MOMENTS skewed.x");
  // On this path slot 0 of the results belongs to the secondary variate, although pack() stored
  // that variate in slot 1.
  EXPECT_NEAR(MAPCOM.STMEAN[0], m[1], 1e-5);
  EXPECT_NEAR(MAPCOM.STSDEV[0], m[2], 1e-4);
  EXPECT_FLOAT_EQ(MAPCOM.STMED[0], static_cast<float>(m[5]));
  EXPECT_FLOAT_EQ(MAPCOM.STMED[1], static_cast<float>(golden("MOMENTS skewed.y")[5]));
  const auto p = golden("PAIRS skewed");
  EXPECT_EQ(dialogs.lists[1][2].substr(0, 22), "   11 pairs of values:");
  EXPECT_NEAR(std::stod(dialogs.lists[1][2].substr(22)), p[1], 0.006);
  const auto& reg = dialogs.lists[2];
  EXPECT_EQ(reg[1], " Independent Variable: INCOME PER HEAD");
  EXPECT_EQ(reg[2], " Dependent Variable:   POPULATION DENSITY");
  EXPECT_EQ(reg[3], " Polynomial of degree 1");
  // Three heading lines and seven for each of the three orders make 24.
  EXPECT_EQ(reg.size(), 3u + 3 * 7);
  for (int d = 1; d <= 3; ++d) {
    const auto g = golden("POLY" + std::to_string(d) + " skewed");
    const double tol = d == 3 ? 3e-2 : 5e-3;
    for (int k = 0; k <= d; ++k)
      EXPECT_NEAR(MAPCOM.RCOEFF[d - 1][k], g[k], tol * std::max(1.0, std::fabs(g[k]))) << d << " " << k;
  }
}

TEST_F(Shwsta, FourPairsListButDoNotRegress) {
  state(st::NATTS) = 2;
  state(st::DIAGTY) = 4;
  pack(1, {1, 3, 2, 5}, upTo(4));
  pack(2, {2, 4, 6, 9}, upTo(4));
  EXPECT_EQ(run(2), 0);
  EXPECT_EQ(dialogs.lists.size(), 2u);
  EXPECT_EQ(dialogs.messages.back(), "NOT ENOUGH DATA POINTS FOR REGRESSION CALCS");
  // The moments are kept even though the command reports failure: (2 + 4 + 6 + 9) / 4 = 5.25,
  // again the secondary variate in slot 0.
  EXPECT_FLOAT_EQ(MAPCOM.STMEAN[0], 5.25f);
}

TEST_F(Shwsta, APowerWithoutSpreadEndsTheRegressionKeepingTheLowerOrders) {
  state(st::NATTS) = 2;
  state(st::MTYPE) = 22;
  // x takes only -1 and 1: x squared has no spread.
  pack(1, {1, 2, 3, 4, 5, 6}, upTo(6));
  pack(2, {-1, 1, -1, 1, 1, -1}, upTo(6));
  // A marker in the second order's row: it must survive, because the command has to stop before
  // storing that order.
  MAPCOM.RCOEFF[1][0] = 42.0f;
  EXECOM.DBGLEV = 4;  // every trace written on the way
  EXPECT_EQ(run(2), 0);
  EXECOM.DBGLEV = 0;
  EXPECT_EQ(dialogs.messages.back(), "REGRESSION OF DEGREE 2 NOT POSSIBLE: POWERS WITHOUT SPREAD");
  EXPECT_TRUE(std::isfinite(MAPCOM.RCOEFF[0][0]) && std::isfinite(MAPCOM.RCOEFF[0][1]));
  // The x values sum to zero, so the intercept of the straight line is the mean of y, 21 / 6 =
  // 3.5.
  EXPECT_NEAR(MAPCOM.RCOEFF[0][0], 3.5f, 1e-5);
  EXPECT_FLOAT_EQ(MAPCOM.RCOEFF[1][0], 42.0f);  // not overwritten
  for (const float* c = &MAPCOM.RCOEFF[0][0]; c < &MAPCOM.RCOEFF[0][0] + 42; ++c) EXPECT_FALSE(std::isnan(*c));
  // The order that was had is listed.
  ASSERT_EQ(dialogs.lists.size(), 3u);
  // Three heading lines and a single block of seven, for order 1 only.
  EXPECT_EQ(dialogs.lists[2].size(), 3u + 7);
}

// The attribute count wins over the diagram type: type 4 led to the pair lists with two
// attributes, but with one it gives the plain list of eight lines. Three values are enough here,
// where two were refused.
TEST_F(Shwsta, TwoVariateDiagramWithOneVariateTakesTheOneVariatePath) {
  state(st::NATTS) = 1;
  state(st::DIAGTY) = 4;
  pack(1, {1, 2, 3}, upTo(3));
  EXPECT_EQ(run(2), 1);
  ASSERT_EQ(dialogs.lists.size(), 1u);
  EXPECT_EQ(dialogs.lists[0].size(), 8u);
}

}  // namespace
