// DSPSLG: "LINES OR SITES LEGEND". Draws the classes of the sites' or the
// lines' variate in columns, each with a sample drawn as the map draws that
// class, or the small legend of the symbol or line kinds in use. Refuses a
// viewport too narrow for one column; a legend too high is drawn all the same.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/outfile.h"
#include "common/prompts.h"
#include "common/reglst.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "display/dspmap.h"
#include "display/leglay.h"
#include "display/legnum.h"
#include "files/dumps.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

using attributes::field;
using dspmap::mapped;
using fortran::formatF;
using fortran::formatI;
using textutil::trimmed;

// Kinds 5 to 8 in use by the site and line quantisations of the layout.
struct Kinds {
  bool used[4] = {false, false, false, false};
};

// Site and line entries set the same four flags, at most 100 entries being read from each list.
// SETLAY stores a marker or line number plus 4, so number 1 arrives here as 5 and sets used[0];
// any value outside 5 to 8 sets nothing.
Kinds kindsInUse() {
  Kinds k;
  auto mark = [&](int32_t n) {
    if (n >= 5 && n <= 8) k.used[n - 5] = true;
  };
  for (int32_t j = 0; j < std::clamp(state(st::NSQNT), 0, 100); ++j) mark(REGLST.SQMRK[j]);
  for (int32_t j = 0; j < std::clamp(state(st::NLQNT), 0, 100); ++j) mark(REGLST.LQLIN[j]);
  if (EXECOM.DBGLEV > 2)
    logLine(fortran::line("(' USED FLAGS ',4I3)", {int32_t(k.used[0]), int32_t(k.used[1]), int32_t(k.used[2]),
                                                   int32_t(k.used[3])}));
  return k;
}

// Blank strings draw nothing, so the legends can pass their unfilled slots without testing them
// first.
void text(float x, float y, const std::string& s) {
  const std::string t = trimmed(s);
  if (!t.empty()) HITXTS(x, y, t, static_cast<int32_t>(t.size()));
}

void centred(float x, float y, const std::string& s) {
  const std::string t = trimmed(s);
  if (!t.empty()) HITXCS(x, y, t, static_cast<int32_t>(t.size()));
}

// "(Iww)" or "(Fww.dd)": kind from the second character, width from the
// third and fourth, decimals from the sixth and seventh. False for a blank
// or damaged text.
bool parseSlgFormat(const std::string& s, display::NumberFormat& f) {
  // The length is tested before either character is read, so a text that ends early is refused,
  // not read past its end.
  auto digits = [&](size_t at, int32_t& v) {
    if (s.size() < at + 2 || !std::isdigit(static_cast<unsigned char>(s[at])) ||
        !std::isdigit(static_cast<unsigned char>(s[at + 1])))
      return false;
    v = (s[at] - '0') * 10 + (s[at + 1] - '0');
    return true;
  };
  if (s.size() < 5 || s[0] != '(') return false;
  display::NumberFormat g;
  // "(F08.02)" gives width 8 from positions 2 and 3, then decimals 2 from positions 5 and 6;
  // "(I06)" gives width 6 and stops there.
  if (!digits(2, g.width) || g.width < 1) return false;
  if (s[1] == 'I') {
    g.kind = 1;
  } else if (s[1] == 'F') {
    if (s.size() < 8 || s[4] != '.' || !digits(5, g.decimals)) return false;
    g.kind = 2;
  } else {
    return false;
  }
  // F is written only once the whole text has been accepted, so after a refusal the caller still
  // holds its own values.
  f = g;
  return true;
}

// The limit texts 0 to N of variate V, in the typed format kept whole or
// in one chosen from the limits; the warning once when one may not fit.
std::vector<std::string> limitTexts(int32_t v, int32_t n) {
  display::NumberFormat f;
  bool wide = false;
  if (!parseSlgFormat(field(MAPCOM.SLGFMT, 10), f) && n >= 1) f = display::chooseFormat(MAPCOM.RANGES[v - 1], n, wide);
  if (EXECOM.DBGLEV > 1) logLine(" SLGFMT:" + field(MAPCOM.SLGFMT, 10));
  std::vector<std::string> texts;
  // N classes have N + 1 limits: text K is the upper limit of class K and text 0 the lower limit
  // of the first class. rangeText can set WIDE but never clears it, so one long text is enough for
  // the warning, as is a format that had to be narrowed.
  for (int32_t k = 0; k <= n; ++k) texts.push_back(display::rangeText(MAPCOM.RANGES[v - 1][k], f, wide));
  if (wide) display::warnWideRanges();
  return texts;
}

