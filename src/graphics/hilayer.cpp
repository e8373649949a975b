/*
 * Keeps transformation 1 and its scales in HICOM, and draws boxes, polygons, symbols and text with
 * them. HIWIND and HIVPRT pass their box to GKS, store it and recompute HISCAL and EXP, which the
 * text routines read to size characters, so both must be set before text is drawn. Fills first ask
 * solidAttributes whether the device's fill type can do the work; if not, the same outline goes to
 * HIHATCH. Text calls set a style, path and alignment before TXTPUT. HIXHAR goes the other way and
 * reads a point from the locator.
 */
#include "graphics/hilayer.h"

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/textutil.h"
#include "shell/gks.h"
#include "shell/wrappers.h"

namespace {

// HISCAL is window units per viewport unit in y; EXP is the x scale divided by the y scale. A
// window of 200 by 100 on a viewport of 1 by 1 gives HISCAL 100 and EXP 2.
void rescale() {
  const float* w = HICOM.HIWNDW;
  const float* v = HICOM.HIVIEW;
  HICOM.HISCAL = (w[3] - w[2]) / (v[3] - v[2]);
  HICOM.EXP = (w[1] - w[0]) / (w[3] - w[2]) * (v[3] - v[2]) / (v[1] - v[0]);
}

void traceScale(const char* what) {
  if (EXECOM.DBGLEV > 2) logLine(std::string(what) + fortran::line("(2G12.5)", {HICOM.HISCAL, HICOM.EXP}));
}

// Boxes are ordered xmin, xmax, ymin, ymax. The fifth point repeats the first because neither GPL
// nor the hatcher joins the last point to the first.
void outline(const float box[4], float* x, float* y) {
  x[0] = box[0], y[0] = box[2];
  x[1] = box[0], y[1] = box[3];
  x[2] = box[1], y[2] = box[3];
  x[3] = box[1], y[3] = box[2];
  x[4] = box[0], y[4] = box[2];
}

// Interior style and colour by the device's fill type; false for the
// software fills.
bool solidAttributes(int32_t icol) {
  // ICOL counts from 1 and GKS indices from 0. Styles 1, 2 and 3 are solid, pattern and hatch:
  // solid needs only a colour, pattern only a style index, hatch both.
  switch (state(st::FILTYP)) {
    case 1:
      GSFAIS(1);
      GSFACI(icol - 1);
      return true;
    case 2:
      GSFAIS(2);
      GSFASI(icol - 1);
      return true;
    case 3:
      GSFAIS(3);
      GSFASI(icol - 1);
      GSFACI(icol - 1);
      return true;
    default:
      return false;
  }
}


// Font, colour and size of text style I.
void textStyle(int32_t i) {
  GSTXFP(CURDEV.TXFONT[i - 1], CURDEV.TXPREC[i - 1]);
  GSTXCI(WSLUT.COLIDX[KCOLOR[7] + i - 2] - 1);
  // GKS takes character width as a factor on the height, so the width is divided by the height and
  // corrected by EXP. The result holds only for the present window and viewport; a change of
  // either needs the style set again.
  GSCHXP(CURDEV.TXWID[i - 1] * HICOM.EXP / CURDEV.TXHGT[i - 1]);
  GSCHH(CURDEV.TXHGT[i - 1] * HICOM.HISCAL);
}

}  // namespace

void graphics::tracePoints(const char* head, int32_t icol, const float* x, const float* y, int32_t n) {
  logLine(std::string(head) + fortran::formatI(icol, 6));
  if (n <= 0) return;
  std::vector<fortran::Item> xy;
  xy.reserve(2 * static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    xy.emplace_back(x[i]);
    xy.emplace_back(y[i]);
  }
  for (const std::string& line : fortran::write("(10F8.2)", xy)) logLine(line);
}

