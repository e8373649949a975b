// DEFQNT: "DEFINE QUANTISATION". Asks a variate's classification method and
// its parameters, sets the choice of extremes or quantises automatically,
// and then gives the device's class colours to the class entries. Refuses
// unknown options and methods, continuous shading of two attributes, more
// classes than a bivariate map shows, and percentages above 100.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "graphics/hilayer.h"

namespace {

using fortran::formatF;
using fortran::formatG;
using fortran::formatI;

// Returns false so that a bool step can show its message, clear TSKOK and stop in one return
// statement.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// Returns a reference, so assigning to the call changes the state entry itself.
int32_t& qmeth(int32_t v) { return state(v == 1 ? st::QMETH1 : st::QMETH2); }
int32_t& qparm(int32_t v) { return state(v == 1 ? st::QPARM1 : st::QPARM2); }

// DEFQNT tests both typed options and stored methods here; a method added to define must be added
// here too, or it is never reached.
bool knownMethod(int32_t m) {
  return (m >= 1 && m <= 8) || m == 12 || (m >= 15 && m <= 18) || m == 30 || m == 31 || m == 48;
}

// The most classes the question allows for variate V.
int32_t maxClasses(int32_t v) {
  // Sites of variate 1 take single colours as lines do, so as many classes.
  if ((state(st::NOVAR) == 1 && v == 1) ||
      ((state(st::LINVAR) == 1 || state(st::SITVAR) == 1) && state(st::MAPMOD) > 1))
    return 10;
  // Four classes for each of two attributes make 16 combinations, three make 9.
  return EXECOM.MNOLUT > 16 ? 4 : 3;
}

// Methods that fix their own count are refused where the map shows fewer.
bool countFits(int32_t v, int32_t n) {
  // Used where the count follows from the method, so there is no question to repeat; askClasses
  // asks again instead.
  const int32_t max = maxClasses(v);
  if (n <= max) return true;
  return fail("A BIVARIATE MAP SHOWS AT MOST" + formatI(max, 2) + " CLASSES PER ATTRIBUTE");
}

// n refers to NCLASS itself, so the answer is stored at once. The high end of the data range
// stands at RANGES[n], which is why a change of count has to move it.
void askClasses(int32_t v, int32_t m) {
  int32_t& n = MAPCOM.NCLASS[v - 1];
  int32_t old = n;
  const int32_t max = maxClasses(v);
  if (n > max) {
    // After continuous shading the high end stands at limit 9 (8 classes).
    old = n == 121 ? 8 : std::min(old, 16);
    // A count above the limit would be a useless default, so it is replaced; old still remembers
    // where the high end stands.
    n = 4;
  }
  if (m == 18) n = max > 4 ? 5 : 2;
  const std::string prompt = "NUMBER OF QUANTISATION CLASSES [2-" + formatI(max, 2) + "]: ";
  do ASKINT(prompt, true, n);
  while (n < 2 || n > max);
  // The clamp keeps the index within limits 0 to 16 whatever count was held before.
  old = std::clamp(old, 0, 16);
  // Going from 5 classes to 7 copies limit 5 to limit 7. The limits between are not recomputed
  // here.
  MAPCOM.RANGES[v - 1][n] = MAPCOM.RANGES[v - 1][old];
}

// Only the n - 1 inner limits are asked; r[0] and r[n] are the fixed extremes, so the high end
// must already stand at r[n], as askClasses leaves it.
bool userLimits(int32_t v) {
  float* r = MAPCOM.RANGES[v - 1];
  const int32_t n = MAPCOM.NCLASS[v - 1];
  SHWTTL(1, "USER SPECIFIED CLASS INTERVALS");
  // No limit can lie above the low end and not above the high end.
  if (r[n] <= r[0]) return fail("SET THE EXTREMES OF THE DATA RANGE FIRST");
  for (bool again = true; again;) {
    again = false;
    HLPLIN("DATA RANGE IS" + formatG(r[0], 20, 10) + " TO" + formatG(r[n], 20, 10) + " NO CLASSES IS" +
           formatI(n, 3));
    for (int32_t k = 1; k <= n - 1; ++k) {
      ASKREA("MAXIMUM VALUE FOR CLASS" + formatI(k, 3) + ": ", false, r[k]);
      // Limits must rise strictly and may not pass the high end. With 0 to 100 and 4 classes, 25
      // then 50 are taken, but 50 again for class 3 shows the help and restarts at class 1.
      if (r[k] <= r[k - 1] || r[k] > r[n]) {
        static const char* lines[] = {"You have selected to type in the class intervals;",
                                      "The attribute data range can be chosen by a menu option",
                                      "and the chosen number of classes is used.",
                                      "You should choose sensible values to cover the",
                                      "whole data range e.g. 0.0 to 100.0 for percentages",
                                      "and split the range into desired intervals",
                                      "Note that the extremes are set as a separate operation"};
        LSTOPN(7, 60);
        for (const char* l : lines) LSTLIN(l);
        LSTSHW();
        again = true;
        break;
      }
    }
  }
  // QPCT gets its own copy of the limits, low end included, stopping at index 15 since it is
  // handled as 16 entries.
  for (int32_t k = 0; k <= std::min(n, 15); ++k) MAPCOM.QPCT[v - 1][k] = r[k];
  return true;
}

// Takes up to three steps, a zero meaning that the step is not used, and derives the class count
// from the number of positive ones. Steps 0.5, 1.0 and 0 give p = 2 and so 6 classes.
bool sdSteps(int32_t v) {
  float* q = MAPCOM.QINFO[v - 1];
  for (;;) {
    q[0] = 0.5f;
    for (int32_t s = 1; s <= 3; ++s) {
      // The default follows the first answer: after 0.75 the second step is offered as 1.25.
      if (s == 2) q[1] = q[0] + 0.5f;
      if (s == 3) q[2] = 0.0f;
      ASKREA("STEP NO" + formatI(s, 2) + " AS S.D. OUTWARDS FROM MEAN [e.g. 0.5,1.0]: ", true, q[s - 1]);
    }
    bool ok = true;
    int32_t p = 0;
    for (int32_t s = 0; s < 3; ++s) {
      if (q[s] < 0.0f || q[s] > 10.0f) ok = false;
      if (q[s] > 0.0f) ++p;
    }
    // Only the first p steps are compared, so trailing zeros pass. A zero in the middle does not:
    // 0.5, 0, 1.0 gives p = 2, and 0 is not above 0.5.
    for (int32_t s = 1; s < p; ++s)
      if (q[s] <= q[s - 1]) ok = false;
    if (ok) {
      // Checked before NCLASS is written, so a refusal leaves the old count in place.
      if (!countFits(v, 2 * p + 2)) return false;
      MAPCOM.NCLASS[v - 1] = 2 * p + 2;
      return true;
    }
    HLP2LN("The units are standard deviations, and the intervals", "are symmetrical about the mean");
  }
}

bool nestedClasses(int32_t v) {
  int32_t n = 4;
  for (;;) {
    ASKINT("NUMBER OF CLASSES [2,4,8] :", true, n);
    // Zero is taken as the default of 4, not as an error.
    if (n == 0) n = 4;
    if (n == 2 || n == 4 || n == 8) break;
    HLP2LN("Nested means are formed by dividing around means", "so the number of classes is a power of 2");
    n = 4;
  }
  // A count of 8 passes the question but can still be refused here on a bivariate map, which ends
  // the command without asking again.
  if (!countFits(v, n)) return false;
  MAPCOM.NCLASS[v - 1] = n;
  return true;
}

void separation(int32_t v) {
  int32_t s = 1;
  for (;;) {
    ASKINT("SEPARATION OF VALUES FOR DIFFERENCES [1-10]: ", true, s);
    if (s == 0) s = 1;
    if (s >= 1 && s <= 10) break;
    HLP2LN("The method looks for jumps in the data. As the data", "is sorted it does this by comparing close values.");
    s = 1;
  }
  // QINFO holds floats whose meaning depends on the method: here the first is a separation, in
  // sdSteps it is a step. define clears them beforehand.
  MAPCOM.QINFO[v - 1][0] = static_cast<float>(s);
}

// A class number 1..n, or 0 to end the entry.
int32_t askClass(int32_t n) {
  for (;;) {
    int32_t k = 0;
    ASKINT("CLASS NUMBER [ZERO TO EXIT]: ", false, k);
    if (k == 0 || (k >= 1 && k <= n)) return k;
    SHWMSG("Class numbers are in the range 1 - " + formatI(n, 2));
  }
}

// Classes that are never entered keep a count of zero, because all 16 are cleared first.
void typedCounts(int32_t v) {
  const int32_t n = MAPCOM.NCLASS[v - 1];
  int32_t* c = MAPCOM.NINCLS[v - 1];
  std::fill(c, c + 16, 0);
  for (int32_t k; (k = askClass(n)) != 0;) ASKINT("NUMBER OF ZONES:", false, c[k - 1]);
  if (EXECOM.DBGLEV > 2) {
    std::string s = " ZONES/CLASS ";
    for (int32_t k = 0; k < n; ++k) s += formatI(c[k], 5);
    logLine(s);
  }
  // All 16 are copied, not just n, so no older percentages or limits stay behind in QPCT.
  for (int32_t k = 0; k < 16; ++k) MAPCOM.QPCT[v - 1][k] = static_cast<float>(c[k]);
}

// Shares REST over the empty classes in pairs from the outside in; the
// positions use the original number of empty classes.
template <class T>
void shareOut(T rest, const std::vector<int32_t>& empty, T* into) {
  // The list must not be empty, as the last line indexes it even when the loop does not run;
  // percentages checks this first.
  const int32_t e0 = static_cast<int32_t>(empty.size());
  int32_t e = e0;
  for (int32_t t = 1; t <= e0 / 2; ++t) {
    // With 60 over 3 classes, the outer two get 20 each and 20 is left. For 4 classes and 100, the
    // pairs take 25 each and nothing is left.
    T share = rest / static_cast<T>(e);
    into[empty[t - 1] - 1] += share;
    into[empty[e0 - t] - 1] += share;
    rest -= 2 * share;
    e -= 2;
  }
  // With an odd number this is the middle class. With an even number only a rounding remainder
  // arrives, at the upper of the two middle classes.
  into[empty[e0 / 2] - 1] += rest;
}

bool percentages(int32_t v, int32_t m) {
  const int32_t n = MAPCOM.NCLASS[v - 1];
  float* q = MAPCOM.QPCT[v - 1];
  std::fill(q, q + 16, 0.0f);
  const std::string word = m == 16 ? "ZONES " : "RANGE ";
  float sum = 0.0f;
  // At most n - 1 entries are taken, so one class at least is left to receive the unassigned part.
  for (int32_t entered = 0; entered < n - 1; ++entered) {
    int32_t k = askClass(n);
    if (k == 0) break;
    float pct = 0.0f;
    ASKREA("PERCENTAGE OF " + word + "IN CLASS" + formatI(k, 3) + ":", false, pct);
    sum += pct;
    if (sum > 100.0f) return fail("Error: Sum of percentages > 100");
    q[k - 1] = pct;
  }
  if (EXECOM.DBGLEV > 2) {
    std::string s = " CLASS PERCENTAGES";
    for (int32_t k = 0; k < n; ++k) s += formatF(q[k], 5, 1);
    logLine(s);
  }
  std::vector<int32_t> empty;
  float s = 0.0f;
  for (int32_t k = 1; k <= n; ++k) {
    // A class typed as 0 counts as empty, just like one never entered, and so gets a share.
    if (q[k - 1] == 0.0f)
      empty.push_back(k);
    else
      s += q[k - 1];
  }
  // With 4 classes and 40 typed for class 2, u is 60 and classes 1, 3 and 4 get 20 each.
  float u = 100.0f - s;
  if (EXECOM.DBGLEV > 2) {
    std::string l = " UNASSIGNED %" + formatF(u, 6, 2) + " EMPTY CLASSES";
    for (int32_t k : empty) l += formatI(k, 3);
    logLine(l);
  }
  if (u <= 0.0f) return true;
  if (empty.empty())
    q[0] += u;
  else
    shareOut(u, empty, q);
  return true;
}

// Runs the questions of one method and stores the method only at the end, so a refused definition
// keeps the old method, though QINFO is already cleared and the class count may have changed.
bool define(int32_t v, int32_t m) {
  std::fill(MAPCOM.QINFO[v - 1], MAPCOM.QINFO[v - 1] + 8, 0.0f);
  switch (m) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 18:
      askClasses(v, m);
      break;
    case 3:
      askClasses(v, m);
      if (!userLimits(v)) return false;
      break;
    case 6:
      if (state(st::NATTS) > 1) return fail("Continuous for single variates only");
      // 121 is also the value by which askClasses recognises earlier continuous shading, and the
      // length at which closingStep ends the ramp; the three must agree.
      MAPCOM.NCLASS[0] = 121;
      MAPCOM.LEGFRM = 1;
      MAPCOM.SHOCNT = 1;
      break;
    case 7:
      if (!sdSteps(v)) return false;
      break;
    case 8:
      if (!nestedClasses(v)) return false;
      break;
    case 12:
      askClasses(v, m);
      separation(v);
      break;
    case 15:
      askClasses(v, m);
      typedCounts(v);
      break;
    case 16:
    case 17:
      askClasses(v, m);
      if (!percentages(v, m)) return false;
      break;
    case 30:
      // Asks nothing: the limits already in RANGES are adopted and copied as userLimits does.
      for (int32_t k = 0; k <= std::min(MAPCOM.NCLASS[v - 1], 15); ++k) MAPCOM.QPCT[v - 1][k] = MAPCOM.RANGES[v - 1][k];
      break;
    case 31:
      // Adopts the counts already held, in the same form as typedCounts leaves them.
      for (int32_t k = 0; k < 16; ++k) MAPCOM.QPCT[v - 1][k] = static_cast<float>(MAPCOM.NINCLS[v - 1][k]);
      break;
    case 48:
      if (!countFits(v, 10)) return false;
      MAPCOM.NCLASS[v - 1] = 10;
      // Stored as method 2, so redefining through option 101 or 102 later asks for a class count
      // instead of fixing ten.
      m = 2;
      break;
    default:
      return fail("PARAM DEFQNT");
  }
  qmeth(v) = m;
  return true;
}

