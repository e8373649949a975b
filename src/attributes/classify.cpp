// The classification of one variate: limits, counts and classes by its
// method, inside the assignment range that PRPQNT left in its extremes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/nicint.h"

namespace attributes {
namespace {

using fortran::formatF;
using fortran::formatG;
using fortran::formatI;

// INT of a real, as the methods take it: values from a file may be huge or
// not numbers at all, and the conversion must stay defined.
int32_t integer(double x) {
  // Tested first because clamping leaves a value that is not a number as it is. The conversion
  // cuts toward zero, so callers that want rounding add 0.5.
  if (!(x == x)) return 0;
  return static_cast<int32_t>(std::clamp(x, -2.0e9, 2.0e9));
}

// The state shared by the steps of one classification. Positions p run from 1 in values sorted
// ascending, and KFIRST..KLAST are those inside the range. r(k) is the lower limit of class k and
// r(n + 1) the top of the last.
struct Work {
  Variate& q;
  int32_t n = 0;  // classes of this run
  int32_t kfirst = 0, klast = 0, count = 0;
  float vlow = 0, vhigh = 0;    // widened extremes
  float low = 0, high = 0;      // extremes as PRPQNT left them
  float attrng = 0;
  float x(int32_t p) const { return q.val[p]; }
  float& r(int32_t k) { return q.ranges[k - 1]; }  // RANGES(k)
  int32_t& c(int32_t k) { return q.nincls[k - 1]; }
};

// A text longer than the list's 40 columns goes on as many lines as it needs.
void listWrapped(const std::string& text) {
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = std::min(text.size(), at + 40);
    if (end < text.size()) {
      // Breaks at the last blank that still fits. A single word longer than 40 is cut at 40, so
      // each turn moves forward.
      size_t blank = text.rfind(' ', end);
      if (blank != std::string::npos && blank > at) end = blank;
    }
    LSTLIN(text.substr(at, end - at));
    at = end;
    while (at < text.size() && text[at] == ' ') ++at;
  }
}

// Returns false so that a step can show its message, fail the task and leave in one statement.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

void countsTrace(Work& w) {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" NO.CLASSES" + formatI(w.n, 3));
  std::string s = " NO.ITEMS";
  for (int32_t k = 1; k <= 16; ++k) s += formatI(w.c(k), 6);
  logLine(s);
}

// Deals the values out in pairs of classes from both ends inward, rounding each share. What
// rounding leaves goes to a middle class and may be negative: 11 values in 4 classes give 3, 3, 3,
// 3 with -1 over, and class 3 drops to 2.
void quantiles(Work& w) {
  int32_t rest = w.count, c = w.n, lo = 1, hi = w.n;
  while (c >= 2) {
    const int32_t m = (c / 2 + rest) / c;
    w.c(lo) = m;
    w.c(hi) = m;
    ++lo;
    --hi;
    c -= 2;
    rest -= 2 * m;
  }
  w.c(lo) += rest;
  countsTrace(w);
}

// Sets the inner limits alone. The top limit is left as it was, so rounding in the repeated
// addition cannot move it off the highest value.
void equalIntervals(Work& w, int32_t n) {
  const float step = w.attrng / static_cast<float>(n);
  float at = w.r(1);
  for (int32_t k = 1; k <= n - 1; ++k) {
    at += step;
    w.r(k + 1) = at;
  }
}

void valueAsClass(Work& w) {
  // From the unwidened low end, so that a large low end still starts at 1.
  const float f = static_cast<float>(w.n) / (w.attrng + 1.0f);
  for (int32_t p = w.kfirst; p <= w.klast; ++p) {
    int32_t k = integer((static_cast<double>(w.x(p)) - w.low) * f + 1.0);
    w.c(std::clamp(k, 1, w.n)) += 1;
  }
}

// Gives the displayed items their classes directly, on a scale where the low end is 1 and the high
// end 121. With no spread they are all 1, which avoids a division by zero. The 8 equal intervals
// serve the limits and counts alone.
void continuous(Work& w) {
  for (int32_t p = w.kfirst; p <= w.klast; ++p) {
    const int16_t at = w.q.ptr[p];
    if (at <= 0 || at > w.q.ndisp || w.q.cls[at - 1] == -2) continue;
    int32_t k = w.attrng > 0.0f ? integer((static_cast<double>(w.x(p)) - w.low) * 120.0 / w.attrng + 1.0) : 1;
    w.q.cls[at - 1] = static_cast<int16_t>(std::clamp(k, 1, 121));
  }
  equalIntervals(w, 8);
}

