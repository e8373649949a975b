// The frame of a graph: four linear or logarithmic axes along the edges of
// the graph window, drawn as one pen path (up the left, along the top, down
// the right, back along the bottom), with ticks, numbers and titles. An axis
// whose range is empty or reversed is not drawn.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"
#include "files/textutil.h"
#include "graphics/graph.h"

namespace {

// REAL*4 raised to an integer power, by squaring as the run time does.
float powi(float x, int32_t m) {
  // Negating as unsigned keeps the most negative M defined, where a signed negation would
  // overflow.
  uint32_t n = m < 0 ? 0u - static_cast<uint32_t>(m) : static_cast<uint32_t>(m);
  float y = (n % 2) ? x : 1.0f;
  while (n >>= 1) {
    x = x * x;
    // With M = 5 (binary 101) Y starts as X, the square is passed over and the fourth power is
    // multiplied in. A negative power is the reciprocal of the finished product.
    if (n % 2) y = y * x;
  }
  return m < 0 ? 1.0f / y : y;
}

// Fortran's integer division and MOD: both truncate toward zero.
int64_t fmod64(int64_t a, int64_t b) { return a % b; }

float sign(float a, float b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

void trace(const char* name) {
  if (EXECOM.DBGLEV > 2) logLine(name);
}

std::string number(const Linax4& a, float p) { return graphics::axisNumber(a, p); }

}  // namespace

std::string graphics::axisNumber(const Linax4& a, float p) {
  std::string f(a.LABFMT, 10);
  f.erase(f.find_last_not_of(' ') + 1);
  // The nudge has the sign of P and pushes a quotient near zero away from it; at 1.0 it is below
  // half the spacing of REAL*4 and changes nothing.
  std::string text = fortran::line(fortran::Format(f), {p / a.SCALE + sign(1.0E-9f, p)});
  // NUMCH is not the width of the format, so the text is filled to 20 characters and the caller
  // draws the first NUMCH of them.
  text.resize(20, ' ');
  return text;
}

namespace {

void text(float x, float y, const std::string& t, int32_t n) {
  GRPLOT(x, y, 3);
  GRTEXT(t, n);
}

// Linear axis along one coordinate: ALONG gives the point of the axis at a
// value, ACROSS the point beside it at an offset from the axis.
struct Linear {
  bool horizontal;
  float at;  // the axis's fixed coordinate
  void plot(float v, float off, int32_t pen) const {
    if (horizontal) GRPLOT(v, at + off, pen);
    else GRPLOT(at + off, v, pen);
  }
};

// With FIRST the axis runs from LO to HI, otherwise from HI to LO with NINC negative. LINAX4 puts
// ISTART at or outside the starting end, and the loop passes over ticks until one lies strictly
// between LO and HI.
void linear(bool horizontal, float at, float tk, bool wantl, bool first) {
  const float* w = GRFCOM.GRWIN;
  const float lo = horizontal ? w[0] : w[2];
  const float hi = horizontal ? w[1] : w[3];
  const float cw = GRFCOM.CW, ch = GRFCOM.CH;
  Linax4 a;
  LINAX4(lo, hi, first, horizontal ? GRFCOM.XRANGE : GRFCOM.YRANGE, horizontal ? cw : 0.0f, a);
  const Linear ax{horizontal, at};
  // ICNT is 0 at a numbered tick and may start negative: ISTART 41 with NINC -1 and NLAB 4 gives
  // -41 mod 4 = -1, so the next tick, 40, gets the number.
  int64_t icnt = fmod64(a.ISTART / a.NINC, a.NLAB);
  // Number positions: below or above a horizontal axis, left or right of a
  // vertical one.
  const float laby = tk >= 0 ? at - 2 * ch : at + ch;
  // The NBLK leading blanks push the digits to the right, so half of NUMCH alone would not centre
  // them: 8 characters with 5 blanks have the middle of their three digits 6.5 widths in.
  const float off = static_cast<float>(a.NUMCH + a.NBLK) * cw * 0.5f;
  const float labx = tk > 0 ? at - static_cast<float>(a.NUMCH) * cw : at + cw - static_cast<float>(a.NBLK) * cw;
  const float zerox = tk > 0 ? at - 2 * cw : at + cw;
  const int64_t span = std::llabs(static_cast<int64_t>(a.NINC) * a.NLAB);
  auto note = [&](float v) {
    if (horizontal) LINAX5(v, laby, a.NEXP);
    else LINAX5(labx - tk, v - ch, a.NEXP);
  };
  // The power of ten is written before this path begins, and on a first axis after its path has
  // ended, because the text takes the pen off the axis.
  if (!first && wantl && a.NEXP != 0) {
    float v;
    if (horizontal) {
      v = static_cast<float>(a.ISTART + (a.NLAB - icnt) * a.NINC) * a.STEP;
      if (v > hi) v += static_cast<float>(a.NLAB * a.NINC) * a.STEP;
      v += static_cast<float>(span) * a.STEP * 0.25f;
    } else {
      v = static_cast<float>(a.ISTART - a.NLAB + icnt) * a.STEP;
      if (v > hi) v += static_cast<float>(a.NLAB * a.NINC) * a.STEP;
    }
    note(v);
  }
  const float start = first ? lo : hi;
  ax.plot(start, 0, 3);
  // The last numbered tick and the one before, and the last medium tick.
  float vlast = start, vprev = start, vmed = start;
  for (int guard = 0; guard < 100000; ++guard) {
    // P comes from the integer ISTART each time, so rounding errors do not add up along the axis.
    const float p = static_cast<float>(a.ISTART) * a.STEP;
    if (p <= lo) {
      if (!first) {
        ax.plot(lo, 0, 4);
        return;
      }
    } else if (p >= hi) {
      if (first) {
        ax.plot(hi, 0, 4);
        if (a.NEXP != 0 && wantl) note(horizontal ? vprev + static_cast<float>(span) * a.STEP * 0.25f : vmed);
        return;
      }
    } else {
      ax.plot(p, 0, 4);
      ax.plot(p, tk, 4);
      // NMED divides NLAB in every choice LINAX4 makes, so a numbered tick is also a medium one
      // and grows from 1 to 3 to 5 times TK in one stroke.
      if (icnt % a.NMED == 0) {
        ax.plot(p, 3 * tk, 4);
        vmed = p;
        if (icnt == 0) {
          ax.plot(p, 5 * tk, 4);
          vprev = vlast;
          vlast = p;
          if (wantl) {
            if (std::fabs(p / a.SCALE) < 1.0E-10f) {
              if (horizontal) text(p, laby, "0", 1);
              else text(zerox, p, "0", 1);
            } else if (horizontal) {
              text(p - off, laby, number(a, p), a.NUMCH);
            } else {
              text(labx, p, number(a, p), a.NUMCH);
            }
            // The number has moved the pen; without this the stroke back to the axis would start
            // at the text.
            ax.plot(p, 0, 3);
          }
        }
      }
      ax.plot(p, 0, 4);
    }
    a.ISTART += a.NINC;
    icnt = fmod64(icnt + 1, a.NLAB);
  }
}

// Positions are natural logarithms, so decade 2 stands at ln 100 = 4.605. Unlike the linear axes,
// both edges of a pair are walked upward, which is why there is no FIRST here.
void logarithmic(bool horizontal, float at, float tk, bool wantl) {
  const int32_t* dec = horizontal ? GRFCOM.XDEC : GRFCOM.YDEC;
  const float cw = GRFCOM.CW, ch = GRFCOM.CH;
  const Linear ax{horizontal, at};
  const float lx = tk >= 0 ? at - 6 * cw : at + cw;
  bool moved = false;
  for (int32_t d = dec[0]; d <= dec[1]; ++d) {
    const float p = std::log(powi(10.0f, d));
    ax.plot(p, 0, moved ? 4 : 3);
    moved = true;
    ax.plot(p, 3 * tk, 4);
    ax.plot(p, 0, 4);
    if (wantl) {
      // Two columns hold -9 to 99 and a longer exponent would come out as asterisks, so others get
      // four; either way the text has the 4 characters drawn below.
      std::string e = fortran::line(d > -10 && d < 100 ? "(I2,2X)" : "(I4)", {d});
      if (horizontal) {
        text(p - 2 * cw, at - 3 * ch, "10", 2);
        text(p, at - 2 * ch, e, 4);
      } else {
        text(lx, p - ch, "10", 2);
        text(lx + 2 * cw, p, e, 4);
      }
      ax.plot(p, 0, 3);
    }
    // The ticks for 2 to 9 need a following decade, so the axis ends exactly on its last decade
    // mark.
    if (d < dec[1]) {
      for (int k = 2; k <= 9; ++k) {
        const float q = std::log(static_cast<float>(k) * powi(10.0f, d));
        ax.plot(q, 0, 4);
        ax.plot(q, tk, 4);
        ax.plot(q, 0, 4);
      }
    }
  }
}

}  // namespace

// Chooses tick step, number spacing and format from the length of the range, then widens the
// spacing until the numbers fit. AXMIN and AXMAX must differ, since the logarithm of their
// difference is turned into an integer.
void LINAX4(float axmin, float axmax, bool first, float alen, float cwid, Linax4& a) {
  trace(" LINAX4");
  const float hi = std::max(axmin, axmax), lo = std::min(axmin, axmax);
  const float d = hi - lo;
  const float l = std::log10(d) - 1.0f;
  int32_t k = static_cast<int32_t>(l);
  // The cast truncates toward zero, so a negative L needs one less to round down: a range of 3
  // gives L = -0.52, K = -1 and STEP = 0.05, about 60 steps.
  if (l <= 0) k -= 1;
  a.STEP = 0.5f * powi(10.0f, k);
  const int64_t n = static_cast<int64_t>(d / a.STEP);
  if (n >= 160) a.NINC = 4, a.NLAB = 10, a.NMED = 5;
  else if (n >= 80) a.NINC = 4, a.NLAB = 5, a.NMED = 5;
  else if (n >= 40) a.NINC = 2, a.NLAB = 5, a.NMED = 5;
  else a.NINC = 1, a.NLAB = 4, a.NMED = 2;
  // Widening ends: past some point every number fits, whatever the sizes.
  for (int guard = 0; guard < 64; ++guard) {
    // M is the power of ten of the last digit the numbers need. Twenty steps of 0.5 * 10**K make
    // 10**(K+1), so from there on one decimal fewer is enough.
    const int32_t m = k + (a.NINC * a.NLAB >= 20 ? 1 : 0);
    a.NEXP = static_cast<int32_t>(std::log10(std::max(std::fabs(hi), std::fabs(lo))));
    const int32_t e = a.NEXP + 1 + (lo < 0 ? 1 : 0);
    std::memset(a.LABFMT, ' ', sizeof a.LABFMT);
    if (m >= 0 && hi < 10000000.0f && lo > -1000000.0f) {
      // Only 8 of the 10 columns are drawn, which cuts off the point and its decimal: 250 has E =
      // 3 and shows as 5 blanks and three digits.
      std::memcpy(a.LABFMT, "(F10.1)", 7);
      a.NUMCH = 8;
      a.NBLK = 8 - e;
      a.SCALE = 1.0f;
      a.NEXP = 0;
    } else if (m < 0 && m >= -5 && e - m <= 7) {
      std::string f = "(F8." + fortran::formatI(-m, 1) + ")";
      std::memcpy(a.LABFMT, f.data(), f.size());
      // Digits take E columns, the point one and the decimals -M; the rest of the 8 is blank. E =
      // 1 and M = -1 leave 5 blanks before 0.5.
      a.NUMCH = 8;
      a.NBLK = 7 - e + m;
      a.SCALE = 1.0f;
      a.NEXP = 0;
    } else {
      std::memcpy(a.LABFMT, "(F10.7)", 7);
      // One column each for sign, leading digit and point, then NEXP - M decimals. NEXP stays set
      // here, which makes the axis show the power of ten that SCALE divides out.
      a.NUMCH = a.NEXP - m + 3;
      a.NBLK = 0;
      a.SCALE = powi(10.0f, a.NEXP);
    }
    const int64_t numbers = (n / a.NLAB) / a.NINC;
    // Only a length that is not positive never fits; it is not drawn.
    if (a.NLAB > (1 << 28)) break;
    // The visible characters of all numbers may fill at most half the axis. Vertical axes pass
    // CWID = 0, so any positive length fits at once.
    if (static_cast<float>((a.NUMCH - a.NBLK) * numbers) * cwid <= alen * 0.5f) break;
    // The steps between numbers, NINC * NLAB, go from 4 to 10, 20 and 100 and double after that.
    if (a.NINC == 1) {
      a.NINC = 2, a.NLAB = 5, a.NMED = 5;
    } else {
      a.NLAB *= 2;
      if (a.NLAB == 8) a.NLAB = 10;
      if (a.NLAB == 20) a.NINC = 5, a.NMED = 4;
    }
  }
  if (first) {
    a.ISTART = a.NINC * (static_cast<int64_t>(axmin / a.STEP) / a.NINC);
    // Truncation moves a negative start up into the range, so it goes back one tick: -1.3 with
    // STEP 0.05 and NINC 4 gives -24, then -28, which is -1.4.
    if (a.ISTART <= 0) a.ISTART -= a.NINC;
  } else {
    a.ISTART = a.NINC * (static_cast<int64_t>(axmax / a.STEP) / a.NINC);
    if (a.ISTART >= 0) a.ISTART += a.NINC;
    a.NINC = -a.NINC;
  }
  if (EXECOM.DBGLEV > 3) {
    logLine(fortran::line("(' LINAX4 V MIN MAX STEP NINC',3F10.4,I6)", {axmin, axmax, a.STEP, a.NINC}));
    logLine(" FORMAT NUM DIG BLK " + std::string(a.LABFMT, 10) + fortran::formatI(a.NUMCH, 8) +
            fortran::formatI(a.NBLK, 8));
  }
}

void LINAX2(float y, float tk, bool wantl, bool first) {
  trace(" LINAX2");
  linear(true, y, tk, wantl, first);
}

void LINAX3(float x, float tk, bool wantl, bool first) {
  trace(" LINAX3");
  linear(false, x, tk, wantl, first);
}

void LINAX5(float x, float y, int32_t nexp) {
  trace(" LINAX5");
  text(x, y, "*10", 3);
  std::string e = fortran::line("(I3)", {nexp});
  e.resize(20, ' ');
  text(x + 3 * GRFCOM.CW, y + GRFCOM.CH, e, 3);
}

void LOGAX2(float y, float tk, bool wantl) {
  trace(" LOGAX2");
  logarithmic(true, y, tk, wantl);
}

void LOGAX3(float x, float tk, bool wantl) {
  trace(" LOGAX3");
  logarithmic(false, x, tk, wantl);
}

int32_t GRTLEN(const std::string& title) {
  int32_t n = LENTRM(title.data(), static_cast<int32_t>(std::min<size_t>(title.size(), 50)));
  return n > 0 ? n : 10;
}

void GRYTTL(const std::string& title) {
  if (!GRFCOM.WANTYL || !(GRFCOM.CH > 0)) return;
  // This title is measured in character heights, not widths, and cut to those that fit the Y
  // range; its count goes to GRTEXT negated.
  int32_t n = std::min<int64_t>(GRTLEN(title), static_cast<int64_t>(GRFCOM.YRANGE / GRFCOM.CH));
  if (n < 1) return;
  text(GRFCOM.GRWIN[0] - 10 * GRFCOM.CW, GRFCOM.GRWIN[3], title, -n);
}

void GRHEAD(const std::string& title) {
  if (!GRFCOM.WANTXL || !(GRFCOM.CW > 0)) return;
  int32_t n = std::min<int64_t>(GRTLEN(title), static_cast<int64_t>(GRFCOM.XRANGE / GRFCOM.CW));
  if (n < 1) return;
  const float* w = GRFCOM.GRWIN;
  // Centred: with a window from 0 to 100, 10 characters of width 2 start at 40 and end at 60.
  text((w[0] + w[1] - static_cast<float>(n) * GRFCOM.CW) * 0.5f, w[3] + 3 * GRFCOM.CH, title, n);
}

void GRXTTL(const std::string& title) {
  if (!GRFCOM.WANTXL || !(GRFCOM.CW > 0)) return;
  int32_t n = std::min<int64_t>(GRTLEN(title), static_cast<int64_t>(GRFCOM.XRANGE / GRFCOM.CW));
  if (n < 1) return;
  const float* w = GRFCOM.GRWIN;
  text(w[1] - static_cast<float>(n) * GRFCOM.CW, w[2] - 4 * GRFCOM.CH, title, n);
}

void AXES(bool xlin, bool ylin, float, float, float, float, const std::string& xtitle, const std::string& ytitle,
          const std::string& title, int32_t) {
  trace(" AXES");
  const float* w = GRFCOM.GRWIN;
  const float ln10 = std::log(10.0f);
  const float xa = xlin ? w[0] : static_cast<float>(GRFCOM.XDEC[0]) * ln10;
  const float xb = xlin ? w[1] : static_cast<float>(GRFCOM.XDEC[1]) * ln10;
  const float ya = ylin ? w[2] : static_cast<float>(GRFCOM.YDEC[0]) * ln10;
  const float yb = ylin ? w[3] : static_cast<float>(GRFCOM.YDEC[1]) * ln10;
  const bool xok = GRFCOM.XRANGE > 0 && (xlin || GRFCOM.XDEC[1] >= GRFCOM.XDEC[0]);
  const bool yok = GRFCOM.YRANGE > 0 && (ylin || GRFCOM.YDEC[1] >= GRFCOM.YDEC[0]);
  GRHEAD(title);
  GRYTTL(ytitle);
  GRXTTL(xtitle);
  const float ty = GRFCOM.YTICK, tx = GRFCOM.XTICK;
  // Left, top, right, bottom is the order of the pen path. The top and right axes take the tick
  // length negated, so that positive XTICK and YTICK point into the window on all four edges.
  if (yok) {
    if (ylin) LINAX3(xa, ty, GRFCOM.WANTYL, true);
    else LOGAX3(xa, ty, GRFCOM.WANTYL);
  }
  if (xok) {
    if (xlin) LINAX2(yb, -tx, GRFCOM.WANTXL, true);
    else LOGAX2(yb, -tx, false);
  }
  if (yok) {
    if (ylin) LINAX3(xb, -ty, GRFCOM.WANTYL, false);
    else LOGAX3(xb, -ty, false);
  }
  if (xok) {
    if (xlin) LINAX2(ya, tx, GRFCOM.WANTXL, false);
    else LOGAX2(ya, tx, GRFCOM.WANTXL);
  }
  GRFCOM.XLIN = xlin;
  GRFCOM.YLIN = ylin;
}