void automatic() {
  const int32_t ndisp = MAPCOM.NDISP;
  // Twice the common logarithm, rounded: 100 items give 4 classes and 1000 give 6. The test on
  // ndisp avoids the logarithm of zero.
  int32_t n = ndisp > 0 ? static_cast<int32_t>(2.0 * std::log10(static_cast<double>(ndisp)) + 0.5) : 2;
  n = std::max(n, 2);
  auto set = [](int32_t v, int32_t classes) {
    qmeth(v) = 2;
    qparm(v) = 1;
    MAPCOM.NCLASS[v - 1] = classes;
  };
  if (state(st::NOVAR) == 1) set(1, std::min(n, 10));
  if (state(st::NOVAR) == 2) {
    set(1, ndisp > 1000 ? 3 : 2);
    set(2, ndisp > 1000 ? 3 : 2);
  }
  // Comes last so that a line or site variate overrides the count set above, with at most 4
  // classes.
  for (int32_t var : {state(st::LINVAR), state(st::SITVAR)})
    if (var == 1 || var == 2) set(var, std::min(n, 4));
}

void closingStep() {
  // Mode 1 fills a single ramp and mode 2 the two-way matrix. Lines or sites of variate 1 force
  // the ramp even when there are two variates.
  const int32_t mode = (state(st::LINVAR) == 1 || state(st::SITVAR) == 1) && state(st::MAPMOD) > 1
                           ? 1
                           : state(st::NOVAR);
  MAPCOM.NCOLRS = state(st::NATTS) == 1 ? MAPCOM.NCLASS[0] : MAPCOM.NCLASS[0] * MAPCOM.NCLASS[1];
  const bool colours = state(st::FILTYP) == 1 || state(st::FILTYP) == 5;
  // The ramp and matrix come from the device's class tables, which no
  // definition overwrites (COLIDX 50 on may hold an older class colour).
  if (mode == 1) {
    const int32_t n = std::min(MAPCOM.NCLASS[0], 121);
    for (int32_t k = 1; k <= n; ++k) {
      int32_t r = 1;
      CLSRMP(k, r);
      // CLSRMP's answer becomes a table index, so it is held within 1 to 121.
      r = std::clamp(r, 1, 121);
      if (colours)
        WSLUT.COLIDX[41 + k - 1] = WSLUT.SCLCOL[r - 1];
      else
        WSLUT.STYIDX[41 + k - 1] = WSLUT.SCLSTY[r - 1];
    }
  } else if (mode == 2) {
    const int32_t n1 = std::min(MAPCOM.NCLASS[0], 4), n2 = std::min(MAPCOM.NCLASS[1], 4);
    for (int32_t k = 1; k <= n1; ++k)
      for (int32_t j = 1; j <= n2; ++j) {
        int32_t c = 1;
        BIVCEL(k, j, c);
        c = std::clamp(c, 1, 49);
        // The row step is 4 even with fewer classes, so a cell's place does not depend on the
        // counts: k = 2, j = 3 is entry 51, index 50.
        const int32_t entry = 41 + k + 4 * (j - 1);
        if (colours)
          WSLUT.COLIDX[entry - 1] = WSLUT.BCLCOL[c - 1];
        else
          WSLUT.STYIDX[entry - 1] = WSLUT.BCLSTY[c - 1];
      }
  }
  if (EXECOM.DBGLEV > 3) {
    for (auto [head, table] : {std::pair{" COLOUR INDEX", WSLUT.COLIDX}, std::pair{" STYLE INDEX", WSLUT.STYIDX}}) {
      logLine(head);
      for (int32_t i = 0; i < 50; i += 10) {
        std::string s = " ";
        for (int32_t k = i; k < i + 10; ++k) s += formatI(table[k], 6);
        logLine(s);
      }
    }
  }
  // Becomes 1 when a variate in use has method 5, and is otherwise reset to 0.
  int32_t pick = 0;
  for (int32_t v = 1; v <= std::min(state(st::NOVAR), 2); ++v)
    if (qmeth(v) == 5) pick = 1;
  state(37) = pick;
  EXECOM.TSKOK = 1;
}

}  // namespace