// Puts the mean at the middle limit and the others in pairs around it, at QINFO times the
// deviation. With 6 classes the mean is r(4), the first factor sets r(3) and r(5), the second r(2)
// and r(6). It needs an even number of classes: an odd one would leave r(n) unset.
void meanAndDeviation(Work& w) {
  double sum = 0, sq = 0;
  for (int32_t p = w.kfirst; p <= w.klast; ++p) {
    sum += w.x(p);
    sq += static_cast<double>(w.x(p)) * w.x(p);
  }
  const double nn = w.count;
  const float mean = static_cast<float>(sum / nn);
  // One value has no spread.
  const double var = w.count > 1 ? (sq - nn * mean * mean) / (nn - 1.0) : 0.0;
  // The mean was rounded to 32 bits, so for nearly equal values the variance can come out slightly
  // below zero. The root must not see that.
  const float sd = static_cast<float>(std::sqrt(std::max(var, 0.0)));
  if (EXECOM.DBGLEV > 1) logLine(" MEAN & STD DEV=" + formatF(mean, 10, 2) + formatF(sd, 10, 2));
  const int32_t h = w.n / 2;
  w.r(h + 1) = mean;
  for (int32_t k = 1; k <= h - 1; ++k) {
    w.r(h + 1 - k) = mean - w.q.qinfo[k - 1] * sd;
    w.r(h + 1 + k) = mean + w.q.qinfo[k - 1] * sd;
  }
}

// Splits the values at their mean, then the parts at theirs. Slots 1 and 9 of mptr hold the ends,
// 5 the first split, 3 and 7 the second level, and 2, 4, 6 and 8 the third. A slot holds the last
// position not above the mean.
void nestedMeans(Work& w) {
  int32_t mptr[10] = {0};
  float split[10] = {0};
  mptr[1] = w.kfirst;
  mptr[9] = w.klast;
  auto divide = [&](int32_t a, int32_t b) {
    const int32_t klow = mptr[a], ktop = mptr[b];
    // A split that found nothing leaves 0 in its slot, so the parts that would start or end there
    // are passed over.
    if (klow < 1 || ktop < klow) return;  // its outer split found nothing
    double sum = 0;
    for (int32_t p = klow; p <= ktop; ++p) sum += w.x(p);
    const float mean = static_cast<float>(sum / ((ktop - klow) + 1.0));
    const int32_t m = (a + b) / 2;
    // Looks for the neighbours that enclose the mean: for 1, 2, 3, 10 the mean is 4, the split
    // falls after the third value and the limit is 4. Equal values have no such place.
    for (int32_t p = klow; p <= ktop - 1; ++p)
      if (w.x(p) <= mean && mean < w.x(p + 1)) {
        if (mptr[m] == 0) {
          mptr[m] = p;
          split[m] = mean;
        }
        break;
      }
    if (EXECOM.DBGLEV > 2) {
      std::string s = " KLOW KTOP MPTR" + formatI(klow, 5) + formatI(ktop, 5);
      for (int32_t i = 1; i <= 9; ++i) s += formatI(mptr[i], 5);
      logLine(s);
    }
  };
  // Outer splits must come first, as the inner ones take their ends from them.
  divide(1, 9);
  if (w.n > 2) {
    divide(1, 5);
    divide(5, 9);
  }
  if (w.n > 4) {
    divide(1, 3);
    divide(3, 5);
    divide(5, 7);
    divide(7, 9);
  }
  // Moves the means that were found into consecutive limits. Slot order is also the order of the
  // values.
  int32_t k = 1;
  for (int32_t m = 2; m <= 8; ++m)
    if (mptr[m] > 0) w.r(++k) = split[m];
}