// The box is 3 characters wide and 1 high, in the middle of the three rows of a class. It ends at
// 7.5 widths, just left of the texts, which start at 8. HIBOX takes its edges as left, right,
// bottom, top.
void sampleBox(float x0, float y0, int32_t type, int32_t colour) {
  GSLN(type);
  const float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  const float b[4] = {x0 + 4.5f * w, x0 + 7.5f * w, y0 + 1.5f * h, y0 + 2.5f * h};
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' LINE INDEX ICIND',4I6)", {type, colour}));
  HIBOX(b, colour);
}

// GKS keeps a line type until it is changed, so the solid type 1 is set before the box is drawn.
void outline(float x1, float y1, float x2, float y2, int32_t colour) {
  GSLN(1);
  const float b[4] = {x1, x2, y1, y2};
  HIBOX(b, colour);
}

// The sample of class K of N drawn as the quantised lines or sites layer
// draws it.
void sample(bool lines, int32_t k, int32_t n, float x0, float y0, const Kinds& kinds, const std::string& level) {
  const float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  const int32_t mode = state(st::MAPMOD);
  if (lines) {
    // Mode 1 tells line classes apart by line type, K itself, in one colour. Mode 5 keeps the
    // solid type and takes a colour entry that moves with K; the other modes take the class colour
    // from LEGPIX.
    if (mode == 1) sampleBox(x0, y0, k, dspmap::colourEntry(KCOLOR[6]));
    else if (mode == 5) sampleBox(x0, y0, 1, dspmap::colourEntry(KCOLOR[9] + k + 3));
    else sampleBox(x0, y0, 1, LEGPIX(k, 0));
    return;
  }
  float x = x0 + 6 * w;
  if (mode == 5) {
    HISYMB(5, h, x, y0 + 2 * h, mapped(KCOLOR[8] + k + 3));
    return;
  }
  if (mode == 3) {
    // A contour sample is a frame from 7.5 to 12.5 widths with its level written inside, which is
    // why classLegend leaves out its own texts in mode 3.
    outline(x0 + 7.5f * w, y0 + 1.5f * h, x0 + 12.5f * w, y0 + 2.5f * h, LEGPIX(k, 0));
    if (MAPCOM.SLGFRM == 1) text(x0 + 8 * w, y0 + 1.5f * h, level);
    return;
  }
  // The kinds in use stand side by side without gaps for unused ones: with 5 and 7 in use, they
  // are drawn at 6 and 7.5 widths.
  for (int32_t i = 1; i <= 4; ++i) {
    if (!kinds.used[i - 1]) continue;
    // In mode 1 the class shows in the size, class 3 being 3 character heights, and the colour
    // follows the kind. Otherwise the size is fixed and the colour follows the class.
    if (mode == 1) HISYMB(4 + i, k * h, x, y0 + 2 * h, mapped(KCOLOR[8] + i + 3));
    else HISYMB(4 + i, h, x, y0 + 2 * h, LEGPIX(k, 0));
    x += 1.5f * w;
  }
  // The frame starts 3 heights up, where the next class of the column begins, so the last class
  // has none.
  if (mode == 4 && k < n) outline(x0 + 6.5f * w, y0 + 3 * h, x0 + 14.5f * w, y0 + 4 * h, LEGPIX(k, 0));
}

