// SHWSTA: "STATISTICS". Statistics of the attribute values of the displayed
// items: per variate the count, mean, median, deviation, skewness and
// kurtosis; on a two-variate map the correlation of the paired values and
// the polynomial regressions of the primary variate on the secondary one.
// Option 1 stores the results; 2 also lists them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/statnum.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"

namespace {

using fortran::formatF;
using fortran::formatG;
using fortran::formatI;

struct MaxOrderAtStart {
  // The static object sets the default highest polynomial degree before main runs; twoVariate
  // later clamps whatever MAXORD holds to 0 to 6.
  MaxOrderAtStart() { MAPCOM.MAXORD = 3; }
} maxOrderAtStart;

constexpr const char* kError = "ERROR CALCULATING STATISTICS";

std::string desc(int v) { return std::string(MAPCOM.ATDESC[v], 30); }

// Puts six values on a line; continuation lines are indented by the label's width so that the
// columns line up.
void trace(const std::string& label, const float* v, int n) {
  std::string line = label;
  for (int i = 0; i < n; ++i) {
    if (i > 0 && i % 6 == 0) {
      logLine(line);
      line = std::string(label.size(), ' ');
    }
    line += formatG(v[i], 12, 5);
  }
  logLine(line);
}

// The results of both routines for one set of variables.
struct Described {
  // n is the number of rows and m the number of columns; m may not exceed 2, the size of the
  // arrays below. Column j starts at data[j * n].
  int32_t n = 0, m = 0;
  std::vector<float> data;  // column after column
  float mean[2] = {}, sd[2] = {}, skew[2] = {}, kurt[2] = {}, median[2] = {};
  float corr = 0, pmcorr = 0;  // CORMAT's and DESSTA's correlation of 2 on 1
  int32_t pairs = 0;
};

// CORMAT, then DESSTA over the same data; false when DESSTA reports an error.
bool describe(Described& s) {
  // Both routines are given the same mean, sd and r, so DESSTA's figures are the ones that stay,
  // and corr must be copied out of r before DESSTA runs. The caller has to supply at least one
  // row, since the median index would be -1 for n = 0.
  const int32_t n = s.n, m = s.m;
  std::vector<float> rx(m * m), r(m * (m + 1) / 2), b(m), d(m), t(m);
  CORMAT(n, m, 1, s.data.data(), s.mean, s.sd, rx.data(), r.data(), b.data(), d.data(), t.data());
  if (m == 2) s.corr = r[stats::packed(2, 1)];
  if (EXECOM.DBGLEV > 2) {
    trace(" MEANS", s.mean, m);
    trace(" STD DEVS", s.sd, m);
    trace(" CROSS PRDS", rx.data(), m * m);
    trace(" CORRELATIONS", r.data(), m * (m + 1) / 2);
    trace(" DIAGONAL", b.data(), m);
  }
  const float w[2] = {EXECOM.RMISS, EXECOM.RMISS};
  std::vector<float> a(m * m), bb(m * m), se(m * m);
  std::vector<int32_t> np(m * (m + 1) / 2);
  int32_t ier = 0;
  DESSTA(n, m, s.data.data(), w, s.mean, s.sd, s.skew, s.kurt, r.data(), np.data(), a.data(), bb.data(), se.data(),
         ier);
  if (m == 2) s.pmcorr = r[stats::packed(2, 1)], s.pairs = np[stats::packed(2, 1)];
  if (EXECOM.DBGLEV > 2) {
    trace(" MEANS", s.mean, m);
    trace(" STD DEV", s.sd, m);
    trace(" SKEW   ", s.skew, m);
    trace(" KURTOSIS", s.kurt, m);
    trace(" PROD MOM", r.data(), m * (m + 1) / 2);
    std::string l = " NO PAIRS";
    for (int32_t k : np) l += formatI(k, 8);
    logLine(l);
    trace(" INTCPT", a.data(), m * m);
    trace(" REG COEFF", bb.data(), m * m);
    trace(" STD ERR", se.data(), m * m);
    logLine(" ERROR CODE" + formatI(ier, 5));
  }
  if (ier != 0) return false;
  // Medians: the lower middle of each column in ascending order.
  for (int32_t j = 0; j < m; ++j) {
    // Sorts a copy, because the row order of data is what pairs the columns.
    std::vector<float> col(s.data.begin() + j * n, s.data.begin() + (j + 1) * n);
    std::sort(col.begin(), col.end());
    // Five values give index 2, the third; four give index 1, the second.
    s.median[j] = col[(n + 1) / 2 - 1];
  }
  return true;
}

// first is the slot of column 0: oneVariate stores its single column at the variate's own slot,
// twoVariate both columns from slot 0.
void store(const Described& s, int first) {
  for (int32_t j = 0; j < s.m; ++j) {
    MAPCOM.STMEAN[first + j] = s.mean[j];
    MAPCOM.STMED[first + j] = s.median[j];
    MAPCOM.STSDEV[first + j] = s.sd[j];
  }
}

// The block of one variable in the statistics list.
void listVariable(const std::string& descriptor, int32_t n, const Described& s, int j) {
  // Writes seven lines, and the row counts given to LSTOPN rely on that: with the title, 1 + 7 = 8
  // for one variable and 1 + 14 = 15 for two.
  LSTLIN("VARIABLE: " + descriptor);
  LSTLIN("Number of values:  " + formatI(n, 7));
  LSTLIN("Mean:" + std::string(14, ' ') + formatF(s.mean[j], 10, 2));
  LSTLIN("Median" + std::string(13, ' ') + formatF(s.median[j], 10, 2));
  LSTLIN("Standard Deviation:" + formatF(s.sd[j], 10, 2));
  LSTLIN("Skewness:" + std::string(10, ' ') + formatF(s.skew[j], 10, 2));
  LSTLIN("Kurtosis:" + std::string(10, ' ') + formatF(s.kurt[j], 10, 2));
}

std::string reals(const float* v, int32_t n) {
  std::string out;
  for (int32_t i = 0; i < n; ++i) out += formatG(v[i], 10, 4);
  return out;
}

// Treats each variate by itself, so the two may have different counts. Nothing is listed until all
// are done, but results stored for the first remain if the second fails.
bool oneVariate(int32_t natts, bool show) {
  Described all[2];
  for (int v = 0; v < natts; ++v) {
    Described& s = all[v];
    s.m = 1;
    // Displayed items only: a position of 0 is an item of the list that is
    // not on the map.
    for (int32_t i = 1; i <= std::clamp(MAPCOM.NTOCLS[v], 0, 30000); ++i)
      if (ATTARR.ATTPTR[v][i] > 0) s.data.push_back(ATTARR.ATTVAL[v][i]);
    s.n = static_cast<int32_t>(s.data.size());
    if (s.n < 3 || !describe(s)) {
      SHWMSG(kError);
      return false;
    }
    store(s, v);
  }
  if (show) {
    LSTOPN(natts == 1 ? 8 : 15, 60);
    LSTLIN("STATISTICS FOR DISPLAYED MAP ITEMS");
    for (int v = 0; v < natts; ++v) listVariable(desc(v), all[v].n, all[v], 0);
    LSTSHW();
  }
  return true;
}

// One regression order; false (with its message) when it cannot be had.
bool regression(const std::vector<float>& x, const std::vector<float>& y, int32_t d, bool show) {
  // Runs POLDAT, SELCOR, MATINV and MULREG in that order, each feeding the next. RCOEFF is written
  // only after the checks on the determinant and coefficients, so a degree that fails leaves its
  // row as it was.
  const int32_t n = static_cast<int32_t>(x.size());
  std::vector<float> data(static_cast<size_t>(n) * (d + 1));
  std::copy(x.begin(), x.end(), data.begin());
  // x goes in column 0 and y in column d; POLDAT fills the powers between. For d = 3 the columns
  // are x, x squared, x cubed and y.
  std::copy(y.begin(), y.end(), data.begin() + static_cast<size_t>(n) * d);
  std::vector<float> xbar(d + 1), sd(d + 1), corr((d + 1) * (d + 2) / 2), sumsq(d + 1), rx(d * d), ry(d);
  std::vector<int32_t> isave(d + 1), l(d), m(d);
  const std::string order = "REGRESSION OF DEGREE " + std::to_string(d);
  if (EXECOM.DBGLEV > 2) logLine(" POLY DEGREE" + formatI(d, 3));
  if (!POLDAT(n, d, data.data(), xbar.data(), sd.data(), corr.data(), sumsq.data())) {
    SHWMSG(order + " NOT POSSIBLE: POWERS WITHOUT SPREAD");
    return false;
  }
  // isave numbers the columns from 1; SELCOR appends d + 1 for y in the extra slot, where MULREG
  // looks for the dependent variable.
  for (int32_t i = 0; i < d; ++i) isave[i] = i + 1;
  SELCOR(d + 1, corr.data(), d + 1, d, isave.data(), rx.data(), ry.data());
  if (EXECOM.DBGLEV > 2) {
    trace(" XBAR=MEANS", xbar.data(), d + 1);
    trace(" STD", sd.data(), d + 1);
    trace(" D=CROSS PROD", corr.data(), (d + 1) * (d + 2) / 2);
    trace(" SUMSQ", sumsq.data(), d + 1);
    trace(" RX=INTERCORR", rx.data(), d * d);
    trace(" RY=INTERCORR", ry.data(), d);
  }
  float det = 0;
  // Overwrites rx with its inverse, which MULREG expects, so the trace of the correlations has to
  // come before this call.
  MATINV(rx.data(), d, det, l.data(), m.data());
  std::vector<float> b(d), sb(d), t(d);
  float ans[10] = {};
  // A NaN determinant passes the test against 0, hence the isfinite.
  bool sound = det != 0.0f && std::isfinite(det);
  if (sound) {
    MULREG(n, d, xbar.data(), sd.data(), sumsq.data(), rx.data(), ry.data(), isave.data(), b.data(), sb.data(),
           t.data(), ans);
    sound = std::isfinite(ans[0]) && std::all_of(b.begin(), b.end(), [](float v) { return std::isfinite(v); });
  }
  if (!sound) {
    SHWMSG(order + " NOT POSSIBLE: SINGULAR INTERCORRELATIONS");
    return false;
  }
  float* coeff = MAPCOM.RCOEFF[d - 1];
  // Stored in ascending powers: the intercept, then the factors of x, x squared and so on.
  coeff[0] = ans[0];
  for (int32_t i = 0; i < d; ++i) coeff[i + 1] = b[i];
  if (EXECOM.DBGLEV > 2) {
    trace(" REGCOF", b.data(), d);
    trace(" RCOEFF", coeff, d + 1);
    trace(" STDCOF=S.D. COEFF", sb.data(), d);
    trace(" T", t.data(), d);
    trace(" ANS", ans, 10);
  }
  if (EXECOM.DBGLEV > 3) logLine(" INTERCEPT " + formatG(ans[0], 12, 5) + formatI(d, 3));
  if (show) {
    LSTLIN(" Polynomial of degree " + formatI(d, 1));
    LSTLIN(" Intercept:" + std::string(24, ' ') + formatG(ans[0], 10, 4) + "   Standard error:" +
           formatG(ans[2], 10, 2));
    LSTLIN("Regression Coefficient(s):" + std::string(8, ' ') + reals(b.data(), d));
    LSTLIN(" Coefficient(s) Standard Deviation:" + reals(sb.data(), d));
    LSTLIN(" T-Value(s):" + std::string(23, ' ') + reals(t.data(), d));
    LSTLIN("");
    LSTLIN("");
  }
  return true;
}

bool twoVariate(bool show) {
  // Pairs by display position: variable 1 the secondary variate, 2 the
  // primary one, in the secondary variate's order.
  std::vector<char> marked(30001, 0);
  // An entry of primary has meaning only where marked is 1, since 0 is also a possible value.
  std::vector<float> primary(30001, 0.0f);
  for (int32_t i = 1; i <= std::clamp(MAPCOM.NTOCLS[0], 0, 30000); ++i) {
    const int32_t p = ATTARR.ATTPTR[0][i];
    if (p > 0 && p <= 30000) marked[p] = 1, primary[p] = ATTARR.ATTVAL[0][i];
  }
  std::vector<float> x, y;
  for (int32_t i = 1; i <= std::clamp(MAPCOM.NTOCLS[1], 0, 30000); ++i) {
    const int32_t p = ATTARR.ATTPTR[1][i];
    // Keeps only positions present in both variates: primary positions 4 and 7 with secondary
    // positions 7 and 9 give the single pair for 7.
    if (p > 0 && p <= 30000 && marked[p]) x.push_back(ATTARR.ATTVAL[1][i]), y.push_back(primary[p]);
  }
  Described s;
  s.m = 2;
  s.n = static_cast<int32_t>(x.size());
  // Column 0 is the secondary variate and column 1 the primary, which is why the lists below match
  // desc(1) with index 0.
  s.data = x;
  s.data.insert(s.data.end(), y.begin(), y.end());
  if (EXECOM.DBGLEV > 3)
    for (size_t i = 0; i < s.data.size(); i += 10)
      trace(" ", s.data.data() + i, static_cast<int>(std::min<size_t>(10, s.data.size() - i)));
  if (s.n < 3 || !describe(s)) {
    SHWMSG(kError);
    return false;
  }
  store(s, 0);
  if (show) {
    LSTOPN(15, 60);
    LSTLIN("STATISTICS FOR DISPLAYED MAP ITEMS");
    listVariable(desc(1), s.n, s, 0);
    listVariable(desc(0), s.n, s, 1);
    LSTSHW();
    LSTOPN(3, 70);
    LSTLIN(" Correlation Coefficient:" + formatF(s.corr, 10, 2));
    LSTLIN(" Product-Moment Correlation Coefficient based on");
    LSTLIN(formatI(s.pairs, 5) + " pairs of values:" + formatF(s.pmcorr, 10, 2));
    LSTSHW();
  }
  const int32_t maxord = std::clamp(MAPCOM.MAXORD, 0, 6);
  // MULREG divides by n - d - 1, which has to be at least 1, so degree 3 needs five pairs. By now
  // the descriptive statistics are already stored and, with show, listed.
  if (maxord + 2 > s.n) {
    SHWMSG("NOT ENOUGH DATA POINTS FOR REGRESSION CALCS");
    return false;
  }
  if (show) {
    LSTOPN(18, 70);
    LSTLIN(" Regression Statistics:");
    LSTLIN(" Independent Variable: " + desc(1));
    LSTLIN(" Dependent Variable:   " + desc(0));
  }
  // Each degree is a separate fit with its own row in RCOEFF, not an extension of the one before.
  for (int32_t d = 1; d <= maxord; ++d) {
    if (!regression(x, y, d, show)) {
      // The orders below stay, listed and stored.
      if (show && d > 1) LSTSHW();
      return false;
    }
  }
  if (show) LSTSHW();
  return true;
}

}  // namespace

void SHWSTA(int32_t& option) {
  TSKBAN("SHWSTA");
  DMPSEL();
  DMPMAP();
  SHWTTL(0, "STATISTICS");
  const int32_t op = option;
  if (op != 1 && op != 2) {
    SHWMSG("PARAM SHWSTA");
    EXECOM.TSKOK = 0;
    return;
  }
  const int32_t natts = std::clamp(state(st::NATTS), 0, 2);
  if (natts == 0) {
    SHWMSG(kError);
    EXECOM.TSKOK = 0;
    return;
  }
  // Two variates are needed for pairs, whatever the map or diagram type.
  const bool pairs = natts == 2 && (state(st::MTYPE) == 22 || state(st::DIAGTY) == 4);
  // Both routines show their own messages, so only their result is turned into TSKOK here. Two
  // variates without a pair map or diagram are described separately.
  const bool ok = pairs ? twoVariate(op == 2) : oneVariate(natts, op == 2);
  EXECOM.TSKOK = ok ? 1 : 0;
}