void HIWIND(const float box[4]) {
  if (EXECOM.DBGLEV > 2)
    logLine(fortran::line("(' ------- HIWIND',4G12.5)", {box[0], box[1], box[2], box[3]}));
  GSWN(1, box[0], box[1], box[2], box[3]);
  for (int k = 0; k < 4; ++k) HICOM.HIWNDW[k] = box[k];
  rescale();
  traceScale(" HISCAL EXP =");
}

void HIVPRT(const float box[4]) {
  if (EXECOM.DBGLEV > 2)
    logLine(fortran::line("(' --------- HIVPRT',4G12.5)", {box[0], box[1], box[2], box[3]}));
  GSVP(1, box[0], box[1], box[2], box[3]);
  for (int k = 0; k < 4; ++k) HICOM.HIVIEW[k] = box[k];
  rescale();
  traceScale(" VP HISCAL EXP =");
}

void HICLR(const float box[4]) {
  const float* d = CURDEV.DSPRCT;
  // Window and viewport are the same rectangle, so units map one to one, just as with the box
  // recorded in HICOM below. Using the whole surface keeps clipping from cutting off the fill
  // where it runs past the box.
  GSWN(1, d[0], d[1], d[2], d[3]);
  GSVP(1, d[0], d[1], d[2], d[3]);
  // Every device this program draws on keeps its picture, so every one is
  // filled: a legend drawn again does not lie over the old one.
  for (int k = 0; k < 4; ++k) HICOM.HIWNDW[k] = HICOM.HIVIEW[k] = box[k];
  HICOM.HISCAL = 1.0f;
  HICOM.EXP = 1.0f;
  GSFAIS(1);
  GSFACI(0);
  // A viewport's picture reaches its right and bottom edge pixels, which a
  // fill of the same box leaves out: the fill runs to the middle of the
  // pixel beyond them.
  const int32_t r = WCTODCX(box[1]), b = WCTODCY(box[2]);
  // Only the right and lower edges are moved out. If the right edge falls in column r, the fill
  // ends halfway between the positions DCTOWCX gives for r + 1 and r + 2.
  const float cleared[4] = {box[0], 0.5f * (DCTOWCX(r + 1) + DCTOWCX(r + 2)), 0.5f * (DCTOWCY(b + 1) + DCTOWCY(b + 2)),
                            box[3]};
  float x[5], y[5];
  outline(cleared, x, y);
  GFA(5, x, y, 0);
}

void HIBOX(const float box[4], int32_t icol) {
  GSPLCI(icol - 1);
  float x[5], y[5];
  outline(box, x, y);
  GPL(5, x, y);
}

void HIFBOX(const float box[4], int32_t icol) {
  if (solidAttributes(icol)) {
    WFILLRECT(box[0], box[1], box[2], box[3]);
    return;
  }
  float x[5], y[5];
  outline(box, x, y);
  // The software fill needs the closed five-point ring, while the device fills above get by with
  // the corners.
  HIHATCH(x, y, 5, icol);
}

void HIRECT(float x, float y, int32_t icol, float w, float h) {
  float px[5] = {x, x, x + w, x + w, x};
  float py[5] = {y, y + h, y + h, y, y};
  HIPOLY(px, py, 5, icol);
}

// For the software fills the last point must repeat the first, since buildEdges joins list
// neighbours only; GFA closes the area itself.
void HIPOLY(const float* x, const float* y, int32_t n, int32_t icol) {
  if (EXECOM.DBGLEV > 3) graphics::tracePoints(" ------ HIPOLY ", icol, x, y, n);
  if (!solidAttributes(icol)) {
    HIHATCH(x, y, n, icol);
    return;
  }
  GFA(n, x, y, 0);
}

