// DSPDIA: "DIAGRAM DISPLAY". Keeps the diagram settings and draws the
// diagrams PRPDIA prepared in the diagram viewport: class and value
// histograms, sorted values and the scatter of a two-variate map, in the
// map's class colours, with statistics lines or a regression curve.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/diagrams.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "graphics/graph.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

using fortran::formatF;
using fortran::formatG;
using fortran::formatI;

bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// Entry ENTRY (from 1) of the colour-index or style-index table, as LEGPIX
// chooses between them.
int32_t mapped(int32_t entry) {
  const bool colours = state(st::FILTYP) == 1 || state(st::FILTYP) == 5;
  if (entry < 1 || entry > 256) return 0;
  return colours ? WSLUT.COLIDX[entry - 1] : WSLUT.STYIDX[entry - 1];
}

int32_t colourEntry(int32_t entry) { return entry >= 1 && entry <= 256 ? WSLUT.COLIDX[entry - 1] : 0; }

void set(float* d, const float* s) { std::copy(s, s + 4, d); }
bool empty(const float* b) { return !(b[1] > b[0] && b[3] > b[2]); }

std::string title(const char* text, size_t n) {
  std::string t(text, n);
  t.resize(50, ' ');
  return t;
}

// The fill of an entry at X (a value of variate V): the class colour, the
// secondary's colour of its lines or sites on a map of one zone variate.
int32_t classFill(int32_t v, float x) {
  int32_t nc = MAPCOM.NCLASS[v - 1];
  if (nc > 10) nc = 8;
  nc = std::max(nc, 1);
  int32_t k = 1;
  while (k < nc && MAPCOM.RANGES[v - 1][k] < x) ++k;
  if (v == 1) return LEGPIX(k, 1);
  return state(st::NOVAR) == 2 ? LEGPIX(1, k) : LEGPIX(k, 0);
}

// The colour of a scatter point: the bivariate class colour, or the
// missing or excluded colour as bivariate sites take them.
int32_t pointColour(int32_t c1, int32_t c2) {
  if (c1 > 0 && c2 > 0) return LEGPIX(c1, c2);
  if (c1 == itm::kExcluded || c2 == itm::kExcluded) return mapped(KCOLOR[3]);
  if (c1 == -1 || c2 == -1) return mapped(KCOLOR[2]);
  return mapped(KCOLOR[3]);
}

// Statistics variable of variate V: on the two-variate path the secondary
// is variable 1.
int32_t statVariable(int32_t v) {
  const bool pairs = state(st::NATTS) == 2 && (state(st::MTYPE) == 22 || state(st::DIAGTY) == 4);
  return pairs ? 3 - v : v;
}

struct Context {
  int32_t type;
  bool option401;
  int32_t highlighted;  // variate drawn in the highlight fill, 0 none
  int32_t highlight;
};

// The graph window of diagram D: the extents of its axes, widened by the
// margins; an empty extent is first widened about its value.
void graphWindow(int32_t type, int32_t d, float w[4]) {
  const int32_t i = d - 1;
  const int32_t no = MAPCOM.DIANO[i];
  float x0, x1, y0, y1;
  switch (type) {
    case 1: x0 = MAPCOM.DIAOMN[i], x1 = MAPCOM.DIAOMX[i], y0 = MAPCOM.DIAVMN[i], y1 = MAPCOM.DIAVMX[i]; break;
    case 2: x0 = MAPCOM.DIAVMN[i], x1 = MAPCOM.DIAVMX[i], y0 = MAPCOM.DIAOMN[i], y1 = MAPCOM.DIAOMX[i]; break;
    case 3: x0 = 1.0f, x1 = static_cast<float>(no), y0 = MAPCOM.DIAVMN[i], y1 = MAPCOM.DIAVMX[i]; break;
    default: x0 = MAPCOM.DIAVMN[1], x1 = MAPCOM.DIAVMX[1], y0 = MAPCOM.DIAVMN[0], y1 = MAPCOM.DIAVMX[0]; break;
  }
  diagrams::widenEmpty(x0, x1);
  diagrams::widenEmpty(y0, y1);
  const float denom = static_cast<float>(std::max(no - 1, 1));
  const float mx = (x1 - x0) * 0.1f / denom, my = (y1 - y0) * 0.1f / denom;
  auto widen = [](float& lo, float& hi, float mlo, float mhi, float m) {
    lo -= mlo;
    hi += mhi;
    if (lo > 0 && lo - m < 0) lo = 0;
    if (hi < 0 && hi + m > 0) hi = 0;
  };
  widen(x0, x1, type == 2 ? 10 * mx : mx, type == 2 ? 10 * mx : mx, mx);
  widen(y0, y1, type == 3 ? 10 * my : my, my, my);
  w[0] = x0, w[1] = x1, w[2] = y0, w[3] = y1;
}

