// PRPDIA: the diagram data of every type from packed, classified values;
// value-histogram counts against numpy (tools/diagram-goldens), ties at the
// ends of the class range, and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "attributes/diagrams.h"
#include "common/attarr.h"
#include "common/exstat.h"
#include "common/mapcom.h"
#include "support.h"

// Fills the shared attribute arrays by hand, runs PRPDIA and inspects the diagram data it leaves
// in DIALST and the MAPCOM extents. The fixture clears the state, pack plays the part of a packed
// and classified variate, run gives the command's success flag, and list copies out the result.
// The diagram type is read from state(st::DIAGTY), so it has to be set before a run with option 1.
// The bin count and range widening rules are also tested directly, without the fixture.
void PRPDIA(int32_t& op);

namespace {

struct Prpdia : ::testing::Test {
  void SetUp() override {
    for (int n = 1; n <= 100; ++n) state(n) = 0;
    EXECOM.DBGLEV = 0;
    EXECOM.RMISS = -999.0f;
    state(st::NATTS) = 1;
    MAPCOM.NDISP = 0;
  }
  // Variate V: sorted VALUES at positions 1.., classes of limits LIMITS.
  void pack(int v, const std::vector<float>& values, const std::vector<float>& limits,
            std::vector<int16_t> positions = {}) {
    // Values and pointers start at index 1. N classes need N + 1 limits, so {0, 2, 5} makes two
    // classes with a range of 0 to 5.
    MAPCOM.NTOCLS[v - 1] = static_cast<int32_t>(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      ATTARR.ATTVAL[v - 1][i + 1] = values[i];
      ATTARR.ATTPTR[v - 1][i + 1] = positions.empty() ? static_cast<int16_t>(i + 1) : positions[i];
    }
    MAPCOM.NCLASS[v - 1] = static_cast<int32_t>(limits.size()) - 1;
    std::fill(MAPCOM.RANGES[v - 1], MAPCOM.RANGES[v - 1] + 17, 0.0f);
    std::copy(limits.begin(), limits.end(), MAPCOM.RANGES[v - 1]);
    // Only ever raised here, so that the longest variate decides; a test that packs a shorter set
    // must first put it back to 0.
    MAPCOM.NDISP = std::max<int32_t>(MAPCOM.NDISP, static_cast<int32_t>(values.size()));
  }
  int32_t run(int32_t op) {
    EXECOM.TSKOK = 1;
    PRPDIA(op);
    return EXECOM.TSKOK;
  }
  std::vector<float> list(int v) const { return {DIALST[v - 1], DIALST[v - 1] + MAPCOM.DIANO[v - 1]}; }
  attrtest::InScratch scratch;
  attrtest::Dialogs dialogs;
};

TEST(Diagrams, BinCountsFollowTheRuleWithinTwoAndN) {
  // Small samples show the two bounds: one value still gets 2 bins, and 3 or 10 values get no more
  // bins than values. From 100 values on, the count stays below N.
  const std::pair<int, int> rows[] = {{1, 2}, {2, 2}, {3, 3}, {10, 10}, {100, 51}, {1000, 110}, {30000, 236}};
  for (auto [n, no] : rows) EXPECT_EQ(diagrams::binCount(n), no) << n;
}

TEST(Diagrams, AnEmptyRangeIsWidenedAboutItsValue) {
  // Zero is widened by 1 on either side, other values by a tenth of their size: 5 gives 4.5 to
  // 5.5. For -20 the step must be taken as positive, or the limits would change places.
  const float rows[][3] = {{0, -1, 1}, {5, 4.5f, 5.5f}, {-20, -22, -18}, {1e8f, 0.9e8f, 1.1e8f}};
  for (const auto& r : rows) {
    float lo = r[0], hi = r[0];
    diagrams::widenEmpty(lo, hi);
    EXPECT_FLOAT_EQ(lo, r[1]);
    EXPECT_FLOAT_EQ(hi, r[2]);
  }
  float lo = 1, hi = 2;
  diagrams::widenEmpty(lo, hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 2);
}

// Counts equal numpy's histogram with edges LO + (k - 1.5) / F.
TEST_F(Prpdia, ValueHistogramCountsEqualNumpy) {
  std::ifstream in(TARVO_SOURCE_DIR "/tests/attributes/goldens/histogram.txt");
  ASSERT_TRUE(in);
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    if (line.rfind("case ", 0) != 0) continue;
    std::istringstream head(line.substr(5));
    std::string name;
    float lo, hi;
    int no;
    head >> name >> lo >> hi >> no;
    // Every call consumes the next line of the file, so the calls below must follow the order of
    // the lines in a case.
    auto numbers = [&](const char* key) {
      std::getline(in, line);
      EXPECT_EQ(line.rfind(key, 0), 0u);
      std::istringstream s(line.substr(std::strlen(key)));
      std::vector<float> out;
      for (float x; s >> x;) out.push_back(x);
      return out;
    };
    auto values = numbers("values");
    auto pointers = numbers("pointers");
    auto counts = numbers("counts");
    std::vector<int16_t> pos(pointers.begin(), pointers.end());
    MAPCOM.NDISP = 0;
    pack(1, values, {lo, hi}, pos);
    ASSERT_EQ(run(2), 1) << name;
    EXPECT_EQ(MAPCOM.DIANO[0], no) << name;
    EXPECT_EQ(list(1), counts) << name;
    EXPECT_EQ(MAPCOM.DIAVMN[0], lo);
    EXPECT_EQ(MAPCOM.DIAVMX[0], hi);
    EXPECT_EQ(MAPCOM.DIAOMX[0], *std::max_element(counts.begin(), counts.end())) << name;
    ++cases;
  }
  // Guards against a case being skipped because its heading no longer matches.
  EXPECT_EQ(cases, 5);
}

