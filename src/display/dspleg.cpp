// DSPLEG: "DISPLAY ZONE LEGEND". Draws the classes of the last
// classification in the zone-legend viewport: columns of class boxes for one
// zone variate, a sheared matrix of class pairs for two. Refuses only a
// viewport too narrow for one column; a legend too high is drawn with a warning.
#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "display/leglay.h"
#include "display/legnum.h"
#include "files/dumps.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

using attributes::field;
using fortran::formatF;
using fortran::formatI;
using textutil::trimmed;

// ENTRY counts from 1; one outside 1 to 256 gives 0. Fill types 1 and 5 use the colour table, the
// others the style table.
int32_t mapped(int32_t entry) {
  const bool colours = state(st::FILTYP) == 1 || state(st::FILTYP) == 5;
  if (entry < 1 || entry > 256) return 0;
  return colours ? WSLUT.COLIDX[entry - 1] : WSLUT.STYIDX[entry - 1];
}

// The number format of variate V: typed, or chosen from its limits. WIDE
// is set when a chosen format had to be narrowed.
display::NumberFormat numberFormat(int32_t v, int32_t n, bool& wide) {
  display::NumberFormat f;
  if (display::parseFormat(trimmed(field(MAPCOM.LEGFMT[v - 1], 10)), f)) return f;
  bool narrowed = false;
  f = display::chooseFormat(MAPCOM.RANGES[v - 1], n, narrowed);
  // Only ever raises the flag, so one warning can cover both variates of a bivariate legend.
  wide = wide || narrowed;
  return f;
}

// Leaves the formatted number in LEGBUF as well as returning the text to draw. WIDE is passed on,
// so callers warn once after the last limit and not at each number.
std::string limit(float x, const display::NumberFormat& f, bool& wide) {
  attributes::setField(MAPCOM.LEGBUF, 80, display::formatNumber(x, f));
  return display::rangeText(x, f, wide);
}

void text(float x, float y, const std::string& s) {
  const std::string t = trimmed(s);
  if (!t.empty()) HITXTS(x, y, t, static_cast<int32_t>(t.size()));
}

// One box of the univariate legend: the count stands left of the box and the four lines right of
// it, lines[0] at the top. KLASS tells a real class from the missing and excluded boxes, which get
// no headings and are never part of the ramp.
struct Entry {
  std::string count;
  std::string lines[4];
  int32_t colour = 0;
  bool klass = false;
};