// Types 2 and 3: entries side by side, half a step each side of their x,
// from the base 0 (clipped to the window) to their value; neighbours of one
// fill make one stepped outline.
void steps(const Context& c, int32_t v, const float w[4]) {
  const int32_t i = v - 1;
  const int32_t no = MAPCOM.DIANO[i];
  const float* list = DIALST[i];
  const float vmin = MAPCOM.DIAVMN[i], vmax = MAPCOM.DIAVMX[i];
  const float step = c.type == 2 ? (vmax - vmin) / static_cast<float>(no - 1) : 1.0f;
  // Bins of one value all stand at it, and all its values are in bin 1:
  // that bin alone is drawn, a tenth of the window wide.
  const float half = step > 0.0f ? step * 0.5f : (w[1] - w[0]) * 0.05f;
  const int32_t drawn = step > 0.0f ? no : 1;
  const float base = std::clamp(0.0f, w[2], w[3]);
  auto xAt = [&](int32_t k) {
    return c.type == 2 ? vmin + static_cast<float>(k - 1) * step : static_cast<float>(k);
  };
  auto fillOf = [&](int32_t k) {
    if (c.option401 || v == c.highlighted) return c.highlight;
    // Sorted values take the class of their value, bins that of their place.
    return classFill(v, c.type == 2 ? xAt(k) : list[k - 1]);
  };
  std::vector<float> px, py;
  px.reserve(2 * static_cast<size_t>(no) + 4);
  py.reserve(2 * static_cast<size_t>(no) + 4);
  int32_t k = 1;
  while (k <= drawn) {
    const int32_t fill = fillOf(k);
    px.clear();
    py.clear();
    px.push_back(xAt(k) - half);
    py.push_back(base);
    int32_t m = k;
    for (; m <= drawn && fillOf(m) == fill; ++m) {
      const float y = std::clamp(list[m - 1], w[2], w[3]);
      px.push_back(xAt(m) - half);
      py.push_back(y);
      px.push_back(xAt(m) + half);
      py.push_back(y);
    }
    px.push_back(xAt(m - 1) + half);
    py.push_back(base);
    if (EXECOM.DBGLEV > 3) {
      logLine(" DRAW-POLYGON" + formatI(k, 6) + formatI(m - 1, 6) + formatI(fill, 6));
      graphics::tracePoints(" VALS POLY", fill, px.data(), py.data(), static_cast<int32_t>(px.size()));
    }
    HIPOLY(px.data(), py.data(), static_cast<int32_t>(px.size()), fill);
    k = m;
  }
}

