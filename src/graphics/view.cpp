// VIEW: lays out the viewports or lets the user place one; VPFIT fits a
// viewport to a window's shape.
#include <algorithm>
#include <cstring>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

// Takes the smaller of the two scales, so the window fits both ways, and shrinks the other axis of
// V about its centre; V never grows. Window 0..10 by 0..5 in viewport 0..1 by 0..1: sx is 0.1 and
// sy 0.2, so y is cut to 5 * 0.1 = 0.5 and becomes 0.25..0.75.
void VPFIT(const float w[4], float v[4]) {
  if (EXECOM.DBGLEV > 2)
    logLine(fortran::line("(' INPUT WINDOW & VIEWPORT',8F10.3)", {w[0], w[1], w[2], w[3], v[0], v[1], v[2], v[3]}));
  // A window with no width or no height has no shape to fit (no map window
  // has been set yet): the viewport stays as it is.
  if (!(w[1] - w[0] > 0.0f) || !(w[3] - w[2] > 0.0f)) return;
  float sx = (v[1] - v[0]) / (w[1] - w[0]);
  float sy = (v[3] - v[2]) / (w[3] - w[2]);
  float scale;
  int axis;  // index of the axis's min: 0 x, 2 y
  if (sx <= sy) {
    scale = sx;
    axis = 2;
  } else {
    scale = sy;
    axis = 0;
  }
  float extent = (w[axis + 1] - w[axis]) * scale;
  // The new minimum needs both old ends, so it is set before the maximum is overwritten.
  v[axis] = (v[axis] + v[axis + 1] - extent) / 2.0f;
  v[axis + 1] = v[axis] + extent;
  if (EXECOM.DBGLEV > 2) {
    logLine(fortran::line("(' SCALE X&Y IND EXT',2F10.3,I6,F10.3)", {sx, sy, axis + 1, extent}));
    logLine(fortran::line("(' NEW VPORT & SCALE',4F10.3,F15.5)", {v[0], v[1], v[2], v[3], scale}));
  }
}

