// The graph package over the high-level layer: GRVPRT and GRWIND set up a
// graph, the rest draw in its user units through transformation 1.
#include "common/execom.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/seqfile.h"
#include "graphics/graph.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"
#include "shell/wrappers.h"

GrfcomBlock GRFCOM{};

namespace {
// Text kind 5, the standard text.
constexpr int kStd = 4;
}  // namespace

// LUNMSG is filled here from EXECOM.LUNTRM, so this call must come before GRLTYP can write its
// notice. It also puts line type and colour back to 1, which means GRCOLR and GRLTYP have to
// follow it.
void GRVPRT(const float vp[4], bool wantxl, bool wantyl) {
  GRFCOM.GRLIN = 1;
  GRFCOM.GRCOL = 1;
  GRFCOM.LUNMSG = EXECOM.LUNTRM;
  for (int i = 0; i < 4; ++i) GRFCOM.GRVIEW[i] = vp[i];
  GRFCOM.WANTXL = wantxl;
  GRFCOM.WANTYL = wantyl;
  HIVPRT(GRFCOM.GRVIEW);
  if (EXECOM.DBGLEV > 2) {
    logLine(fortran::line("(' VP',4F8.3)", {vp[0], vp[1], vp[2], vp[3]}));
    const float* g = GRFCOM.GRVIEW;
    logLine(fortran::line("(' FITTED',4F8.3)", {g[0], g[1], g[2], g[3]}));
    // Two logicals in eight positions each.
    logLine(std::string(" WANTXL Y") + std::string(7, ' ') + (wantxl ? 'T' : 'F') + std::string(7, ' ') +
            (wantyl ? 'T' : 'F'));
  }
}

void GRWIND(float xmin, float xmax, float ymin, float ymax) {
  // With the window equal to the viewport, rescale makes HISCAL and EXP both 1. The character
  // height and expansion set next are then the device's own values, not stretched by the user
  // window.
  HIVPRT(GRFCOM.GRVIEW);
  HIWIND(GRFCOM.GRVIEW);
  GSTXFP(CURDEV.TXFONT[kStd], CURDEV.TXPREC[kStd]);
  GSTXCI(WSLUT.COLIDX[KCOLOR[7] + 3] - 1);
  GSCHXP(CURDEV.TXWID[kStd] * HICOM.EXP / CURDEV.TXHGT[kStd]);
  GSCHH(CURDEV.TXHGT[kStd] * HICOM.HISCAL);
  float* w = GRFCOM.GRWIN;
  w[0] = xmin, w[1] = xmax, w[2] = ymin, w[3] = ymax;
  GRFCOM.XRANGE = xmax - xmin;
  GRFCOM.YRANGE = ymax - ymin;
  const float* v = GRFCOM.GRVIEW;
  // A window 200 wide on a viewport from 0.1 to 0.9 gives XSCALE 250; a character 0.01 wide is
  // then 2.5 units and YTICK 0.625. The viewport must have width and height.
  GRFCOM.XSCALE = GRFCOM.XRANGE / (v[1] - v[0]);
  GRFCOM.YSCALE = GRFCOM.YRANGE / (v[3] - v[2]);
  GRFCOM.CW = CURDEV.TXWID[kStd] * GRFCOM.XSCALE;
  GRFCOM.CH = CURDEV.TXHGT[kStd] * GRFCOM.YSCALE;
  GRFCOM.YTICK = GRFCOM.CW * 0.25f;
  GRFCOM.XTICK = GRFCOM.CH * 0.25f;
  HIVPRT(GRFCOM.GRVIEW);
  HIWIND(GRFCOM.GRWIN);
  if (EXECOM.DBGLEV > 3) {
    logLine(fortran::line("(' WINDOW',4F10.2)", {w[0], w[1], w[2], w[3]}));
    logLine(fortran::line("(' SCALE & BOX ',4F10.3)",
                          {GRFCOM.XSCALE, GRFCOM.YSCALE, GRFCOM.XRANGE, GRFCOM.YRANGE}));
    logLine(fortran::line("(' CHAR SIZES',2F10.3)", {GRFCOM.CW, GRFCOM.CH}));
  }
}

void GRCOLR(int32_t k) {
  // COLIDX counts colours from 1 and GKS from 0, hence the second subtraction. A number outside 1
  // to 256 keeps the former colour.
  if (k >= 1 && k <= 256) GRFCOM.GRCOL = WSLUT.COLIDX[k - 1] - 1;
}

void GRLTYP(int32_t n) {
  if (n < 1 || n > 4) {
    seq::write(GRFCOM.LUNMSG, fortran::line("(' LINE TYPE MUST BE IN RANGE 1 TO 4:',I8)", {n}));
    n = 1;
  }
  GRFCOM.GRLIN = n;
}

void GRPLOT(float x, float y, int32_t ipen) {
  if (ipen == 4) {
    GSLN(GRFCOM.GRLIN);
    GSPLCI(GRFCOM.GRCOL);
    float px[2] = {GRFCOM.PENX, x}, py[2] = {GRFCOM.PENY, y};
    GPL(2, px, py);
  }
  // The pen moves whether or not a line was drawn, so successive calls with 4 join up.
  GRFCOM.PENX = x;
  GRFCOM.PENY = y;
}

void GRBAR(const float box[4], int32_t k) {
  HIFBOX(box, k);
  GRFCOM.PENX = box[1];
  GRFCOM.PENY = box[3];
}

void GRMARK(int32_t k) {
  GSMK(1);
  GSPMCI(k);
  float x = GRFCOM.PENX, y = GRFCOM.PENY;
  GPM(1, &x, &y);
}

void GRTEXT(const std::string& text, int32_t n) {
  if (n > 0) {
    GSTXP(0);
    GSTXAL(1, 4);
  } else {
    GSTXP(3);
    GSTXAL(1, 1);
    n = -n;
  }
  // Zero draws nothing, though the downward path and alignment are already set; -3 draws three
  // characters down.
  if (n == 0) return;
  TXTPUT(GRFCOM.PENX, GRFCOM.PENY, text.substr(0, static_cast<size_t>(n)));
}