// Collects the entries first and then places them, because the number of rows depends on all of
// them. Returns false only when no column fits, before anything is drawn.
bool single(int32_t nt, bool showMiss, bool showExcl) {
  const float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  const float* vp = MAPCOM.VIEWZL;
  int32_t n = MAPCOM.NCLASS[0];
  bool ramp = false;
  // Above 20 classes only 8 entries are made. The ramp, when chosen, replaces their boxes with one
  // continuous strip while their texts stay.
  if (n > 20) {
    n = 8;
    ramp = state(st::MTPROG) == 12 || (state(st::FILTYP) == 1 && CURDEV.LUTLEN > 200);
  }
  const float colw = 16.0f * w;
  const int32_t ncol = display::legendColumns(vp, colw);
  if (ncol < 1) return false;
  // The ramp is one unbroken strip as high as 8 entries, so it cannot be split over columns.
  if (ncol > 1) ramp = false;
  const int32_t e = n + (showMiss ? 1 : 0) + (showExcl ? 1 : 0);
  // Rounds up: 7 classes with both extra boxes are 9 entries, which in 2 columns take 5 rows.
  const int32_t rows = (e + ncol - 1) / ncol;
  float h0 = (MAPCOM.SHOTTL && nt > 0) ? (nt + 1) * h : 0.0f;
  if (MAPCOM.SHOHDR || MAPCOM.SHOCNT) h0 += 2 * h;
  if (MAPCOM.SHOUNT) h0 += 2 * h;
  // Must agree with the three heights worked out below. With 5 rows, headings, units and 2 title
  // lines it is 3 + 2 + 2 + 17 = 24 H; headings then stand at 17 H, units at 19 H and the title
  // starts at 23 H.
  h0 += (3 * rows + 2) * h;
  if (EXECOM.DBGLEV > 2) {
    std::string s = " NO COLM&ROW HT VIEWZL" + formatI(ncol, 4) + formatI(rows, 4) + formatF(h0, 8, 3);
    for (float x : MAPCOM.VIEWZL) s += formatF(x, 8, 3);
    logLine(s);
  }
  if (h0 > vp[3] - vp[2]) SHWMSG("WARNING: LEGEND HIGHER THAN ITS VIEWPORT");
  // Viewport and window get the same size, so a legend that is too high runs over the top at full
  // size and is not squeezed.
  const float box[4] = {vp[0], vp[0] + ncol * colw, vp[2], vp[2] + h0};
  const float win[4] = {0.0f, ncol * colw, 0.0f, h0};
  HIVPRT(box);
  HIWIND(win);
  const float yHdr = (3 * rows + 2) * h;
  const float yUnits = yHdr + ((MAPCOM.SHOHDR || MAPCOM.SHOCNT) ? 2 * h : 0.0f);
  const float yTitle = yUnits + 2 * h + (MAPCOM.SHOUNT ? 2 * h : 0.0f);
  if (EXECOM.DBGLEV > 3)
    logLine(" ORGNZ UD T XANN" + formatF(yHdr, 10, 4) + formatF(yUnits, 10, 4) + formatF(yTitle, 10, 4) +
            formatF(8 * w, 10, 4));

  std::vector<Entry> entries;
  // Missing and excluded go in first and so stand at the bottom of the first column, since entries
  // are stacked upwards. The headings below rely on this order.
  if (showMiss) {
    Entry m;
    m.lines[2] = "MISSING";
    if (MAPCOM.SHOCNT) m.count = formatI(MAPCOM.NMISS, 4);
    m.colour = mapped(KCOLOR[2]);
    entries.push_back(m);
  }
  if (showExcl) {
    Entry x;
    x.lines[2] = "EXCLUDED";
    if (MAPCOM.SHOCNT) x.count = formatI(MAPCOM.NEXCL, 4);
    x.colour = mapped(KCOLOR[3]);
    entries.push_back(x);
  }
  display::NumberFormat f;
  bool wide = false;
  if (MAPCOM.LEGFRM == 1) f = numberFormat(1, n, wide);
  if (EXECOM.DBGLEV > 1) logLine(" LEGFMT:" + field(MAPCOM.LEGFMT[0], 10));
  for (int32_t k = 1; k <= n; ++k) {
    Entry c;
    c.klass = true;
    if (MAPCOM.LEGFRM == 1) {
      // Each class shows its upper limit on its top line. That line falls where the bottom line of
      // the next entry would be, so only class 1 adds a lower limit: limits 0, 10, 20 give 10 over
      // 0, then 20.
      c.lines[0] = limit(MAPCOM.RANGES[0][k], f, wide);
      if (k == 1) c.lines[3] = limit(MAPCOM.RANGES[0][0], f, wide);
    } else if (MAPCOM.LEGFRM == 2) {
      if (k == 1) c.lines[2] = "LOW";
      if (k == n) c.lines[1] = "HIGH";
    } else if (MAPCOM.LEGFRM == 3) {
      c.lines[1] = field(MAPCOM.LEGANN[0][k - 1][0], 6);
      c.lines[2] = field(MAPCOM.LEGANN[0][k - 1][1], 6);
    }
    if (MAPCOM.SHOCNT) c.count = formatI(MAPCOM.NINCLS[0][k - 1], 4);
    // The second argument is 0 because there is no second variate; the matrix passes a class pair.
    c.colour = LEGPIX(k, 0);
    entries.push_back(c);
  }
  if (wide) display::warnWideRanges();

  float x0 = 0.0f, y0 = 0.0f;
  // Negative until the first class is placed. The ramp has to start there, above any missing and
  // excluded boxes.
  float rampY = -1.0f;
  int32_t inColumn = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& en = entries[i];
    if (!en.count.empty() && trimmed(en.count) != "") text(x0, y0 + h, en.count);
    for (int m = 0; m < 4; ++m) text(x0 + 8 * w, y0 + (3 - m) * h, en.lines[m]);
    if (en.klass && ramp) {
      if (rampY < 0) rampY = y0;
    } else {
      // The box is 3 H high and entries advance by 3 H, so neighbouring boxes touch. Widths 0 to 4
      // are left for the count, and the texts start at 8.
      const float b[4] = {x0 + 4.5f * w, x0 + 7.5f * w, y0 + 0.5f * h, y0 + 3.5f * h};
      HIFBOX(b, en.colour);
    }
    if (EXECOM.DBGLEV > 3) {
      logLine(" DISPLAY BOX - ORIGIN&INDEX" + formatF(x0, 10, 4) + formatF(y0, 10, 4) + formatI(en.colour, 6));
      logLine(" ANNOTATION " + en.lines[0] + ' ' + en.lines[1] + ' ' + en.lines[2] + ' ' + en.lines[3]);
      logLine(" INZONE " + en.count);
    }
    y0 += 3 * h;
    ++inColumn;
    const bool last = i + 1 == entries.size();
    // A column ends when it is full or the entries run out, so a short last column gets its
    // headings too.
    if (inColumn == rows || last) {
      // Extra boxes come before the classes, so a column whose last entry is not a class holds no
      // class at all and needs no headings.
      if (en.klass) {
        if (MAPCOM.SHOUNT) {
          const std::string u = trimmed(field(MAPCOM.ATUNIT[0], 10));
          if (!u.empty()) HITXCS(x0 + 8 * w, yUnits, u, static_cast<int32_t>(u.size()));
        }
        if (MAPCOM.SHOHDR) {
          if (MAPCOM.LEGFRM == 1) text(x0 + 8 * w, yHdr, "RANGES");
          if (MAPCOM.SHOCNT) text(x0 + 2 * w, yHdr, "NO");
          if (MAPCOM.LEGFRM == 3) text(x0 + 8 * w, yHdr, field(MAPCOM.LEGHDR[0], 9));
        }
      }
      x0 += colw;
      y0 = 0.0f;
      inColumn = 0;
    }
  }
  if (ramp && rampY >= 0) {
    // 121 strips share the 24 H of 8 entries, about 0.2 H each, drawn from table positions 41 to
    // 161. The X range is that of a box in the first column, which is enough because a ramp has
    // only one column.
    const float step = 24.0f * h / 121.0f;
    for (int32_t k = 1; k <= 121; ++k) {
      const float b[4] = {4.5f * w, 7.5f * w, rampY + 0.5f * h + (k - 1) * step, rampY + 0.5f * h + k * step};
      const bool colours = state(st::FILTYP) == 1 || state(st::FILTYP) == 5;
      HIFBOX(b, colours ? WSLUT.COLIDX[41 + k - 1] : WSLUT.STYIDX[41 + k - 1]);
      if (EXECOM.DBGLEV > 3) logLine(" CONT COL LEG BOX" + formatI(k, 5) + formatF(b[2], 10, 4));
    }
  }
  if (MAPCOM.SHOTTL)
    for (int32_t l = 1; l <= nt; ++l) {
      const std::string t = trimmed(field(MAPCOM.LEGTTL[l - 1], 16));
      HITXCS(ncol * 8 * w, yTitle - (l - 1) * h, t, static_cast<int32_t>(t.size()));
    }
  return true;
}