// Measures the legend in character cells first, then opens a viewport of that size and draws the
// classes upwards, column by column. False is returned only when no column fits, and legendColumns
// has by then shown the message and cleared TSKOK.
bool classLegend(bool lines) {
  const float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  const float* vp = MAPCOM.VIEWSL;
  const int32_t v = std::clamp(state(lines ? st::LINVAR : st::SITVAR), 1, 2);
  const Kinds kinds = kindsInUse();
  int32_t n = MAPCOM.NCLASS[v - 1];
  // A count above 20 is read as 8, while 17 to 20 are cut to 16 and a negative count becomes 0. So
  // 25 gives 8 classes and 18 gives 16.
  if (n > 20) n = 8;
  n = std::clamp(n, 0, 16);
  const bool contours = state(st::MAPMOD) == 3;
  // Contours run between classes: 5 classes give 4 levels, limits 1 to 4.
  if (contours) n = std::max(n - 1, 0);
  const float colw = 16.0f * w;
  const int32_t ncol = display::legendColumns(vp, colw);
  if (ncol < 1) return false;
  // Rounded up, so that the columns hold all classes: 10 classes in 3 columns need (10 + 2) / 3 =
  // 4 rows and fill 4, 4 and 2.
  const int32_t rows = (n + ncol - 1) / ncol;
  int32_t nt = 0;
  // NT is the last title line that is not blank, so a blank line between two others keeps its
  // place.
  for (int32_t l = 1; l <= 3; ++l)
    if (!trimmed(field(MAPCOM.SLGTTL[l - 1], 16)).empty()) nt = l;
  // Heights stack from the bottom, and each position is noted before its own band is added. With 4
  // rows, the headings stand at 14 h, the units at 16 h and the height is 18 h; two title lines
  // add 3 h, and the title starts at 21 h and runs down.
  float h0 = (3 * rows + 2) * h;
  const float yHdr = h0;
  if (MAPCOM.SLSHDR || MAPCOM.SLSCNT) h0 += 2 * h;
  const float yUnits = h0;
  if (MAPCOM.SLSUNT) h0 += 2 * h;
  if (MAPCOM.SLSTTL && nt > 0) h0 += (nt + 1) * h;
  const float yTitle = h0;
  if (EXECOM.DBGLEV > 2) {
    std::string s = " NO COLM&ROW HT VIEWSL" + formatI(ncol, 4) + formatI(rows, 4) + formatF(h0, 8, 3);
    for (float x : MAPCOM.VIEWSL) s += formatF(x, 8, 3);
    logLine(s);
    logLine(" ORGNZ UD T XANN UP" + formatF(yHdr, 10, 4) + formatF(yUnits, 10, 4) + formatF(yTitle, 10, 4) +
            formatF(8 * w, 10, 4) + formatF(vp[3] - vp[2], 10, 4));
  }
  if (h0 > vp[3] - vp[2]) SHWMSG("LEGEND VIEWPORT IS NOT HIGH ENOUGH");
  // The whole legend viewport is cleared, as the box drawn into below may be smaller.
  HICLR(MAPCOM.VIEWSL);
  if (EXECOM.DBGLEV > 2) {
    std::string s = formatI(MAPCOM.NCOLRS, 6) + " COLOURS, VP=";
    for (float x : MAPCOM.VIEWSL) s += formatF(x, 8, 3);
    logLine(s);
  }
  // Window and viewport have the same extent, so one unit stays one unit and the character sizes
  // of CURDEV serve directly as distances.
  const float box[4] = {vp[0], vp[0] + ncol * colw, vp[2], vp[2] + h0};
  const float win[4] = {0.0f, ncol * colw, 0.0f, h0};
  HIVPRT(box);
  HIWIND(win);
  // Other annotation forms get N + 1 empty texts, so limits[k] can be passed to sample() whatever
  // the form.
  const std::vector<std::string> limits =
      MAPCOM.SLGFRM == 1 && n >= 1 ? limitTexts(v, n) : std::vector<std::string>(n + 1);

  float x0 = 0.0f, y0 = 0.0f;
  int32_t inColumn = 0;
  for (int32_t k = 1; k <= n; ++k) {
    std::string l[4];
    if (MAPCOM.SLGFRM == 1) {
      // A class writes its upper limit at its top edge, 3 heights up, which is also where the
      // class above it starts. The lowest limit has no class below to write it, so class 1 adds it
      // at the bottom.
      l[0] = limits[k];
      if (k == 1) l[3] = limits[0];
    } else if (MAPCOM.SLGFRM == 2) {
      if (k == 1) l[2] = "LOW";
      if (k == n) l[1] = "HIGH";
    } else if (MAPCOM.SLGFRM == 3 && k <= 8) {
      l[1] = field(MAPCOM.SLGANN[k - 1][0], 6);
      l[2] = field(MAPCOM.SLGANN[k - 1][1], 6);
    }
    if (!contours)
      for (int m = 1; m <= 4; ++m) text(x0 + 8 * w, y0 + (4 - m) * h, l[m - 1]);
    const std::string count = MAPCOM.SLSCNT ? formatI(MAPCOM.NINCLS[v - 1][k - 1], 4) : "";
    if (MAPCOM.SLSCNT) text(x0, y0 + 1.5f * h, count);
    sample(lines, k, n, x0, y0, kinds, limits[k]);
    if (EXECOM.DBGLEV > 3) {
      logLine(" DISPLAY BOX - ORIGIN&PIXEL" + formatF(x0, 10, 4) + formatF(y0, 10, 4) + formatI(LEGPIX(k, 0), 6));
      logLine(" ANNOTATION " + l[0] + ' ' + l[1] + ' ' + l[2] + ' ' + l[3]);
      logLine(" INZONE " + count);
    }
    y0 += 3 * h;
    // A column closes when it is full or when the classes run out; with 10 classes in 4 rows that
    // is after 4, 8 and 10. Its units and headings are drawn before x0 moves on, so a part-filled
    // last column gets them too.
    if (++inColumn == rows || k == n) {
      if (MAPCOM.SLSUNT) centred(x0 + 8 * w, yUnits, field(MAPCOM.ATUNIT[v - 1], 10));
      if (MAPCOM.SLSHDR) {
        if (MAPCOM.SLGFRM == 1) text(x0 + 8 * w, yHdr, "RANGES");
        if (MAPCOM.SLSCNT) text(x0 + 2 * w, yHdr, "NO");
        if (MAPCOM.SLGFRM == 3) text(x0 + 8 * w, yHdr, field(MAPCOM.SLGHDR, 9));
      }
      x0 += colw;
      y0 = 0.0f;
      inColumn = 0;
    }
  }
  if (MAPCOM.SLSTTL)
    for (int32_t l = 1; l <= nt; ++l) centred(ncol * 8 * w, yTitle - (l - 1) * h, field(MAPCOM.SLGTTL[l - 1], 16));
  return true;
}

