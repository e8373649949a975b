// The statistics numerics against R on the fixtures of stats_goldens.txt.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/statnum.h"

namespace {

// Marks a missing value. column() stores it unchanged and DESSTA is told of it through w, so the
// exact comparisons with it below are reliable.
constexpr float kMiss = 1.7e38f;

// Holds the whole fixture file in memory, keyed by the first two words of each line. Blank lines
// and lines starting with # are skipped.
struct Goldens {
  std::map<std::string, std::vector<double>> v;  // "KEY name" -> values (NA as NaN)
  Goldens() {
    std::ifstream in(TARVO_SOURCE_DIR "/tests/attributes/stats_goldens.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream s(line);
      std::string key, name, tok;
      s >> key >> name;
      // Creates the entry on first sight of a key; a second line with the same key would append to
      // the same vector.
      auto& out = v[key + " " + name];
      while (s >> tok) out.push_back(tok == "NA" ? std::nan("") : std::stod(tok));
    }
  }
  // An unknown key yields a shared empty vector instead of an exception, so a caller that indexes
  // the result relies on the key being present.
  const std::vector<double>& at(const std::string& k) const {
    static const std::vector<double> none;
    auto it = v.find(k);
    return it == v.end() ? none : it->second;
  }
};

const Goldens& goldens() {
  // Built on the first call and kept until the program ends. Nothing changes the map afterwards,
  // so references obtained from at() stay valid.
  static Goldens g;
  return g;
}

// 32-bit results against double goldens.
void near(double got, double want, double rel, const std::string& what) {
  // The tolerance is relative above 1 and absolute below: with rel 1e-4 a golden of 250 may be
  // missed by 0.025, one of 0.01 by 0.0001. Goldens near zero, such as a skewness, would otherwise
  // demand the impossible of a float.
  EXPECT_NEAR(got, want, rel * std::max(1.0, std::fabs(want))) << what;
}

std::vector<float> column(const std::string& name) {
  std::vector<float> out;
  for (double d : goldens().at("DATA " + name)) out.push_back(std::isnan(d) ? kMiss : static_cast<float>(d));
  return out;
}

const char* kSets[] = {"five", "skewed", "noisy", "gapped"};

// An absent fixture line reads as an empty vector; this test reports it by the name of its set.
TEST(StatNum, GoldensAreThere) {
  for (const char* s : kSets) ASSERT_FALSE(goldens().at(std::string("PAIRS ") + s).empty()) << s;
}

TEST(StatNum, DesstaMomentsOfEachVariableAgreeWithR) {
  for (const char* set : kSets) {
    std::vector<float> x = column(std::string(set) + ".x"), y = column(std::string(set) + ".y");
    const int32_t n = static_cast<int32_t>(x.size());
    // The variables are stored one after the other: n values of x, then n of y.
    std::vector<float> data = x;
    data.insert(data.end(), y.begin(), y.end());
    // For two variables r and np hold the packed triangle, three entries for (1,1), (1,2) and
    // (2,2), while a, b and se are full 2 by 2 tables. The missing mark is given once per
    // variable.
    float w[2] = {kMiss, kMiss}, xbar[2], sd[2], sk[2], ku[2], r[3], a[4], b[4], se[4];
    int32_t np[3], ier = -1;
    DESSTA(n, 2, data.data(), w, xbar, sd, sk, ku, r, np, a, b, se, ier);
    EXPECT_EQ(ier, 0) << set;
    for (int v = 0; v < 2; ++v) {
      const auto& m = goldens().at(std::string("MOMENTS ") + set + (v ? ".y" : ".x"));
      std::string what = std::string(set) + (v ? ".y" : ".x");
      // The diagonal entry counts the variable's own values; np[1] below counts the complete
      // pairs. With gaps in the data the two can differ.
      EXPECT_EQ(np[stats::packed(v + 1, v + 1)], static_cast<int32_t>(m[0])) << what;
      near(xbar[v], m[1], 1e-6, what + " mean");
      near(sd[v], m[2], 1e-5, what + " sd");
      near(sk[v], m[3], 1e-4, what + " skewness");
      near(ku[v], m[4], 1e-4, what + " kurtosis");
    }
    // Pairwise: count, r, y on x (variable 2 on 1) and x on y.
    const auto& p = goldens().at(std::string("PAIRS ") + set);
    EXPECT_EQ(np[1], static_cast<int32_t>(p[0])) << set;
    near(r[1], p[1], 1e-5, std::string(set) + " r");
    // This gives ij = 2 and ji = 1, so b[2] is the slope of y on x and b[1] that of x on y.
    // Swapping them would compare each regression with its reverse.
    const int ij = 2 * 1 + 0, ji = 2 * 0 + 1;  // (j=2, k=1) and (k=1, j=2), 0-based
    near(b[ij], p[2], 1e-4, std::string(set) + " slope y on x");
    near(a[ij], p[3], 1e-4, std::string(set) + " intercept y on x");
    near(se[ij], p[4], 1e-3, std::string(set) + " se y on x");
    near(b[ji], p[5], 1e-4, std::string(set) + " slope x on y");
    near(a[ji], p[6], 1e-4, std::string(set) + " intercept x on y");
    near(se[ji], p[7], 1e-3, std::string(set) + " se x on y");
  }
}

TEST(StatNum, CormatMeansDeviationsAndCorrelationOfPairs) {
  for (const char* set : kSets) {
    std::vector<float> x = column(std::string(set) + ".x"), y = column(std::string(set) + ".y"), data;
    for (size_t i = 0; i < x.size(); ++i)
      if (x[i] != kMiss && y[i] != kMiss) data.push_back(x[i]);
    // Must be taken between the two loops: DATA holds only the x values of complete pairs here,
    // and twice as many numbers once the y values follow.
    const int32_t n = static_cast<int32_t>(data.size());
    for (size_t i = 0; i < x.size(); ++i)
      if (x[i] != kMiss && y[i] != kMiss) data.push_back(y[i]);
    float xbar[2], sd[2], rx[4], r[3], b[2], d[2], t[2];
    CORMAT(n, 2, 1, data.data(), xbar, sd, rx, r, b, d, t);
    const auto& p = goldens().at(std::string("PAIRS ") + set);
    near(r[1], p[1], 1e-5, set);
    near(r[0], 1.0, 1e-6, set);
    if (std::string(set) != "gapped") {  // there R's moments are of all values, not of the pairs
      near(xbar[0], goldens().at(std::string("MOMENTS ") + set + ".x")[1], 1e-6, set);
      near(sd[1], goldens().at(std::string("MOMENTS ") + set + ".y")[2], 1e-5, set);
    }
    // rx is the full matrix where r is the packed one: b repeats its diagonal, and its two
    // off-diagonal elements must agree.
    EXPECT_FLOAT_EQ(b[0], rx[0]);
    EXPECT_FLOAT_EQ(rx[1], rx[2]);
  }
}

// One regression order the way the statistics command runs it.
struct Fit {
  // POLDAT's verdict on whether the powers of x have spread; without it the other fields are not a
  // usable fit.
  bool spread = false;
  float det = 0;
  std::vector<float> b, sb, t;
  // The tests read 0 as the intercept, 1 as multiple r, 2 as sigma, 4 as the order, 7 as the
  // residual degrees of freedom and 9 as F.
  float ans[10] = {};
};

// The calls depend on each other in this order: POLDAT supplies the correlations, SELCOR picks
// those of the predictors and of y, MATINV inverts the former, and MULREG turns the inverse into
// coefficients.
Fit regress(const std::vector<float>& x, const std::vector<float>& y, int32_t d) {
  const int32_t n = static_cast<int32_t>(x.size());
  // There are d + 1 columns of n values: x comes first, y last, and the columns between are left
  // to POLDAT for the higher powers. With n = 11 and d = 3, y starts at index 33.
  std::vector<float> data(static_cast<size_t>(n) * (d + 1));
  std::copy(x.begin(), x.end(), data.begin());
  std::copy(y.begin(), y.end(), data.begin() + static_cast<size_t>(n) * d);
  std::vector<float> xbar(d + 1), sd(d + 1), corr((d + 1) * (d + 2) / 2), sumsq(d + 1), rx(d * d), ry(d);
  std::vector<int32_t> isave(d + 1), l(d), m(d);
  Fit f;
  f.spread = POLDAT(n, d, data.data(), xbar.data(), sd.data(), corr.data(), sumsq.data());
  // Names the powers 1 to d as predictors. The last slot is left for SELCOR, which must put the
  // number of the dependent column, d + 1, there.
  for (int32_t i = 0; i < d; ++i) isave[i] = i + 1;
  SELCOR(d + 1, corr.data(), d + 1, d, isave.data(), rx.data(), ry.data());
  EXPECT_EQ(isave[d], d + 1);
  // Inverts rx in place, so MULREG receives the inverse and not the correlations.
  MATINV(rx.data(), d, f.det, l.data(), m.data());
  f.b.resize(d), f.sb.resize(d), f.t.resize(d);
  MULREG(n, d, xbar.data(), sd.data(), sumsq.data(), rx.data(), ry.data(), isave.data(), f.b.data(), f.sb.data(),
         f.t.data(), f.ans);
  return f;
}

TEST(StatNum, PolynomialRegressionOfOrdersOneToThreeAgreesWithLm) {
  for (const char* set : kSets) {
    std::vector<float> x = column(std::string(set) + ".x"), y = column(std::string(set) + ".y"), px, py;
    for (size_t i = 0; i < x.size(); ++i)
      if (x[i] != kMiss && y[i] != kMiss) px.push_back(x[i]), py.push_back(y[i]);
    for (int32_t d = 1; d <= 3; ++d) {
      const auto& g = goldens().at("POLY" + std::to_string(d) + " " + set);
      // The golden line holds the intercept, d coefficients, d standard errors, d t values, then
      // sigma, F and multiple r. For order 2 that is 10 numbers, with sigma at index 7.
      ASSERT_EQ(g.size(), static_cast<size_t>(3 * d + 4)) << set << d;
      Fit f = regress(px, py, d);
      std::string what = std::string(set) + " order " + std::to_string(d);
      EXPECT_TRUE(f.spread) << what;
      EXPECT_NE(f.det, 0.0f) << what;
      // Raw powers are ill-conditioned and the correlations pass through
      // 32-bit reals: the residual of a near fit loses digits with each order.
      const double tol = d == 1 ? 1e-4 : d == 2 ? 5e-3 : 3e-2;
      near(f.ans[0], g[0], tol, what + " intercept");
      for (int32_t i = 0; i < d; ++i) {
        near(f.b[i], g[1 + i], tol, what + " coefficient");
        near(f.sb[i], g[1 + d + i], tol, what + " standard error");
        near(f.t[i], g[1 + 2 * d + i], tol, what + " t");
      }
      near(f.ans[2], g[1 + 3 * d], tol, what + " sigma");
      // F has sigma squared in its denominator, so digits lost in the residual weigh more here
      // than in sigma itself.
      near(f.ans[9], g[2 + 3 * d], tol * 10, what + " F");
      near(f.ans[1], g[3 + 3 * d], 1e-4, what + " multiple r");
      EXPECT_FLOAT_EQ(f.ans[4], d);
      // Points less coefficients less the intercept: 11 points at order 2 leave 8.
      EXPECT_FLOAT_EQ(f.ans[7], static_cast<float>(px.size()) - d - 1);
    }
  }
}

TEST(StatNum, MatinvInverseAndDeterminantAgreeWithSolveAndDet) {
  for (const char* name : {"two", "three", "pivot"}) {
    std::vector<float> a;
    for (double v : goldens().at(std::string("MATRIX ") + name)) a.push_back(static_cast<float>(v));
    // The order follows from the element count, 9 elements giving 3; rounding keeps an inexact
    // root from being cut to the integer below.
    const int32_t n = static_cast<int32_t>(std::lround(std::sqrt(a.size())));
    std::vector<int32_t> l(n), m(n);
    float det = 0;
    // The matrix is overwritten by its inverse, which the loop below then compares element by
    // element in storage order.
    MATINV(a.data(), n, det, l.data(), m.data());
    near(det, goldens().at(std::string("DET ") + name)[0], 1e-5, name);
    const auto& inv = goldens().at(std::string("INVERSE ") + name);
    for (size_t i = 0; i < inv.size(); ++i) near(a[i], inv[i], 1e-5, std::string(name) + " element " + std::to_string(i));
  }
}

TEST(StatNum, MatinvOfZerosAndOfASingularMatrixGivesDeterminantZero) {
  // The second row of TWICE is double the first, so its determinant is 1 * 4 - 2 * 2 = 0. det is
  // set to 1 before each call, so a zero must have been written by MATINV.
  float zeros[4] = {0, 0, 0, 0}, twice[4] = {1, 2, 2, 4}, det = 1;
  int32_t l[2], m[2];
  MATINV(zeros, 2, det, l, m);
  EXPECT_EQ(det, 0.0f);
  det = 1;
  MATINV(twice, 2, det, l, m);
  EXPECT_EQ(det, 0.0f);
}

TEST(StatNum, DesstaErrorsOnTooFewValuesAndOnNoSpread) {
  float w[1] = {kMiss}, xbar[1], sd[1], sk[1], ku[1], r[1], a[1], b[1], se[1];
  int32_t np[1], ier = 0;
  float two[2] = {1, 2};
  // Two values are too few: the code is 1 and the deviation and kurtosis hold the undefined mark.
  DESSTA(2, 1, two, w, xbar, sd, sk, ku, r, np, a, b, se, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(sd[0], stats::kUndefined);
  EXPECT_EQ(ku[0], stats::kUndefined);
  float same[5] = {4, 4, 4, 4, 4};
  // Equal values give code 2 instead. The mean is still delivered, as it needs no spread.
  DESSTA(5, 1, same, w, xbar, sd, sk, ku, r, np, a, b, se, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(sk[0], stats::kUndefined);
  EXPECT_FLOAT_EQ(xbar[0], 4.0f);
  // A later pair that succeeds keeps the error of an earlier one.
  float pair[10] = {1, 1, 1, 1, 1, 1, 2, 3, 4, 5};
  float w2[2] = {kMiss, kMiss}, xb2[2], sd2[2], sk2[2], ku2[2], r2[3], a2[4], b2[4], se2[4];
  int32_t np2[3];
  // The first variable is constant and the second runs from 1 to 5. Code 2 from the first must
  // remain, the correlation is undefined, yet the second variable's own deviation is computed.
  DESSTA(5, 2, pair, w2, xb2, sd2, sk2, ku2, r2, np2, a2, b2, se2, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(r2[1], stats::kUndefined);
  EXPECT_NEAR(sd2[1], 1.5811388f, 1e-6);
}

TEST(StatNum, PoldatReportsAPowerWithoutSpread) {
  std::vector<float> x = {-1, 1, -1, 1, 1, -1}, y = {1, 2, 3, 4, 5, 6};
  EXPECT_TRUE(regress(x, y, 1).spread);
  // x itself varies between -1 and 1, so order 1 is possible; its square is 1 throughout, so order
  // 2 is not.
  EXPECT_FALSE(regress(x, y, 2).spread);
}

TEST(StatNum, MulregOfAnExactLineHasNoScatter) {
  std::vector<float> x = {1, 2, 3, 4, 5, 6}, y;
  for (float v : x) y.push_back(2 + 3 * v);
  Fit f = regress(x, y, 1);
  EXPECT_NEAR(f.b[0], 3.0f, 1e-5);
  EXPECT_NEAR(f.ans[0], 2.0f, 1e-4);
  // With no residual left, sigma and the standard error are exactly 0, and t is set to 0 where
  // coefficient over error would be a division by zero.
  EXPECT_EQ(f.ans[2], 0.0f);
  EXPECT_EQ(f.sb[0], 0.0f);
  EXPECT_EQ(f.t[0], 0.0f);
}

}  // namespace