void bars(const Context& c, int32_t v) {
  const int32_t i = v - 1;
  const int32_t n = MAPCOM.DIANO[i] / 2;
  float lower = MAPCOM.DIAOMN[i];
  for (int32_t k = 1; k <= n; ++k) {
    const float count = DIALST[i][2 * k - 2], upper = DIALST[i][2 * k - 1];
    const float box[4] = {lower, upper, 0.0f, count};
    const int32_t fill = (c.option401 || v == c.highlighted) ? c.highlight
                         : v == 1                           ? LEGPIX(k, 1)
                         : state(st::NOVAR) == 2            ? LEGPIX(1, k)
                                                            : LEGPIX(k, 0);
    if (count > 0 && upper > lower) GRBAR(box, fill);
    lower = upper;
  }
}

void scatter() {
  const int32_t no = std::min(MAPCOM.DIANO[0], MAPCOM.DIANO[1]);
  const float miss = EXECOM.RMISS;
  const float* y = DIALST[0];
  const float* x = DIALST[1];
  const bool trace = EXECOM.DBGLEV > 2;
  for (int32_t p = 0; p < no; ++p) {
    if (x[p] == miss || y[p] == miss) continue;
    const int32_t colour = pointColour(ITMCLS[0][p], ITMCLS[1][p]) - 1;
    if (trace) logLine(" SCATTER POINT" + formatF(x[p], 10, 3) + formatF(y[p], 10, 3) + formatI(colour, 6));
    GRPLOT(x[p], y[p], 3);
    GRMARK(colour);
  }
}

// A line at VALUE across the window, when the value lies within it.
void statLine(bool vertical, float value, const float w[4]) {
  if (vertical) {
    if (value < w[0] || value > w[1]) return;
    if (EXECOM.DBGLEV > 3) logLine(" VERT LINE AT" + formatG(value, 12, 4));
    GRPLOT(value, w[2], 3);
    GRPLOT(value, w[3], 4);
  } else {
    if (value < w[2] || value > w[3]) return;
    if (EXECOM.DBGLEV > 3) logLine(" HORIZONTAL LINE AT" + formatG(value, 12, 4));
    GRPLOT(w[0], value, 3);
    GRPLOT(w[1], value, 4);
  }
}

void statistics(int32_t type, int32_t v, const float w[4]) {
  const int32_t statty = state(st::STATTY);
  const int32_t s = statVariable(v) - 1;
  const bool vertical = type == 1 || type == 2 || (type == 4 && v == 2);
  if (statty == 1) {
    const float m = MAPCOM.STMEAN[s], sd = MAPCOM.STSDEV[s];
    statLine(vertical, m, w);
    statLine(vertical, m - sd, w);
    statLine(vertical, m + sd, w);
  } else if (statty == 2) {
    statLine(vertical, MAPCOM.STMED[s], w);
  }
}

// The regression curve of order STATTY - 10 over the scatter's window.
void curve(const float w[4]) {
  const int32_t order = state(st::STATTY) - 10;
  const float* c = MAPCOM.RCOEFF[order - 1];
  if (EXECOM.DBGLEV > 2) {
    logLine(" KHSTAT IORDER MDGREE" + formatI(state(st::STATTY), 5) + formatI(order, 5) + formatI(MAPCOM.MAXORD, 5));
    std::string l = " COEFF";
    for (int k = 0; k < 7; ++k) l += formatG(c[k], 12, 4);
    logLine(l);
  }
  float px[400], py[400];
  const float step = (w[1] - w[0]) / 399.0f;
  for (int32_t j = 0; j < 400; ++j) {
    const float x = w[0] + static_cast<float>(j) * step;
    float y = c[order];
    for (int32_t k = order - 1; k >= 0; --k) y = y * x + c[k];
    px[j] = x;
    py[j] = y;
  }
  GSLN(GRFCOM.GRLIN);
  GSPLCI(GRFCOM.GRCOL);
  GPL(400, px, py);
}

