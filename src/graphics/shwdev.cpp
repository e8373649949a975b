// SHWDEV: "DISPLAY DEVICE CHARACTERISTICS". A chart over the whole display
// of how the current device shows every kind of map element: texts, line
// kinds, markers, the single-variate and bivariate zone classes, missing and
// excluded zones and polygon underlays. Also DMPGKS, the device dump.
#include <string>
#include <vector>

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

namespace {

bool colourTables() { return state(st::FILTYP) == 1 || state(st::FILTYP) == 5; }

// Entry K of KCOLOR's kinds, by the fill index rule.
int32_t element(int32_t k) { return colourTables() ? WSLUT.COLIDX[k - 1] : WSLUT.STYIDX[k - 1]; }

void box(float x0, float y0, float w, float h, int32_t index) {
  float x[5] = {x0, x0, x0 + w, x0 + w, x0}, y[5] = {y0, y0 + h, y0 + h, y0, y0};
  HIPOLY(x, y, 5, index);
}

void rect(const char* label, const float* r) {
  logLine(fortran::line("(4F10.4)", {r[0], r[1], r[2], r[3]}) + label);
}

}  // namespace

void DMPGKS() {
  if (EXECOM.DBGLEV < 3) return;
  const CurdevBlock& c = CURDEV;
  logLine(" XXXX CURRENT DEVICE XXXXX");
  rect(" WINDOW", c.MAPWIN);
  rect(" VIEWPORT", c.DSPRCT);
  rect(" MAP VIEWPORT", c.VIEWM);
  rect(" WS WINDOW", c.WSWIN);
  rect(" WS VIEWPORT", c.WSVIEW);
  logLine(" BIT PLANE MASKS" + fortran::line("(4I5)", {c.PLMASK[0], c.PLMASK[1], c.PLMASK[2], c.PLMASK[3]}));
  logLine(" WORKSTATION IDENT & TYPE & LUT LENGTH" +
          fortran::line("(5I5)", {c.WKID, c.DEVWSS, c.LUTLEN, c.NPIXEL, c.NLINES}));
  for (const auto& [label, table] : {std::pair{" COLOUR INDEX", WSLUT.COLIDX}, std::pair{" STYLE INDEX", WSLUT.STYIDX}}) {
    logLine(label);
    std::vector<fortran::Item> v(table, table + 256);
    for (const std::string& s : fortran::write("(10I4)", v)) logLine(s);
  }
  logLine(" TEXT FONT PREC. HT WID. ");
  for (int i = 0; i < 12; ++i)
    logLine(fortran::line("(3I5,2F10.4)", {i + 1, c.TXFONT[i], c.TXPREC[i], c.TXHGT[i], c.TXWID[i]}));
  logLine(" MARKERS STYLE SIZE FILE");
  for (int i = 0; i < 12; ++i)
    logLine(fortran::line("(I5,F10.4,1X,A50)", {i + 1, c.MRKSIZ[i], std::string_view(c.MRKFIL[i], 50)}));
  logLine(" LINES TYPE");
  for (int i = 0; i < 12; ++i) logLine(fortran::line("(3I5)", {i + 1, c.LINTYP[i], c.SYMN[i]}));
}