// Descriptions are asked only when a menu task draws the legend; a replay
// (regeneration, printing) draws what is kept.
void kindLegend(bool lines) {
  const float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  const float* vp = MAPCOM.VIEWST;
  const Kinds kinds = kindsInUse();
  HICLR(MAPCOM.VIEWST);
  const float win[4] = {0.0f, vp[1] - vp[0], 0.0f, vp[3] - vp[2]};
  HIVPRT(vp);
  HIWIND(win);
  const bool ask = state(st::MENU) == 0 && outfile::liveTasks() <= 1;
  // Kinds are listed from the bottom up, 2 heights apart. Unused kinds take no room, and the title
  // goes where the next kind would have stood.
  float y = h;
  for (int32_t i = 1; i <= 4; ++i) {
    if (!kinds.used[i - 1]) continue;
    if (lines) {
      GSLN(CURDEV.LINTYP[i + 3]);
      dspmap::lineColour(KCOLOR[9] + i + 3);
      float x[2] = {0.5f * w, 2.5f * w}, yy[2] = {y, y};
      GPL(2, x, yy);
      // Back to the solid type, so that the sample's line type does not carry over into what is
      // drawn next.
      GSLN(1);
    } else {
      HISYMB(i + 4, h, w, y, mapped(KCOLOR[8] + i + 3));
    }
    char* dsc = MAPCOM.KNDDSC[i - 1];
    // A description is asked for while it is blank and then kept in MAPCOM, so later drawings find
    // it there. After an escape it stays blank and the kind is drawn without a text.
    if (ask && trimmed(field(dsc, 10)).empty()) {
      std::string r(10, ' ');
      ASKTXT(lines ? "LINE DESCRIPTION [1-10 CHARS]: " : "SYMBOL DESCRIPTION [1-10 CHARS]: ", r);
      if (EXECOM.ESCFLG == 0) attributes::setField(dsc, 10, r);
    }
    text(3 * w, y - 0.5f * h, field(dsc, 10));
    y += 2 * h;
  }
  if (MAPCOM.KNSTTL) centred(8 * w, y, field(MAPCOM.KNDTTL, 16));
}

}  // namespace

void DSPSLG(int32_t& option) {
  TSKBAN("DSPSLG");
  SHWTTL(0, "LINES OR SITES LEGEND");
  DMPMAP();
  DMPSEL();
  DMPQNT();
  switch (option) {
    case 1:
    case 11:
      // Returning here keeps the TSKOK of 0 that legendColumns set and skips the closing steps
      // below.
      if (!classLegend(option == 11)) return;
      break;
    case 2:
    case 12:
      kindLegend(option == 12);
      break;
    default:
      SHWMSG("PARAM DSPSLG");
      EXECOM.TSKOK = 0;
      return;
  }
  DSPBAN();
  GUWK(CURDEV.WKID, 1);
  EXECOM.TSKOK = 1;
}