bool draw(int32_t type, bool option401) {
  const int32_t natts = state(st::NATTS);
  if (type < 1 || type > 4 || (type == 4 && natts != 2)) {
    const std::string msg = "ILLEGAL HISTOGRAM REQUEST" + formatI(type, 8);
    std::fill(EXECOM.FMTBUF, EXECOM.FMTBUF + 80, ' ');
    std::copy(msg.begin(), msg.end(), EXECOM.FMTBUF);
    return fail(msg);
  }
  Context c{type, option401, 0, mapped(KCOLOR[6])};
  const bool shown = state(st::MAPMOD) == 1 || state(st::MAPMOD) == 5;
  if (shown && state(st::LINVAR) >= 1) c.highlighted = state(st::LINVAR);
  else if (shown && state(st::SITVAR) >= 1) c.highlighted = state(st::SITVAR);
  const int32_t mtype = state(st::MTYPE);
  const bool graphMap = mtype == 5 || mtype == 55;
  const float* vh = MAPCOM.VIEWH;
  // Nothing to draw into before the diagram viewport is set.
  if (empty(vh)) return true;
  if (!graphMap) {
    HIWIND(vh);
    HIVPRT(vh);
    HIFBOX(vh, colourEntry(KCOLOR[4]));
  }
  const int32_t ndia = type == 4 ? 1 : std::clamp(natts, 1, 2);
  // Counts restored from a saved map index the lists only within them.
  for (int32_t& no : MAPCOM.DIANO) no = std::clamp(no, 0, kDiaList);
  for (int32_t d = 1; d <= ndia; ++d) {
    float* vp = MAPCOM.DIADVP[d - 1];
    if (type == 4) {
      const float n1 = static_cast<float>(std::max(MAPCOM.NCLASS[0], 1));
      const float n2 = static_cast<float>(std::max(MAPCOM.NCLASS[1], 1));
      const float cell = std::min((vh[1] - vh[0]) / n2, (vh[3] - vh[2]) / n1);
      const float cx = (vh[0] + vh[1]) * 0.5f, cy = (vh[2] + vh[3]) * 0.5f;
      vp[0] = cx - cell * n2 * 0.5f, vp[1] = cx + cell * n2 * 0.5f;
      vp[2] = cy - cell * n1 * 0.5f, vp[3] = cy + cell * n1 * 0.5f;
      if (EXECOM.DBGLEV > 2)
        logLine(" SCATTER VIEWPORT" + formatF(vp[0], 10, 3) + formatF(vp[1], 10, 3) + formatF(vp[2], 10, 3) +
                formatF(vp[3], 10, 3));
    } else {
      const float mid = (vh[2] + vh[3]) * 0.5f;
      vp[0] = vh[0], vp[1] = vh[1];
      vp[2] = natts == 2 && d == 1 ? mid : vh[2];
      vp[3] = natts == 2 && d == 2 ? mid : vh[3];
    }
    if (graphMap) {
      const float cw = CURDEV.TXWID[4], ch = CURDEV.TXHGT[4];
      vp[0] += 10 * cw, vp[1] -= 7 * cw, vp[2] += 5 * ch, vp[3] -= 5 * ch;
      MAPCOM.DIAAXS = 1;
    }
  }
  for (int32_t d = 1; d <= ndia; ++d) {
    const int32_t i = d - 1;
    std::string gt, xt, yt;
    switch (type) {
      case 1: gt = title(MAPCOM.ATDESC[i], 30), xt = title(MAPCOM.ATUNIT[i], 10), yt = title("NUMBER IN CLASS", 15); break;
      case 2: gt = title(MAPCOM.ATDESC[i], 30), xt = title(MAPCOM.ATUNIT[i], 10), yt = title("NUMBER", 6); break;
      case 3: gt = title(MAPCOM.ATDESC[i], 30), yt = title(MAPCOM.ATUNIT[i], 10), xt = title("SAMPLES", 7); break;
      default: gt = title("", 0), yt = title(MAPCOM.ATDESC[0], 30), xt = title(MAPCOM.ATDESC[1], 30); break;
    }
    if (MAPCOM.DIANO[i] < 2 || (type == 4 && MAPCOM.DIANO[1] < 2)) return fail("NOT ENOUGH DATA VALUES");
    float* vp = MAPCOM.DIADVP[i];
    float* w = MAPCOM.DIAWIN[i];
    graphWindow(type, d, w);
    if (empty(vp)) continue;
    GRVPRT(vp, graphMap, graphMap);
    GRWIND(w[0], w[1], w[2], w[3]);
    set(MAPCOM.DIAGVP[i], vp);
    MAPCOM.DIAKND[i] = type;
    if (type == 4) MAPCOM.DIAKND[1] = 0;
    if (EXECOM.DBGLEV > 3)
      logLine(" GRAPH WINDOW" + formatI(d, 2) + formatF(w[0], 12, 5) + formatF(w[1], 12, 5) + formatF(w[2], 12, 5) +
              formatF(w[3], 12, 5));
    if (MAPCOM.DIAAXS != 0) {
      GSELNT(0);
      GRLTYP(1);
      GRCOLR(KCOLOR[9] + 9);
      AXES(true, true, w[0], w[1], w[2], w[3], xt, yt, gt, 0);
    }
    GSELNT(1);
    switch (type) {
      case 1: bars(c, d); break;
      case 2:
      case 3: steps(c, d, w); break;
      default: scatter(); break;
    }
    GRLTYP(std::clamp(CURDEV.LINTYP[10], 1, 4));
    GRCOLR(KCOLOR[9] + 10);
    const int32_t statty = state(st::STATTY);
    if (statty == 1 || statty == 2) {
      if (type == 4) {
        statistics(type, 1, w);
        statistics(type, 2, w);
      } else {
        statistics(type, d, w);
      }
    } else if (statty >= 11 && statty <= 13 && type == 4) {
      curve(w);
    }
  }
  GSELNT(0);
  return true;
}