void down(float x, float y, const std::string& s) {
  const std::string t = trimmed(s);
  if (!t.empty()) HITXV(x, y, t, static_cast<int32_t>(t.size()));
}

// Draws from the bottom up: extra boxes, the matrix, then labels placed relative to Y0 and YTOP.
// The first variate runs upwards and the second to the right, each column one box higher than the
// one before. A small viewport brings a warning, never a refusal.
void bivariate(int32_t nt, bool showMiss, bool showExcl) {
  const float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  const float* vp = MAPCOM.VIEWZL;
  const float W = vp[1] - vp[0], H = vp[3] - vp[2];
  // At least one class each way keeps the matrix from vanishing, and at most 16 bounds the loops
  // below.
  const int32_t n1 = std::clamp(MAPCOM.NCLASS[0], 1, 16), n2 = std::clamp(MAPCOM.NCLASS[1], 1, 16);
  if (15.99f * w > W || 24.0f * h > H) SHWMSG("WARNING - VIEWPORT TOO SMALL FOR BIVARIATE LEGEND");
  float bw = 2 * w, bh = 3 * h;
  // Small matrices get boxes of double size: 3 by 2 classes qualify, 3 by 3 do not, as their sum
  // is 6.
  if (n1 <= 3 && n2 <= 3 && n1 + n2 <= 5) {
    bw *= 2;
    bh *= 2;
  }
  const float win[4] = {0.0f, W, 0.0f, H};
  HIVPRT(vp);
  HIWIND(win);
  // The matrix is set against the right edge, which leaves the space on its left for labels. Four
  // second classes of normal width put X0 at W - 8 W-characters.
  const float x0 = W - n2 * bw;
  float y = 0.0f;
  if (showMiss) {
    HIRECT(x0, y, mapped(KCOLOR[2]), bw, bh);
    text(x0 - 8 * w, y + 0.5f * bh, "MISSING");
    text(x0 - 8 * w, y + 0.5f * bh - h, "   DATA");
    if (MAPCOM.SHOCNT) text(x0 - 2 * w, y + 0.5f * bh, formatI(MAPCOM.NMISS, 4));
    // Each extra box lifts all that follows by one box, so the matrix starts at the bottom when
    // neither is shown.
    y += bh;
  }
  if (showExcl) {
    HIRECT(x0, y, mapped(KCOLOR[3]), bw, bh);
    text(x0 - 8 * w, y + 0.5f * bh, "EXCLUDED");
    text(x0 - 8 * w, y + 0.5f * bh - h, "   ZONES");
    if (MAPCOM.SHOCNT) text(x0 - 2 * w, y + 0.5f * bh, formatI(MAPCOM.NEXCL, 4));
    y += bh;
  }
  const float y0 = y;
  // Cell (I, J) lies J - 1 boxes to the right and I + J - 2 boxes up: (2, 3) is 2 right and 3 up
  // from (1, 1).
  for (int32_t i = 1; i <= n1; ++i)
    for (int32_t j = 1; j <= n2; ++j) HIRECT(x0 + (j - 1) * bw, y0 + (i - 1) * bh + (j - 1) * bh, LEGPIX(i, j), bw, bh);
  // The highest cell ends one box below this, which leaves a gap before the upper labels.
  const float ytop = y0 + (n1 + n2) * bh;
  if (MAPCOM.LEGFRM == 1) {
    bool wide = false;
    display::NumberFormat f1 = numberFormat(1, n1, wide), f2 = numberFormat(2, n2, wide);
    // Sets the numbers to end at the matrix, but never starts left of the window: a width too
    // large for the space moves the text to 0.
    float x = std::max(0.0f, x0 - f1.width * w);
    // Uses the lower limit of each class, level with the bottom of its box in the first column;
    // the upper limit of the last class is not written.
    for (int32_t k = 1; k <= n1; ++k) text(x, y0 + (k - 1) * bh, limit(MAPCOM.RANGES[0][k - 1], f1, wide));
    x = std::max(0.0f, x0 - f2.width * w);
    // The second variate starts one line above the top of the first column. It then steps right
    // and up by one box, following the slanted upper edge.
    float yy = y0 + n1 * bh + h;
    for (int32_t k = 1; k <= n2; ++k) {
      text(x, yy, limit(MAPCOM.RANGES[1][k - 1], f2, wide));
      x += bw;
      yy += bh;
    }
    if (wide) display::warnWideRanges();
  } else if (MAPCOM.LEGFRM == 2) {
    const float x = std::max(0.0f, x0 - 4 * w);
    HITXTS(x, y0, " LOW", 4);
    text(x, y0 + n1 * bh, "HIGH");
    text(x + 2 * w, y0 + n1 * bh + 2 * h, "LOW");
    text(11 * w, ytop - h, "HIGH");
  } else if (MAPCOM.LEGFRM == 3) {
    float x = std::max(0.0f, x0 - 6 * w), yy = y0 + 3 * h;
    for (int32_t i = 1; i <= n1; ++i) {
      text(x, yy, field(MAPCOM.LEGANN[0][i - 1][0], 6));
      text(x, yy - h, field(MAPCOM.LEGANN[0][i - 1][1], 6));
      yy += bh;
    }
    // YY is deliberately not reset: after N1 steps it stands above the first column, where the
    // annotations of the second variate begin.
    x += w;
    for (int32_t j = 1; j <= n2; ++j) {
      text(x, yy, field(MAPCOM.LEGANN[1][j - 1][0], 6));
      text(x, yy - h, field(MAPCOM.LEGANN[1][j - 1][1], 6));
      yy += bh;
      x += bw;
    }
  }
  if (MAPCOM.SHOHDR) {
    const std::string h1 = trimmed(field(MAPCOM.LEGHDR[0], 9)), h2 = trimmed(field(MAPCOM.LEGHDR[1], 9));
    // Written downwards, so it starts one line higher for each letter: 8 letters start at Y0 + 8
    // H.
    down(0.0f, y0 + h1.size() * h, h1);
    text(W - h2.size() * w, ytop + 4 * h, h2);
  }
  if (MAPCOM.SHOCNT) {
    for (int32_t j = 1; j <= n2; ++j)
      text(std::max(0.0f, x0 - 2 * w) + (j - 1) * bw, y0 + 0.5f * bh + (j - 1) * bh, formatI(MAPCOM.NINCLS[1][j - 1], 4));
    for (int32_t i = 1; i <= n1; ++i) text(12 * w, y0 + n2 * bh + h + (i - 1) * bh, formatI(MAPCOM.NINCLS[0][i - 1], 4));
    text(x0 + w, y0 + h, "NO");
    down(15 * w, ytop - h, "NO");
  }
  if (MAPCOM.SHOUNT) {
    const std::string u1 = trimmed(field(MAPCOM.ATUNIT[0], 10)), u2 = trimmed(field(MAPCOM.ATUNIT[1], 10));
    down(2 * w, y0 + (u1.size() + 1) * h, u1);
    text(W - u2.size() * w, ytop + 2 * h, u2);
  }
  if (MAPCOM.SHOTTL && nt > 0) {
    // Puts the last title line at YTOP + 5 H whatever NT is, one line above the second header.
    // When it does not fit, the title is still drawn after the warning.
    const float yt = ytop + (nt + 4) * h;
    if (yt > H) SHWMSG("NO ROOM FOR LEGEND TITLE");
    for (int32_t l = 1; l <= nt; ++l) {
      const std::string t = trimmed(field(MAPCOM.LEGTTL[l - 1], 16));
      if (!t.empty()) HITXCS(8 * w, yt - (l - 1) * h, t, static_cast<int32_t>(t.size()));
    }
  }
}

}  // namespace