namespace {

void set(float* dst, const float* src) { std::copy(src, src + 4, dst); }
// The order is xmin, xmax, ymin, ymax, as in the rectangles of CURDEV and MAPCOM used here.
void set(float* dst, float a, float b, float c, float d) {
  dst[0] = a, dst[1] = b, dst[2] = c, dst[3] = d;
}

// Clears the eight boxes first, so that one not laid out below keeps a zero xmax, which pick()
// reads as not yet placed.
void defaultLayout() {
  const float h5 = CURDEV.TXHGT[4], h6 = CURDEV.TXHGT[5], w5 = CURDEV.TXWID[4], w6 = CURDEV.TXWID[5];
  const float* d = CURDEV.DSPRCT;
  float* all[8] = {CURDEV.VIEWM, MAPCOM.VIEWZL, MAPCOM.VIEWSL, MAPCOM.VIEWST,
                   MAPCOM.VIEWGL, MAPCOM.VIEWP, MAPCOM.VIEWD, MAPCOM.VIEWH};
  for (float* v : all) set(v, 0, 0, 0, 0);
  const int32_t mtype = state(st::MTYPE);
  if (mtype == 1) {
    set(CURDEV.VIEWM, d);
    VPFIT(CURDEV.MAPWIN, CURDEV.VIEWM);
  } else {
    // The map gives up a strip LH high at the top for VIEWD and a strip LW wide at the right for
    // the legends.
    const float lh = state(st::NATTS) >= 2 ? h6 * 2.0f + h5 * 3.0f : h6;
    const float lw = w5 * 16.0f;
    if (mtype == 5 || mtype == 55) {
      set(CURDEV.VIEWM, 0, d[1] - lw, 0, d[3]);
    } else {
      set(CURDEV.VIEWM, 0, d[1] - lw, 0, d[3] - lh);
      VPFIT(CURDEV.MAPWIN, CURDEV.VIEWM);
    }
    float m = (CURDEV.VIEWM[0] + CURDEV.VIEWM[1]) * 0.5f;
    // Thirty characters centred over the map; near the left edge the box is shifted right, not
    // narrowed.
    float xmin = std::max(m - w6 * 15.0f, 0.0f);
    set(MAPCOM.VIEWD, xmin, xmin + w6 * 30.0f, CURDEV.VIEWM[3], CURDEV.VIEWM[3] + lh);
    float zt = 0.0f;
    if (state(st::NOVAR) > 0) {
      set(MAPCOM.VIEWZL, d[1] - lw, d[1], 0, state(st::NOVAR) > 1 ? h5 * 63.0f : h5 * 40.0f);
      // VIEWSL is stacked on top of VIEWZL, or starts at 0 when there is none.
      zt = MAPCOM.VIEWZL[3];
    }
    const int32_t mapmod = state(st::MAPMOD);
    const float rows = (mapmod >= 2 && mapmod <= 4) ? 40.0f : 25.0f;
    set(MAPCOM.VIEWSL, d[1] - lw, d[1], zt, zt + rows * h5);
    // A stack that passes the display top is slid down with its height kept, and may then overlap
    // VIEWZL. With h5 = 0.01, zt = 0.63, 40 rows and a top of 1.0, the box 0.63..1.03 becomes
    // 0.60..1.00.
    if (MAPCOM.VIEWSL[3] > d[3]) {
      MAPCOM.VIEWSL[3] = d[3];
      MAPCOM.VIEWSL[2] = d[3] - rows * h5;
    }
  }
  if (mtype == 5 || mtype == 55) {
    set(MAPCOM.VIEWH, CURDEV.VIEWM);
  } else {
    set(MAPCOM.VIEWH, MAPCOM.VIEWSL);
    // Only the y range is replaced. For MTYPE 1 the copied x range is zero, so VIEWH still counts
    // as not placed.
    MAPCOM.VIEWH[2] = CURDEV.VIEWM[3] - h5 * 8.0f;
    MAPCOM.VIEWH[3] = CURDEV.VIEWM[3];
    state(st::DIAGTY) = mtype == 22 ? 4 : 2;
  }
  set(MAPCOM.VIEWGL, 0, w5 * 13.0f, h5 * 4.0f, h5 * 4.0f + h5 * 1.5f);
}

// The box chosen by the user, in normalised units; false without a locator.
bool chooseBox(int32_t option, float box[4]) {
  SHWTTL(1, "SELECT VIEWPORT WITH BOX CURSORS");
  if (EXECOM.HLPLEV == 1) HLPLIN("SELECT THE VIEWPORT");
  const int32_t locator = state(st::LOCDEV);
  if (locator == 0) {
    SHWMSG("NO LOCATOR DEVICE");
    EXECOM.TSKOK = 0;
    return false;
  }
  const float* d = CURDEV.DSPRCT;
  // Window and viewport are equal, so the box comes back directly in display units.
  GSWN(1, d[0], d[1], d[2], d[3]);
  GSVP(1, d[0], d[1], d[2], d[3]);
  const float* e = CURDEV.WSVIEW;
  char record[81];
  std::memset(record, ' ', 80);
  record[80] = 0;
  GINLC(CURDEV.WKID, locator, 1, 0.0f, 0.0f, 1, e[0], e[1], e[2], e[3], 1, record);
  GSLCM(CURDEV.WKID, locator, 0, 1);
  for (;;) {
    int32_t stat = 0, tnr = 0;
    float xmin, ymin, xmax, ymax;
    if (option == 60) {
      // The arrays hold xmin, xmax, ymin, ymax, but the calls take xmin, ymin, xmax, ymax.
      xmin = MAPCOM.VIEWD[0], xmax = MAPCOM.VIEWD[1], ymin = MAPCOM.VIEWD[2], ymax = MAPCOM.VIEWD[3];
      WRQDRAG(CURDEV.WKID, locator, stat, tnr, xmin, ymin, xmax, ymax);
    } else {
      WRQRECT(CURDEV.WKID, locator, stat, tnr, xmin, ymin, xmax, ymax);
    }
    if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' SELECTED VP',4F10.4)", {xmin, xmax, ymin, ymax}));
    // A box without width or height is refused and the request repeated.
    if (xmin < xmax && ymin < ymax) {
      set(box, xmin, xmax, ymin, ymax);
      return true;
    }
  }
}