// The n - 1 widest jumps between values s places apart; each limit is the
// first value after its jump. Every window lies within KFIRST..KLAST.
void naturalBreaks(Work& w) {
  // One setting, rounded and held to 1..10, gives the distance between the compared values.
  const int32_t s = std::clamp(integer(w.q.qinfo[0] + 0.5f), 1, 10);
  const int32_t c = w.n - 1;
  if (c < 1) return;  // one class has no inner limit
  struct Entry {
    float gap;
    int32_t pos;
  };
  std::vector<Entry> e;
  auto sortBy = [&](auto key) {
    for (int32_t a = 0; a + 1 < static_cast<int32_t>(e.size()); ++a)
      for (int32_t b = a + 1; b < static_cast<int32_t>(e.size()); ++b)
        if (key(e[a]) > key(e[b])) std::swap(e[a], e[b]);
  };
  auto byGap = [](const Entry& x) { return x.gap; };
  auto byPos = [](const Entry& x) { return static_cast<float>(x.pos); };
  int32_t p = w.kfirst + s;
  for (; p <= w.klast && static_cast<int32_t>(e.size()) < c; ++p) e.push_back({w.x(p) - w.x(p - s), p});
  // Keeps the narrowest jump in e[0], the one a wider jump replaces. For 1, 2, 3, 10, 11, 20 with
  // s = 1 and 3 classes, the jumps 7 and 9 remain and the limits become 10 and 20. On a tie the
  // one already held stays.
  sortBy(byGap);
  for (; p <= w.klast; ++p) {
    const float g = w.x(p) - w.x(p - s);
    if (g > e[0].gap) {
      e[0] = {g, p};
      sortBy(byGap);
    }
  }
  // Too few values for every jump: the rest of the limits close empty classes.
  while (static_cast<int32_t>(e.size()) < c) e.push_back({0.0f, w.klast});
  // Back to the order of position, since the limits must ascend.
  sortBy(byPos);
  if (EXECOM.DBGLEV > 3) {
    logLine(" BRKSRT");
    for (size_t i = 0; i < e.size(); i += 4) {
      std::string l = " ";
      for (size_t j = i; j < std::min(e.size(), i + 4); ++j) l += formatI(e[j].pos, 5) + formatF(e[j].gap, 10, 2);
      logLine(l);
    }
  }
  for (int32_t k = 1; k <= c; ++k) w.r(k + 1) = w.x(e[k - 1].pos);
}

// Keeps the counts that were given and spreads the other values over the classes with count 0, in
// pairs from both ends. With 20 values and counts 5, 0, 0, 0 the 15 left become 5 each.
bool distribute(Work& w) {
  SHWTTL(1, "DISTRIBUTE ITEMS OVER UNASSIGNED CLASSES");
  if (w.count < w.n) return fail("NO. CLASSES > NO. ITEMS");
  int32_t sum = 0;
  std::vector<int32_t> empty;
  for (int32_t k = 1; k <= w.n; ++k) {
    if (w.c(k) == 0)
      empty.push_back(k);
    else
      sum += w.c(k);
  }
  if (sum > w.count) return fail("NO. ITEMS ASSIGNED TO CLASSES EXCEEDS TOTAL NO. ITEMS");
  int32_t rest = w.count - sum;
  if (EXECOM.DBGLEV > 2) {
    std::string s = " NO. UNASSIGNED ITEMS" + formatI(rest, 5) + " EMPTY CLASSES";
    for (int32_t k : empty) s += formatI(k, 3);
    logLine(s);
  }
  if (rest > 0) {
    if (empty.empty()) {
      // With no empty class to take them, the values left over go to class 1, so the counts still
      // add up to the total.
      w.c(1) += rest;
    } else {
      const int32_t e0 = static_cast<int32_t>(empty.size());
      int32_t e = e0;
      for (int32_t t = 1; t <= e0 / 2; ++t) {
        const int32_t m = rest / e;
        w.c(empty[t - 1]) += m;
        w.c(empty[e0 - t]) += m;
        rest -= 2 * m;
        e -= 2;
      }
      // The middle empty class takes what is left. For an even number of empty classes it is the
      // first of the upper half: 5 values over two classes give 2 and 3.
      w.c(empty[e0 / 2]) += rest;
    }
  }
  countsTrace(w);
  return true;
}

// Counts the items between limits that are already set. One position moves through the ascending
// values for the classes together, so limits that fall back cannot be handled and are listed
// instead. A value on a limit belongs to the class above it.
bool countingStep(Work& w) {
  float lower = w.vlow;
  int32_t p = w.kfirst;
  for (int32_t k = 1; k <= w.n; ++k) {
    const bool top = k == w.n;
    const float upper = top ? w.vhigh : w.r(k + 1);
    if (upper < lower) {
      LSTOPN(w.n + 4, 40);
      listWrapped("CLASS LIMITS DO NOT INCREASE CHANGE QUANTISATION METHOD OR SELECTION OF EXTREMES");
      for (int32_t j = w.n + 1; j >= 1; --j) LSTLIN(formatG(w.r(j), 20, 10));
      LSTSHW();
      EXECOM.TSKOK = 0;
      return false;
    }
    // The top class is closed: a high end of 0 is not widened.
    while (p <= w.klast && lower <= w.x(p) && (w.x(p) < upper || (top && w.x(p) <= upper))) {
      // Values whose pointer is not positive are passed without being counted, so these are counts
      // of items. assign must then be told that they are not positions.
      if (w.q.ptr[p] > 0) ++w.c(k);
      ++p;
    }
    lower = upper;
  }
  return true;
}