void DSPLEG(int32_t&) {
  TSKBAN("DSPLEG");
  SHWTTL(0, "DISPLAY ZONE LEGEND");
  DMPMAP();
  DMPSEL();
  DMPQNT();
  HICLR(MAPCOM.VIEWZL);
  if (EXECOM.DBGLEV > 2) {
    std::string s = formatI(MAPCOM.NCOLRS, 6) + " COLOURS, VP=";
    for (float x : MAPCOM.VIEWZL) s += formatF(x, 8, 3);
    logLine(s);
  }
  // A box needs both the switch and at least one such zone, so an empty category takes no space.
  const bool showMiss = MAPCOM.SHOMIS && MAPCOM.NMISS > 0;
  const bool showExcl = MAPCOM.SHOEXC && MAPCOM.NEXCL > 0;
  int32_t nt = 0;
  for (int32_t l = 1; l <= 3; ++l)
    if (!trimmed(field(MAPCOM.LEGTTL[l - 1], 16)).empty()) nt = l;
  if (state(st::NOVAR) == 2) {
    bivariate(nt, showMiss, showExcl);
  } else if (!single(nt, showMiss, showExcl)) {
    return;
  }
  DSPBAN();
  GUWK(CURDEV.WKID, 1);
  EXECOM.TSKOK = 1;
}