// Options 1 to 48 are methods for variate 1, and the same plus 50 for variate 2, so 62 is method
// 12 of variate 2. 101 and 102 repeat the stored method, and 150 runs the closing step alone.
void DEFQNT(int32_t& option) {
  TSKBAN("DEFQNT");
  DMPMAP();
  SHWTTL(0, "DEFINE QUANTISATION");
  const int32_t op = option;
  bool ok = true;
  if (op >= 1 && op <= 48 && knownMethod(op)) {
    ok = define(1, op);
  } else if (op >= 51 && op <= 98 && knownMethod(op - 50)) {
    ok = define(2, op - 50);
  } else if (op == 101 || op == 102) {
    const int32_t v = op - 100;
    if (!knownMethod(qmeth(v))) {
      fail("PARAM DEFQNT");
      return;
    }
    ok = define(v, qmeth(v));
  } else if (op == 110) {
    automatic();
  } else if (op >= 201 && op <= 204) {
    qparm(1) = op - 200;
  } else if (op >= 251 && op <= 254) {
    qparm(2) = op - 250;
  } else if (op != 150) {
    fail("PARAM DEFQNT");
    return;
  }
  // fail has already cleared TSKOK; leaving here keeps the class colours as they were.
  if (!ok) return;
  closingStep();
}