// The reverse of countingStep: derives limits from counts. The limit above class k is the first
// value of what follows, so for 1, 3, 5, 7 and counts 2, 2 it is 5. An empty class gets two equal
// limits.
bool limitStep(Work& w) {
  int32_t q = w.kfirst;
  for (int32_t k = 1; k <= w.n - 1; ++k) {
    if (w.c(k) <= 0) {
      w.r(k + 1) = w.r(k);
      continue;
    }
    q += w.c(k);
    // Classes before the last must leave at least one value over, as the next limit is read at q.
    if (q > w.klast) {
      LSTOPN(w.n + 3, 40);
      listWrapped(" RANGES CANNOT BE CALCULATED - REQUESTED NO ITEMS EXCEEDS ACTUAL");
      for (int32_t j = w.n; j >= 1; --j) LSTLIN(formatI(w.c(j), 10));
      LSTSHW();
      EXECOM.TSKOK = 0;
      return false;
    }
    w.r(k + 1) = w.x(q);
  }
  return true;
}

// Gives class k to NINCLS(k) positions in turn. For the methods whose
// counts are of positions, a value of an item not displayed takes its
// place in the count and no item gets the class.
void assign(Work& w, bool countsArePositions) {
  int32_t q = w.kfirst;
  for (int32_t k = 1; k <= w.n; ++k) {
    int32_t given = 0;
    while (given < w.c(k) && q <= w.klast) {
      const int16_t at = w.q.ptr[q];
      // A class of -2 marks an item that is not displayed or lies outside the range, and it must
      // stay so.
      if (at > 0 && at <= w.q.ndisp && w.q.cls[at - 1] != -2) {
        w.q.cls[at - 1] = static_cast<int16_t>(k);
        ++given;
      } else if (countsArePositions) {
        ++given;
      }
      ++q;
    }
  }
}

}  // namespace

