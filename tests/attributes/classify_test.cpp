// The classification of one variate over small fixtures: every method's
// limits, counts and classes, with undisplayed, missing and excluded items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "attributes/attributes.h"
#include "support.h"

namespace {

using ::testing::ElementsAreArray;

// Sorted values; item i (from 1) of the display list holds value i unless
// HIDDEN marks the value as one of an item not displayed (pointer 0).
// MISSING display items have a record entry but no value; EXCLUDED ones are
// not in the record at all.
struct Fixture {
  std::vector<float> values;
  int32_t method = 2, nclass = 3;
  float low = 0, high = 0;  // 0, 0: the data extremes
  std::vector<float> qpct{}, qinfo{};
  std::vector<int> hidden{};
  int missing = 0, excluded = 0;
};

struct Result {
  bool ok = false;
  std::vector<float> limits;
  std::vector<int32_t> counts;
  std::vector<int16_t> classes;  // per display item
  attrtest::Dialogs* dialogs = nullptr;
};

struct Classified {
  attrtest::InScratch scratch;
  attrtest::Dialogs dialogs;
  float ranges[17] = {0};
  int32_t nincls[16] = {0};
  float qpct[16] = {0}, qinfo[8] = {0};
  std::vector<float> val{0};
  std::vector<int16_t> ptr{0}, itmref{0}, cls;
  Result result;