bool regressionOrder() {
  if (state(st::NOVAR) != 2) return fail("NOT A BIVARIATE MAP");
  const int32_t maxord = std::clamp(MAPCOM.MAXORD, 0, 3);
  const std::string prompt = "REGRESSION ORDER [1-" + std::to_string(maxord) + "] ";
  for (;;) {
    int32_t order = 1;
    ASKINT(prompt, true, order);
    // An escape leaves the statistics type as it was.
    if (EXECOM.ESCFLG != 0) return true;
    if (order >= 1 && order <= maxord) {
      state(st::STATTY) = order + 10;
      return true;
    }
    HLP3LN("Polynomial regression curves  can be fitted that", " are straight lines, binomials or cubics.", " ");
  }
}

bool run(int32_t option) {
  switch (option) {
    case 1: MAPCOM.DIAAXS = 0; return true;
    case 2:
      HICLR(MAPCOM.VIEWH);
      state(st::DIAGTY) = 0;
      return true;
    case 6: {
      int32_t yes = 1;
      MAPCOM.DIAAXS = ASKYN("DISPLAY AXES ON ATTRIBUTE DIAGRAMS [Y/N]: ", yes) == 1 ? 1 : 0;
      return true;
    }
    case 101: state(st::STATTY) = 1; return true;
    case 102: state(st::STATTY) = 2; return true;
    case 105: state(st::STATTY) = 0; return true;
    case 151: return regressionOrder();
    case 155: return true;
    case 201: case 202: case 203: case 204: state(st::DIAGTY) = option - 200; return true;
    case 301: return draw(state(st::DIAGTY), false);
    case 401: return draw(2, true);
    default: return fail("PARAM DSPDIA");
  }
}

}  // namespace

void DSPDIA(int32_t& option) {
  TSKBAN("DSPDIA");
  DMPDIA();
  SHWTTL(0, "DIAGRAM DISPLAY");
  EXECOM.TSKOK = 1;
  if (!run(option)) return;
  GUWK(CURDEV.WKID, 1);
  EXECOM.TSKOK = 1;
}