TEST_F(Prpdia, OptionTwoMakesAValueHistogramWhateverTheType) {
  // Five values give five bins, and the range 1 to 10 gives F = (5 - 1) / (10 - 1). The value 3
  // lies at 2 * 4 / 9 = 0.89, which rounds to 1 and so falls in the second bin.
  pack(1, {1, 2, 3, 4, 10}, {1, 5, 10});
  for (int32_t type : {1, 3, 4}) {
    state(st::DIAGTY) = type;
    ASSERT_EQ(run(2), 1);
    EXPECT_EQ(state(st::DIAGTY), type);
    EXPECT_EQ(MAPCOM.DIANO[0], 5);
    // F = 4 / 9: the top limit falls in the last bin.
    EXPECT_EQ(list(1), (std::vector<float>{2, 2, 0, 0, 1}));
  }
  // All values equal: the factor is 1 and every value is in bin 1.
  pack(1, {7, 7, 7, 7}, {7, 7});
  ASSERT_EQ(run(2), 1);
  EXPECT_EQ(list(1), (std::vector<float>{4, 0, 0, 0}));
}

TEST_F(Prpdia, ClassHistogramPairsCountsWithUpperLimits) {
  state(st::DIAGTY) = 1;
  pack(1, {1, 2, 3, 4, 10}, {0, 2.5f, 5, 10});
  const int32_t counts[3] = {2, 2, 1};
  // Option 1 takes the class counts from NINCLS, which pack does not fill.
  std::copy(counts, counts + 3, MAPCOM.NINCLS[0]);
  ASSERT_EQ(run(1), 1);
  EXPECT_EQ(list(1), (std::vector<float>{2, 2.5f, 2, 5, 1, 10}));
  // The extents change roles here: DIAVMN and DIAVMX span the counts and DIAOMN and DIAOMX the
  // class limits, whereas a value histogram has the values in the first pair and the counts in the
  // second.
  EXPECT_EQ(MAPCOM.DIAVMN[0], 0);
  EXPECT_EQ(MAPCOM.DIAVMX[0], 2);
  EXPECT_EQ(MAPCOM.DIAOMN[0], 0);
  EXPECT_EQ(MAPCOM.DIAOMX[0], 10);
}

// Counts with 13 zeros: every value tied at either end is kept, none outside.
TEST_F(Prpdia, SortedValuesAndScatterKeepEveryValueTiedAtTheEnds) {
  std::vector<float> v(13, 0.0f);
  for (float x : {1.0f, 2.0f, 5.0f, 5.0f, 5.0f, 6.0f}) v.push_back(x);
  v.insert(v.begin(), -1.0f);  // below the range
  state(st::DIAGTY) = 3;
  pack(1, v, {0, 2, 5});
  // A negative pointer marks the outside item. Index 3 holds one of the 13 zeros, so 12 remain in
  // the sorted list; -1 and 6 are beyond the limits 0 and 5, and all three fives stay.
  ATTARR.ATTPTR[0][3] = -3;  // the outside item is not a sample
  ASSERT_EQ(run(1), 1);
  std::vector<float> want(12, 0.0f);
  for (float x : {1.0f, 2.0f, 5.0f, 5.0f, 5.0f}) want.push_back(x);
  EXPECT_EQ(list(1), want);
  state(st::DIAGTY) = 4;
  state(st::NATTS) = 2;
  // The wider range keeps the 6 that the first variate turns into a missing value. A scatter
  // diagram has one entry per display position, so the lists stay 20 long and values out of range
  // are marked, not removed.
  pack(2, v, {0, 10});
  ASSERT_EQ(run(1), 1);
  ASSERT_EQ(MAPCOM.DIANO[0], MAPCOM.NDISP);
  int zeros = 0, missing = 0;
  for (float x : list(1)) zeros += x == 0.0f, missing += x == EXECOM.RMISS;
  EXPECT_EQ(zeros, 13);   // position 3 is the outside item's: still a point
  EXPECT_EQ(missing, 2);  // -1 below, 6 above
  // DIALST counts from 0, so index 2 is position 3 and index 19 is position 20.
  EXPECT_EQ(DIALST[0][2], 0.0f);
  EXPECT_EQ(DIALST[1][19], 6.0f);
}

TEST_F(Prpdia, RefusesUnknownOptionsAndTypes) {
  EXPECT_EQ(run(3), 0);
  EXPECT_TRUE(dialogs.said("PARAM PRPDIA"));
  // 0 and 5 lie just outside the accepted types 1 to 4.
  for (int32_t type : {0, 5}) {
    state(st::DIAGTY) = type;
    EXPECT_EQ(run(1), 0);
    EXPECT_TRUE(dialogs.said("ILLEGAL DIAGRAM TYPE"));
  }
}

}  // namespace