  explicit Classified(const Fixture& f) {
    EXECOM.TSKOK = 1;
    int16_t next = 1;
    for (size_t i = 0; i < f.values.size(); ++i) {
      val.push_back(f.values[i]);
      bool hide = std::find(f.hidden.begin(), f.hidden.end(), static_cast<int>(i + 1)) != f.hidden.end();
      int16_t p = hide ? 0 : next++;
      ptr.push_back(p);
      itmref.push_back(p);
    }
    const int32_t ndisp = next - 1 + f.missing + f.excluded;
    for (int m = 0; m < f.missing; ++m) itmref.push_back(static_cast<int16_t>(next + m));
    cls.assign(static_cast<size_t>(ndisp), 99);
    std::copy(f.qpct.begin(), f.qpct.end(), qpct);
    std::copy(f.qinfo.begin(), f.qinfo.end(), qinfo);
    const int32_t n = f.method == 6 ? 8 : f.nclass;
    ranges[0] = f.low;
    ranges[n] = f.high;
    if (f.low == 0 && f.high == 0) {
      ranges[0] = f.values.front();
      ranges[n] = f.values.back();
    }
    attributes::Variate q;
    q.method = f.method;
    q.nclass = f.nclass;
    q.ranges = ranges;
    q.nincls = nincls;
    q.qpct = qpct;
    q.qinfo = qinfo;
    q.val = val.data();
    q.ptr = ptr.data();
    q.ntocls = static_cast<int32_t>(f.values.size());
    q.itmref = itmref.data();
    q.natrec = static_cast<int32_t>(itmref.size()) - 1;
    q.cls = cls.data();
    q.ndisp = ndisp;
    result.ok = attributes::classify(q);
    result.limits.assign(ranges, ranges + n + 1);
    result.counts.assign(nincls, nincls + n);
    result.classes = cls;
    result.dialogs = &dialogs;
  }
};

std::vector<float> range(float a, float b) {
  std::vector<float> v;
  for (float x = a; x <= b; x += 1) v.push_back(x);
  return v;
}

struct Case {
  const char* name;
  Fixture f;
  std::vector<float> limits;
  std::vector<int32_t> counts;
  std::vector<int16_t> classes;
};

class Methods : public ::testing::TestWithParam<Case> {};

TEST_P(Methods, GiveTheirLimitsCountsAndClasses) {
  const Case& c = GetParam();
  Classified run(c.f);
  const Result& r = run.result;
  ASSERT_TRUE(r.ok) << (run.dialogs.messages.empty() ? "" : run.dialogs.messages.back());
  ASSERT_EQ(r.limits.size(), c.limits.size());
  for (size_t k = 0; k < c.limits.size(); ++k) EXPECT_NEAR(r.limits[k], c.limits[k], 1e-3) << "limit " << k + 1;
  EXPECT_THAT(r.counts, ElementsAreArray(c.counts));
  EXPECT_THAT(r.classes, ElementsAreArray(c.classes));
}

const Case kCases[] = {
    {"QuantilesTenInThree", {range(1, 10), 1, 3}, {1, 4, 8, 10}, {3, 4, 3}, {1, 1, 1, 2, 2, 2, 2, 3, 3, 3}},
    {"QuantilesFiveInTwo", {range(1, 5), 1, 2}, {1, 4, 5}, {3, 2}, {1, 1, 1, 2, 2}},
    // A value of an undisplayed item keeps its place in the count: class 1
    // ends below the limit 4 it shows, and no item gets the hidden value's class.
    {"QuantilesCountAnUndisplayedValue", {range(1, 6), 1, 2, 0, 0, {}, {}, {3}}, {1, 4, 6}, {3, 3}, {1, 1, 2, 2, 2}},
    {"EqualIntervalsUpperLimitOpensTheNextClass",
     {{0, 10, 25, 50, 75, 99, 100}, 2, 4},
     {0, 25, 50, 75, 100},
     {2, 1, 1, 3},
     {1, 1, 2, 3, 4, 4, 4}},
    {"NegativeLowEndIsWidenedDownwards", {{-50, -20, 10}, 2, 2}, {-50, -20, 10}, {1, 2}, {1, 2, 2}},
    // A value at a high end of 0 is in the last class: the top class is closed.
    {"HighEndZeroBelongsToTheLastClass", {{-30, -20, -10, 0}, 2, 3}, {-30, -20, -10, 0}, {1, 1, 2}, {1, 2, 3, 3}},
    {"ValueAsClassNumber", {range(1, 5), 4, 5}, {1, 2, 3, 4, 5, 5}, {1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}},
    {"ValueAsClassNumberFromALargeLowEnd",
     {range(1000, 1004), 4, 5},
     {1000, 1001, 1002, 1003, 1004, 1004},
     {1, 1, 1, 1, 1},
     {1, 2, 3, 4, 5}},
    {"UserLimits", {{1, 2, 3, 10, 11, 12, 30}, 3, 3, 0, 0, {0, 5, 20}}, {1, 5, 20, 30}, {3, 3, 1}, {1, 1, 1, 2, 2, 2, 3}},
    {"CurrentLimitsAsUserLimits",
     {{1, 2, 3, 10, 11, 12, 30}, 30, 3, 0, 0, {0, 3, 12}},
     {1, 3, 12, 30},
     {2, 3, 2},
     {1, 1, 2, 2, 2, 3, 3}},
    {"MeanAndDeviationSteps",
     {{2, 4, 4, 4, 5, 5, 7, 9}, 7, 4, 0, 0, {}, {1.0f}},
     {2, 5 - 2.13809f, 5, 5 + 2.13809f, 9},
     {1, 3, 3, 1},
     {1, 2, 2, 2, 3, 3, 3, 4}},
    // The split value takes part in both halves: the upper half of 1 .. 8
    // starts at 4, so its mean is 6.
    {"NestedMeansTwo", {{1, 2, 3, 4, 10}, 8, 2}, {1, 4, 10}, {3, 2}, {1, 1, 1, 2, 2}},
    {"NestedMeansFour",
     {{1, 2, 3, 4, 5, 6, 7, 8}, 8, 4},
     {1, 2.5, 4.5, 6, 8},
     {2, 2, 1, 3},
     {1, 1, 2, 2, 3, 4, 4, 4}},
    // Natural breaks: the limit is the first value after the gap.
    {"NaturalBreaksAfterTheGap",
     {{1, 2, 3, 10, 11, 12, 30}, 12, 3, 0, 0, {}, {1}},
     {1, 10, 30, 30},
     {3, 3, 1},
     {1, 1, 1, 2, 2, 2, 3}},
    {"NaturalBreaksWiderSeparationStaysInRange",
     {{1, 2, 3, 10, 11, 12, 30}, 12, 2, 0, 0, {}, {10}},
     {1, 30, 30},
     {6, 1},
     {1, 1, 1, 1, 1, 1, 2}},
    // Typed counts 2, 0, 0 over 9 values: 7 left, 3 and 3, the rest to class 3.
    {"TypedCountsShareTheRest",
     {range(1, 9), 15, 3, 0, 0, {2, 0, 0}},
     {1, 3, 6, 9},
     {2, 3, 4},
     {1, 1, 2, 2, 2, 3, 3, 3, 3}},
    {"CurrentCountsAsTypedCounts", {range(1, 6), 31, 2, 0, 0, {4, 2}}, {1, 5, 6}, {4, 2}, {1, 1, 1, 1, 2, 2}},
    {"PercentagesOfTheItems",
     {range(1, 10), 16, 3, 0, 0, {20, 30, 50}},
     {1, 3, 6, 10},
     {2, 3, 5},
     {1, 1, 2, 2, 2, 3, 3, 3, 3, 3}},
    {"PercentagesOfTheRange",
     {{0, 10, 49, 50, 60, 74, 75, 100}, 17, 3, 0, 0, {50, 25, 25}},
     {0, 50, 75, 100},
     {3, 3, 2},
     {1, 1, 1, 2, 2, 2, 3, 3}},
    {"RoundedIntervals", {{3, 18, 26, 35, 57}, 18, 5, 0, 0}, {3, 10, 20, 30, 40, 57}, {1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}},
    // Missing display items keep -1, those outside the record -2.
    {"MissingAndExcludedItems",
     {{1, 2, 3, 4}, 2, 2, 0, 0, {}, {}, {}, 1, 1},
     {1, 2.5, 4},
     {2, 2},
     {1, 1, 2, 2, -1, -2}},
    {"ValuesOutsideTheRangeAreExcluded", {{1, 5, 6, 9, 20}, 2, 2, 5, 9}, {5, 7, 9}, {2, 1}, {-2, 1, 1, 2, -2}},
};

INSTANTIATE_TEST_SUITE_P(Table, Methods, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Continuous, ShadesOverTheRampAndKeepsEveryClassOnIt) {
  Fixture f{{0, 30, 60, 119.5f, 120}, 6, 121};
  Classified run(f);
  ASSERT_TRUE(run.result.ok);
  EXPECT_THAT(run.result.classes, ElementsAreArray<int16_t>({1, 31, 61, 120, 121}));
  EXPECT_NEAR(run.result.limits[1], 15.0f, 1e-3);  // eight equal intervals for the legend
  EXPECT_EQ(run.result.counts[0], 1);
  Fixture large{{1000, 1060, 1120}, 6, 121};
  Classified far(large);
  ASSERT_TRUE(far.result.ok);
  EXPECT_THAT(far.result.classes, ElementsAreArray<int16_t>({1, 61, 121}));
}

TEST(MeanAndDeviation, OneValueHasNoSpread) {
  Fixture f{{5, 5}, 7, 2, 5, 5};
  f.values = {5};
  Classified run(f);
  EXPECT_TRUE(run.result.ok);
  for (float x : run.result.limits) EXPECT_FALSE(std::isnan(x));
}

struct Failure {
  const char* name;
  Fixture f;
  std::string said;  // message, or the first line of the list shown
};

class Refusals : public ::testing::TestWithParam<Failure> {};

TEST_P(Refusals, SayWhy) {
  Classified run(GetParam().f);
  EXPECT_FALSE(run.result.ok);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  bool found = run.dialogs.said(GetParam().said);
  // A list wraps its first text over lines of 40 columns.
  for (const auto& l : run.dialogs.lists) {
    std::string all;
    for (const auto& line : l) all += line + ' ';
    if (all.find(prompts::trimmed(GetParam().said)) != std::string::npos) found = true;
  }
  EXPECT_TRUE(found) << GetParam().said;
}

const Failure kFailures[] = {
    {"UnknownMethod", {range(1, 4), 9, 2}, "INVALID QUANTISATION METHOD"},
    {"NestedMeansOfEqualValues",
     {{5, 5, 5, 5}, 8, 4},
     "CLASS LIMITS DO NOT INCREASE CHANGE QUANTISATION METHOD OR SELECTION OF EXTREMES"},
    {"PercentilesPastTheLastValue",
     {range(1, 4), 16, 3, 0, 0, {60, 60}},
     " RANGES CANNOT BE CALCULATED - REQUESTED NO ITEMS EXCEEDS ACTUAL"},
    {"FewerValuesThanClasses", {range(1, 2), 15, 3, 0, 0, {1}}, "NO. CLASSES > NO. ITEMS"},
    {"TypedCountsAboveTheValues", {range(1, 4), 15, 2, 0, 0, {3, 3}}, "NO. ITEMS ASSIGNED TO CLASSES EXCEEDS TOTAL NO. ITEMS"},
    {"NoValueInRange", {{1, 2, 3}, 2, 2, 10, 20}, "NO ATTRIBUTE VALUES WITHIN RANGE"},
    {"UndisplayedValuesOnly", {range(1, 4), 2, 2, 0, 0, {}, {}, {1, 2, 3, 4}}, "NOTHING ASSIGNED TO CLASSES"},
};

INSTANTIATE_TEST_SUITE_P(Table, Refusals, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Limits and classes of equal intervals (method 2) and fixed limits (3, 30)
// against R's classInt ("equal", "fixed", findCols with left closure).
TEST(ClassIntGoldens, EqualAndFixedLimitsAgreeWithR) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/attributes/goldens/classint.txt");
  ASSERT_TRUE(in);
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    std::istringstream head(line);
    std::string tag, name, style;
    int n = 0;
    head >> tag >> name >> style >> n;
    ASSERT_EQ(tag, "CASE");
    std::getline(in, line);
    std::istringstream b(line);
    b >> tag;
    std::vector<float> breaks;
    for (float x; b >> x;) breaks.push_back(x);
    std::getline(in, line);
    std::istringstream c(line);
    c >> tag;
    std::vector<int16_t> classes;
    for (int k; c >> k;) classes.push_back(static_cast<int16_t>(k));
    // The fixture's values are those of the cases file, in the same order.
    std::ifstream cf(std::string(TARVO_SOURCE_DIR) + "/tools/classint-goldens/cases.txt");
    std::string l;
    std::vector<float> values;
    while (std::getline(cf, l)) {
      if (l.rfind(name + ";", 0) != 0) continue;
      std::istringstream fields(l.substr(l.find(';', l.find(';', l.find(';') + 1) + 1) + 1));
      std::string vals;
      std::getline(fields, vals, ';');
      std::istringstream vs(vals);
      for (float x; vs >> x;) values.push_back(x);
    }
    ASSERT_EQ(values.size(), classes.size()) << name;
    Fixture f{values, style == "equal" ? 2 : 3, n};
    if (style == "fixed") f.qpct.assign(breaks.begin(), breaks.end());
    Classified run(f);
    ASSERT_TRUE(run.result.ok) << name;
    for (int k = 0; k <= n; ++k)
      EXPECT_NEAR(run.result.limits[k], breaks[k], 1e-5 * std::max(1.0f, std::fabs(breaks[k]))) << name << k;
    EXPECT_THAT(run.result.classes, ElementsAreArray(classes)) << name;
    ++cases;
  }
  EXPECT_GT(cases, 0);
}

}  // namespace