// Marks the items, finds the values inside the range, lets the method set either limits or counts,
// derives the other and then gives out the classes. The values must ascend, as the range is found
// by searching from both ends.
bool classify(Variate& q) {
  Work w{q};
  const int32_t method = q.method;
  w.n = method == 6 ? 8 : std::clamp(q.nclass, 1, 16);
  // Items start as not displayed, and those referred to by ITMREF become -1, displayed but without
  // a class yet. The later steps overwrite -1 and leave -2 alone.
  for (int32_t i = 1; i <= q.ndisp; ++i) q.cls[i - 1] = -2;
  for (int32_t j = 1; j <= q.natrec; ++j)
    if (q.itmref[j] > 0 && q.itmref[j] <= q.ndisp) q.cls[q.itmref[j] - 1] = -1;

  // The extremes must be taken now, because the limits are cleared further down.
  w.low = w.r(1);
  w.high = w.r(w.n + 1);
  const int32_t nt = q.ntocls;
  w.kfirst = nt;
  for (int32_t p = 1; p <= nt; ++p)
    if (w.x(p) >= w.low) {
      w.kfirst = p;
      break;
    }
  w.klast = w.kfirst;
  for (int32_t p = nt; p > w.kfirst; --p)
    if (w.x(p) <= w.high) {
      w.klast = p;
      break;
    }
  w.count = w.klast - w.kfirst + 1;
  // A range that holds no value at all has nothing to classify either.
  if (nt < 1 || w.x(w.kfirst) < w.low || w.x(w.kfirst) > w.high) w.count = 0;
  if (w.count < 1) return fail("NO ATTRIBUTE VALUES WITHIN RANGE");

  std::fill(q.nincls, q.nincls + 16, 0);
  // Method 5 works with limits that the caller has already placed in RANGES, so they must not be
  // cleared.
  if (method != 5) {
    std::fill(q.ranges, q.ranges + 17, 0.0f);
    w.r(1) = w.low;
    w.r(w.n + 1) = w.high;
  }
  w.attrng = w.high - w.low;
  // Moves the low end outward whatever its sign: 10 becomes 9.99 and -10 becomes -10.01. The
  // stored limits keep the exact extremes.
  w.vlow = w.low * (w.low > 0 ? 0.999f : 1.001f);
  w.vhigh = w.high * (w.high > 0 ? 1.001f : 0.999f);

  for (int32_t p = 1; p <= nt; ++p) {
    if (p >= w.kfirst && p <= w.klast) continue;
    // A negative pointer still names its item, hence the absolute value. This must follow the
    // marking with -1, which it undoes for items outside the range.
    const int32_t at = std::abs(q.ptr[p]);
    if (at != 0 && at <= q.ndisp) q.cls[at - 1] = -2;
  }

  enum class Then { Counting, Limit };
  // Counting means the method sets limits and the items are then counted. Limit means it sets
  // counts, from which the limits follow.
  Then then = Then::Counting;
  switch (method) {
    case 1:
      SHWTTL(1, "QANTILES");
      quantiles(w);
      then = Then::Limit;
      break;
    case 2:
      SHWTTL(1, "EQUAL INTERVAL CLASSES");
      equalIntervals(w, w.n);
      break;
    case 3:
    case 30:
      // QPCT holds the limits themselves, its second entry being the lower limit of class 2. The
      // first is not read.
      for (int32_t k = 2; k <= w.n; ++k) w.r(k) = q.qpct[k - 1];
      break;
    case 4:
      SHWTTL(1, "ATTRIBUTE VALUE AS CLASS NUMBER");
      valueAsClass(w);
      then = Then::Limit;
      break;
    case 5:
      break;
    case 6:
      continuous(w);
      break;
    case 7:
      SHWTTL(1, "MEAN & STD DEVIATION INTERVALS");
      meanAndDeviation(w);
      break;
    case 8:
      SHWTTL(1, "NESTED MEANS INTERVALS");
      nestedMeans(w);
      break;
    case 12:
      SHWTTL(1, "NATURAL BREAKS INTERVALS");
      naturalBreaks(w);
      break;
    case 15:
    case 31:
      // The wanted counts, rounded. Holding them to a narrow range keeps the sum over 16 classes
      // far from overflow.
      for (int32_t k = 1; k <= w.n; ++k) w.c(k) = std::clamp(integer(q.qpct[k - 1] + 0.5f), -30001, 30001);
      if (!distribute(w)) return false;
      then = Then::Limit;
      break;
    case 16: {
      SHWTTL(1, "NO. ITEMS AS PERCENTILES");
      int32_t rest = w.count;
      for (int32_t k = 1; k <= w.n - 1; ++k) {
        w.c(k) = std::clamp(integer(q.qpct[k - 1] * static_cast<float>(w.count) * 0.01f + 0.5f), -30001, 30001);
        rest -= w.c(k);
      }
      // The last class takes the remainder instead of its own percentage, so rounding cannot make
      // the total differ from the number of values.
      w.c(w.n) = rest;
      then = Then::Limit;
      break;
    }
    case 17:
      SHWTTL(1, "CLASS INTERVALS AS % RANGE");
      // Each percentage is the width of a class: on a range of 0 to 200, 25 puts the next limit 50
      // higher. The last class reaches to the high end whatever its own figure.
      for (int32_t k = 1; k <= w.n - 1; ++k) w.r(k + 1) = w.r(k) + q.qpct[k - 1] * w.attrng * 0.01f;
      break;
    case 18: {
      float start = 0, top = 0, step = 0;
      // The inner limits follow from the start and step given back. The two outer ones remain the
      // extremes of the data.
      NICINT(w.r(1), w.r(w.n + 1), w.n, start, top, step);
      float at = start;
      for (int32_t k = 2; k <= w.n; ++k) {
        at += step;
        w.r(k) = at;
      }
      break;
    }
    default:
      return fail("INVALID QUANTISATION METHOD");
  }
  if (then == Then::Counting) {
    if (!countingStep(w)) return false;
  } else if (!limitStep(w)) {
    return false;
  }

  if (EXECOM.DBGLEV > 2) {
    std::string s = " NO ITEMS PER CLASS";
    for (int32_t k = 1; k <= 16; ++k) s += formatI(w.c(k), 3);
    logLine(s);
  }
  int32_t total = 0;
  for (int32_t k = 1; k <= w.n; ++k) total += w.c(k);
  // Possible although the range holds values: countingStep leaves out those whose pointer is not
  // positive.
  if (total == 0) return fail("NOTHING ASSIGNED TO CLASSES");
  if (EXECOM.DBGLEV > 2) {
    logLine(" RANGES");
    for (int32_t k = 1; k <= w.n + 1; k += 10) {
      std::string s = " ";
      for (int32_t j = k; j <= std::min(w.n + 1, k + 9); ++j) s += formatF(w.r(j), 8, 2);
      logLine(s);
    }
  }
  // Method 6 has its classes on the scale of 121, which assign would replace with 1 to 8.
  if (method != 6) assign(w, then == Then::Limit);
  return true;
}

}  // namespace attributes