void HISYMB(int32_t k, float size, float x, float y, int32_t icol) {
  int32_t n = CURDEV.SYMN[k - 1];
  if (n < 0) n = 0;
  // The limit is the size of px and py, and a negative count draws as an empty symbol.
  if (n > 100) n = 100;
  float px[100], py[100];
  for (int32_t i = 0; i < n; ++i) {
    px[i] = CURDEV.SYMX[k - 1][i] * size + x;
    py[i] = CURDEV.SYMY[k - 1][i] * size + y;
  }
  HIPOLY(px, py, n, icol);
}

void HITXC(float x, float y, const std::string& text, int32_t nchar, int32_t idtxt) {
  textStyle(idtxt);
  GSTXP(0);
  GSTXAL(1, 4);
  const float* w = HICOM.HIWNDW;
  const float* v = HICOM.HIVIEW;
  // Half the text's width in window units: 10 characters of 0.01 at 100 units per viewport unit
  // are 10 wide, so the start moves left by 5. NCHAR sets the offset even where the text is
  // shorter.
  float offx = CURDEV.TXWID[idtxt - 1] * nchar * ((w[1] - w[0]) / (v[1] - v[0])) * 0.5f;
  float offy = CURDEV.TXHGT[idtxt - 1] * ((w[3] - w[2]) / (v[3] - v[2])) * 0.5f;
  if (EXECOM.DBGLEV > 3) {
    logLine(fortran::line("(' HITXC - IDTXT KCTEXT',2I6)", {idtxt, KCOLOR[7]}));
    logLine(fortran::line("(' NUM CHARS',I6,1X)", {nchar}) + text.substr(0, nchar > 0 ? nchar : 0));
    logLine(fortran::line("(' HITXC - SCALE,OFFX,OFFY',3G12.5)", {HICOM.HISCAL, offx, offy}));
  }
  TXTPUT(x - offx, y - offy, text.substr(0, nchar > 0 ? static_cast<size_t>(nchar) : 0));
}

void HITXT(float x, float y, const std::string& text, [[maybe_unused]] int32_t nchar, int32_t idtxt) {
  textStyle(idtxt);
  GSTXP(0);
  GSTXAL(1, 4);
  if (EXECOM.DBGLEV > 3)
    logLine(fortran::line("(' HITXT - IDTXT KCTEXT ICOL TEXT',3I6,1X)",
                          {idtxt, KCOLOR[7], WSLUT.COLIDX[KCOLOR[7] + idtxt - 2]}) +
            text);
  TXTPUT(x, y, text);
}

void HITXCS(float x, float y, const std::string& text, int32_t nchar) { HITXC(x, y, text, nchar, 5); }
void HITXTS(float x, float y, const std::string& text, int32_t nchar) { HITXT(x, y, text, nchar, 5); }
void HITXTD(float x, float y, const std::string& text, int32_t nchar) { HITXT(x, y, text, nchar, 6); }

void HITXV(float x, float y, const std::string& text, int32_t) {
  // Path 3 runs downwards and the alignment puts the top left of the text at the point; the whole
  // string is drawn.
  textStyle(5);
  GSTXP(3);
  GSTXAL(1, 1);
  TXTPUT(x, y, text);
}

bool HIXHAR(float& x, float& y) {
  int32_t locator = state(st::LOCDEV);
  if (locator == 0) {
    SHWMSG("NO WORKSTATION LOCATOR DEVICE");
    EXECOM.TSKOK = 0;
    return false;
  }
  const float* e = CURDEV.WSVIEW;
  GINLC(CURDEV.WKID, locator, 1, 0.0f, 0.0f, 1, e[0], e[1], e[2], e[3], 1, " ");
  // Mode 0 is request mode, which GRQLC needs, and the last 1 turns the echo on. The bell rings
  // before the request because GRQLC waits for the user.
  GSLCM(CURDEV.WKID, locator, 0, 1);
  RNGBEL();
  int32_t stat = 0, tnr = 0;
  GRQLC(CURDEV.WKID, locator, stat, tnr, x, y);
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' HIXHAR',2F10.3)", {x, y}));
  return true;
}
