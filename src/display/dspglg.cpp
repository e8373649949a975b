// DSPGLG: "DISPLAY GIS LEGEND". One entry per polygon underlay, line, marker
// and names overlay of the layout, a sample and its legend text, in columns
// of a viewport grown to fit them. With no column or no overlay it draws
// nothing and succeeds.
#include <algorithm>
#include <cmath>
#include <string>

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/reglst.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

using fortran::formatF;
using fortran::formatI;

// ENTRY counts from 1. Fill types 1 and 5 take a colour index, the others a style index. An entry
// outside 1 to 256 gives 0 instead of reading past the tables.
int32_t mapped(int32_t entry) {
  const bool colours = state(st::FILTYP) == 1 || state(st::FILTYP) == 5;
  if (entry < 1 || entry > 256) return 0;
  return colours ? WSLUT.COLIDX[entry - 1] : WSLUT.STYIDX[entry - 1];
}

std::string vp(const float* b) {
  std::string s;
  for (int k = 0; k < 4; ++k) s += formatF(b[k], 8, 3);
  return s;
}

}  // namespace

void DSPGLG(int32_t&) {
  TSKBAN("DSPGLG");
  SHWTTL(0, "DISPLAY GIS LEGEND");
  DMPMAP();
  EXECOM.TSKOK = 1;
  const float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  // One cell of the layout. The sample starts half a character in and the text two characters
  // later, so a legend of 10 characters ends at 12.5 of the 13 widths.
  const float cw = 13.0f * w, ch = 1.5f * h;
  float* gl = MAPCOM.VIEWGL;
  if (EXECOM.DBGLEV > 2) {
    logLine(" VP=" + vp(gl));
    logLine(" VPMAP=" + vp(CURDEV.DSPRCT));
  }
  auto count = [](int word) { return std::clamp(state(word), 0, 100); };
  const int32_t npl = count(st::NPLOVL), nln = count(st::NLNOVL), nmk = count(st::NMKOVL), ntx = count(st::NTXOVL);
  const int32_t total = npl + nln + nmk + ntx;
  // Rounds to the nearest whole column: a viewport 25 characters wide gives 1.92, hence 2 columns.
  // A zero character width gives 0 and avoids the division.
  const int32_t ncol = cw > 0.0f ? static_cast<int32_t>(std::floor((gl[1] - gl[0]) / cw + 0.5f)) : 0;
  HICLR(gl);
  // No column or no entry: nothing to lay out, and no empty window to set.
  if (ncol < 1 || total < 1) {
    GUWK(CURDEV.WKID, 1);
    return;
  }
  // Rounds up, so 7 entries in 3 columns take 3 rows.
  const int32_t nrow = (total + ncol - 1) / ncol;
  // GL points at VIEWGL itself, so the new top edge stays in the map state after the call. The
  // area is then cleared again at its new height.
  gl[3] = gl[2] + nrow * ch;
  HICLR(gl);
  // The window has the size of the viewport, so character sizes and cell sizes share one scale,
  // with the origin at the lower left.
  const float win[4] = {0.0f, gl[1] - gl[0], 0.0f, gl[3] - gl[2]};
  HIVPRT(gl);
  HIWIND(win);
  int32_t c = 0, r = 1;
  float x = 0, y = 0;
  // Must run once before each entry, as it sets the X and Y that the sample and legend use. Rows
  // fill from left to right and stack upwards: with 3 columns the fourth entry goes to column 1,
  // row 2, at Y = 1.5 H.
  auto next = [&] {
    if (++c > ncol) {
      c = 1;
      ++r;
    }
    x = (c - 1) * cw + 0.5f * w;
    y = (r - 1) * ch;
    if (EXECOM.DBGLEV > 1) logLine(" LEG POSN" + formatI(c, 3) + formatI(r, 3) + formatF(x, 10, 3) + formatF(y, 10, 3));
  };
  auto legend = [&](const char* text) {
    // Takes exactly 10 characters, so the text needs no terminator. LEGBUF receives even a blank
    // legend, which is not drawn.
    attributes::setField(MAPCOM.LEGBUF, 80, std::string(text, 10));
    const std::string t = textutil::trimmed(std::string(text, 10));
    if (!t.empty()) HITXTS(x + 2 * w, y, t, static_cast<int32_t>(t.size()));
  };
  for (int32_t i = 0; i < npl; ++i) {
    next();
    const int32_t col = mapped(KCOLOR[5] + std::clamp(REGLST.POPOL[i], 1, 8) - 1);
    const float b[4] = {x, x + w, y, y + h};
    HIFBOX(b, col);
    if (EXECOM.DBGLEV > 3) logLine(" DISPLAY BOX - ORIGIN&INDEX" + formatF(x, 10, 4) + formatF(y, 10, 4) + formatI(col, 6));
    legend(REGLST.POLEG[i]);
  }
  for (int32_t i = 0; i < nln; ++i) {
    next();
    const int32_t l = std::clamp(REGLST.LOLIN[i], 1, 12);
    GSLN(CURDEV.LINTYP[l - 1]);
    const int32_t e = KCOLOR[9] + l - 1;
    // Lines need a colour whatever the fill type, so this reads COLIDX directly and not through
    // mapped. An entry out of range ends as index 0.
    GSPLCI((e >= 1 && e <= 256 ? WSLUT.COLIDX[e - 1] : 1) - 1);
    const float px[2] = {x, x + w}, py[2] = {y, y + h};
    GPL(2, px, py);
    legend(REGLST.LOLEG[i]);
  }
  for (int32_t i = 0; i < nmk; ++i) {
    next();
    const int32_t m = std::clamp(REGLST.MOMRK[i], 1, 12);
    // Centred on the same spot as a polygon's box, so the samples line up.
    HISYMB(m, CURDEV.MRKSIZ[m - 1], x + 0.5f * w, y + 0.5f * h, mapped(KCOLOR[8] + m - 1));
    legend(REGLST.MOLEG[i]);
  }
  for (int32_t i = 0; i < ntx; ++i) {
    next();
    HITXT(x, y, "A", 1, std::clamp(REGLST.TOTXT[i], 1, 12));
    legend(REGLST.TOLEG[i]);
  }
  GUWK(CURDEV.WKID, 1);
}