void SHWDEV(int32_t&) {
  TSKBAN("SHWDEV");
  DMPGKS();
  SHWTTL(0, "DISPLAY DEVICE CHARACTERISTICS");
  const float* d = CURDEV.DSPRCT;
  HIWIND(d);
  HIVPRT(d);
  const float xmax = d[1], ymax = d[3];
  const float* th = CURDEV.TXHGT;
  const float tw = CURDEV.TXWID[4];

  // Text styles from the top.
  float y = ymax - th[0];
  for (int i = 1; i <= 4; ++i) {
    y -= th[i - 1];
    HITXT(0, y, fortran::line("('USER TEXT NO',I2)", {i}), 14, i);
  }
  y -= th[4];
  HITXT(0, y, "STANDARD TEXT", 13, 5);
  y -= th[5];
  HITXTD(0, y, "DESCRIPTION TEXT", 16);
  y -= th[5];

  // Line kinds, each with a sample line.
  for (int n = 1; n <= 11; ++n) {
    MAPCOM.OVLCUR.LINNUM = n;
    y -= th[4];
    std::string label = n <= 4   ? fortran::line("('USER LINE NO',I4)", {n})
                        : n <= 8 ? fortran::line("('QUANT. LINE NO',I2)", {n - 4})
                        : n == 9 ? "ZONE BOUNDARIES"
                        : n == 10 ? "DIAGRAM AXES"
                                  : "DIAG. STATS";
    HITXTS(0, y, label, static_cast<int32_t>(label.size()));
    GSLN(n <= 4 ? CURDEV.LINTYP[n - 1] : 1);
    GSPLCI(WSLUT.COLIDX[KCOLOR[9] + n - 2] - 1);
    float lx[2] = {18 * tw, 0.45f * xmax}, ly[2] = {y + 0.5f * th[4], y + 0.5f * th[4]};
    GPL(2, lx, ly);
  }
  y -= th[4];

  // Markers: user symbols, then the site quantisation symbols.
  for (int rowk = 0; rowk < 2; ++rowk) {
    y -= 2 * CURDEV.MRKSIZ[0];
    const char* label = rowk == 0 ? "USER MARKERS" : "SITE QUANTISATION";
    HITXTS(0, y, label, static_cast<int32_t>(std::string(label).size()));
    float x = 20 * tw;
    for (int j = 1; j <= 4; ++j) {
      const int k = 4 * rowk + j;
      HISYMB(k, CURDEV.MRKSIZ[k - 1], x, y, element(KCOLOR[8] + k - 1));
      x += 2 * CURDEV.MRKSIZ[k];  // the next symbol's size
    }
  }

  // Zone classes: 121 single-variate, lower right; 49 bivariate, upper right.
  const float x0 = xmax / 2;
  HITXTS(x0, 0, "SINGLE VARIATE ZONES BL TO TR", 29);
  for (int k = 1; k <= 121; ++k) {
    const int row = (k - 1) / 11, col = (k - 1) % 11;
    const int32_t index = colourTables() ? WSLUT.SCLCOL[k - 1] : WSLUT.SCLSTY[k - 1];
    box(x0 + col * (xmax / 24), th[4] + row * (ymax / 24), xmax / 24, ymax / 24, index);
  }
  HITXTS(x0, ymax / 2, "BIV. ZONES PRIMARY VERTICAL", 27);
  for (int k = 1; k <= 49; ++k) {
    const int row = (k - 1) / 7, col = (k - 1) % 7;
    const int32_t index = colourTables() ? WSLUT.BCLCOL[k - 1] : WSLUT.BCLSTY[k - 1];
    box(x0 + col * (xmax / 16), ymax / 2 + th[4] + row * (ymax / 16), xmax / 16, ymax / 16, index);
  }

  // The frame in line kind 11, which stays in force.
  float fx[5] = {d[0], d[0], d[1], d[1], d[0]}, fy[5] = {d[2], d[3], d[3], d[2], d[2]};
  GPL(5, fx, fy);
  MAPCOM.OVLCUR.LINNUM = 1;

  // Missing data and excluded zones, lower left.
  y = 3 * th[4];
  for (const auto& [label, k] : {std::pair{"MISSING DATA", KCOLOR[2]}, std::pair{"EXCLUDED ZONE", KCOLOR[3]}}) {
    HITXTS(0, y, label, static_cast<int32_t>(std::string(label).size()));
    box(15 * tw, y, xmax / 16, ymax / 16, element(k));
    y += ymax / 16;
  }

  // Polygon underlays.
  y += th[4];
  HITXTS(0, y, "POLYGON UNDERLAY BL TO TR", 25);
  y += th[4];
  for (int u = 1; u <= 8; ++u) {
    const int row = (u - 1) / 4, col = (u - 1) % 4;
    box(col * (xmax / 12), y + row * (ymax / 24), xmax / 12, ymax / 24, element(KCOLOR[5] + u - 1));
  }

  DSPBAN();
  GUWK(CURDEV.WKID, 1);
}