// Gives the live array, so writing through it sets the viewport; VIEW also uses the null result to
// reject an unknown option.
float* target(int32_t option) {
  switch (option) {
    case 1: return CURDEV.VIEWM;
    case 30: return MAPCOM.VIEWZL;
    case 40: case 41: return MAPCOM.VIEWP;
    case 60: return MAPCOM.VIEWD;
    case 70: case 71: case 72: return option == 70 ? MAPCOM.VIEWSL : MAPCOM.VIEWST;
    case 80: case 81: return MAPCOM.VIEWH;
    case 90: return MAPCOM.VIEWGL;
    default: return nullptr;
  }
}

bool pick(int32_t option) {
  float* v = target(option);
  // Options 41 and 81 keep a box that is already placed and ask only when xmax is still zero.
  if ((option == 41 || option == 81) && v[1] != 0.0f) return true;
  // Option 60 moves the present descriptions box; with none set there is
  // nothing to drag, so the box is chosen afresh.
  int32_t how = (option == 60 && MAPCOM.VIEWD[1] <= MAPCOM.VIEWD[0]) ? 30 : option;
  for (;;) {
    if (option != 1) set(CURDEV.VIEWM, v);
    float box[4];
    if (!chooseBox(how, box)) return false;
    if (option == 90) {
      const float colw = CURDEV.TXWID[4] * 13.0f, rowh = CURDEV.TXHGT[4] * 1.5f;
      // The box is snapped to whole cells from its lower left corner; the height drawn is ignored.
      // A width of 0.5 with colw 0.13 gives 3 columns, and 7 overlays then need (7 + 2) / 3 = 3
      // rows.
      int32_t nc = static_cast<int32_t>((box[1] - box[0]) / colw);
      if (nc < 1) {
        SHWMSG("TOO SMALL");
        continue;
      }
      int32_t nr = (state(st::NOVLAY) + nc - 1) / nc;
      // With no overlays one row is kept, so the box has a height.
      if (nr < 1) nr = 1;
      box[1] = box[0] + nc * colw;
      box[3] = box[2] + nr * rowh;
    }
    set(v, box);
    if (option == 1) VPFIT(CURDEV.MAPWIN, CURDEV.VIEWM);
    return true;
  }
}

}  // namespace

void VIEW(int32_t& op) {
  TSKBAN("VIEW");
  SHWTTL(0, "SET VIEWPORT");
  EXECOM.TSKOK = 1;
  if (op == 11) {
    defaultLayout();
  } else if (target(op) != nullptr) {
    // chooseBox() has already cleared TSKOK when this fails.
    if (!pick(op)) return;
  } else {
    SHWMSG("PARAM VIEW");
    EXECOM.TSKOK = 0;
    return;
  }
  if (EXECOM.DBGLEV > 1) {
    const char* names[7] = {" VIEWM", " VIEWD", " VIEWH", " VIEWP", " VIEWZL", " VIEWSL", " VIEWST"};
    const float* vs[7] = {CURDEV.VIEWM, MAPCOM.VIEWD, MAPCOM.VIEWH, MAPCOM.VIEWP, MAPCOM.VIEWZL, MAPCOM.VIEWSL, MAPCOM.VIEWST};
    for (int k = 0; k < 7; ++k) logLine(std::string(names[k]) + fortran::line("(4F6.3)", {vs[k][0], vs[k][1], vs[k][2], vs[k][3]}));
  }
}
