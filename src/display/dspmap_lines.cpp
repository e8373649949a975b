// The line, site and text layers of DSPMAP: quantised lines and sites, the
// segment, marker and names overlays, typed strings and the networks drawn
// on request.
#include <algorithm>
#include <cstring>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "display/contur.h"
#include "display/dspmap.h"
#include "files/dumps.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/textutil.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

using namespace dspmap;

int32_t unit() { return EXECOM.LUNGEO; }

// Gives the position in the display list counted from 1, or 0 when the name is not listed. Callers
// must test for 0 before they index ITMCLS with item - 1.
int32_t displayItem(const char* name) {
  return NAMIDX(name, MAPLST, std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1));
}

// Forces a line or marker number into 1 to 12, so a number that was never set (0) becomes 1 and
// not an index of -1.
int32_t number(int32_t n) { return std::clamp(n, 1, 12); }

// Elements pass when the file records no codes of their kind (index I of
// the header's ranges) or one of their codes lies in the overlay's range.
bool passes(int i, const int32_t* codes, int32_t n) {
  const GEOHDR& h = GEOCUR.HDR;
  // Both limits zero means that the file has no codes of this kind, and everything passes.
  // Otherwise an element without codes fails; with a range of 10 to 20, codes 5 and 15 pass
  // through the 15.
  if (h.FCMIN[i] == 0 && h.FCMAX[i] == 0) return true;
  const OVLCUR_t& o = MAPCOM.OVLCUR;
  for (int32_t k = 0; k < std::clamp(n, 0, geo::kMaxCodes); ++k)
    if (codes[k] >= o.FCFRST && codes[k] <= o.FCLAST) return true;
  return false;
}

// B holds x minimum, x maximum, y minimum, y maximum, the same order as MAPWIN. Boxes that merely
// touch count as meeting. It is a test of boxes, so a network may pass with no line inside the
// window.
bool meetsWindow(const float* b) {
  const float* w = CURDEV.MAPWIN;
  return !(b[0] > w[1] || b[1] < w[0] || b[2] > w[3] || b[3] < w[2]);
}

bool insideWindow(float x, float y) {
  const float* w = CURDEV.MAPWIN;
  return w[0] <= x && x <= w[1] && w[2] <= y && y <= w[3];
}

// Names are blank padded to fixed width, so the three blanks are part of the comparison and a
// longer name beginning with OUTSIDE does not match.
bool outside(const char* name) { return std::memcmp(name, "OUTSIDE   ", 10) == 0; }

// Draws the segments of the current network.
void drawNetwork() {
  int32_t nseg = std::clamp(GEOCUR.NSEGN, 0, geo::kMaxSegsInNet);
  int32_t segs[geo::kMaxSegsInNet];
  // The addresses are copied before the loop because each GEORSG call refills the current-record
  // area they came from.
  std::memcpy(segs, GEOCUR.NETSEG, sizeof(int32_t) * nseg);
  for (int32_t s = 0; s < nseg; ++s) {
    // GEORSG moves the address it is given on to the next record, which segmentOverlay relies on;
    // a separate variable keeps the list unchanged.
    int32_t wa = segs[s];
    GEORSG(unit(), wa);
    DMPSEG();
    GPL(GEOCUR.NPTS, XBUF, YBUF);
  }
}

void networkStyle(int32_t item, int32_t c) {
  int32_t type = 1;
  if (state(st::MTYPE) == 33) {
    // The pair becomes one table index: classes 2 and 3 give 37 + 2 + 12 = 51. With first classes
    // 1 to 4 no two pairs share an entry. The -2 test precedes the -1 test, so a pair of -1 and -2
    // takes the KCOLOR[3] colour.
    int32_t c1 = ITMCLS[0][item - 1], c2 = ITMCLS[1][item - 1];
    int32_t colour;
    // Lines take their colours through the colour-index table, the missing
    // and excluded classes too; a pair with no class is excluded.
    if (c1 > 0 && c2 > 0)
      colour = colourEntry(37 + c1 + 4 * c2);
    else if (c1 == -2 || c2 == -2)
      colour = colourEntry(KCOLOR[3]);
    else if (c1 == -1 || c2 == -1)
      colour = colourEntry(KCOLOR[2]);
    else
      colour = colourEntry(KCOLOR[3]);
    GSPLCI(colour - 1);
  } else if (state(st::MAPMOD) == 1) {
    // In this mode the class shows as the line type, while the colour is the same for the whole
    // layer and follows the line number: number 1 uses entry KCOLOR[9] itself.
    lineColour(KCOLOR[9] + MAPCOM.OVLCUR.LINNUM - 1);
    type = c;
  } else if (state(st::MAPMOD) == 5) {
    // Here the class selects the colour and the type stays 1: class 1 uses entry KCOLOR[9] + 4,
    // class 2 the next.
    lineColour(KCOLOR[9] + c + 3);
  } else {
    GSPLCI(LEGPIX(c, 0) - 1);
  }
  if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' TYPE COLOUR IC,MAPMOD',8I6)", {type, c, state(st::MAPMOD)}));
  GSLN(type);
}

void overlayLine() {
  GSLN(CURDEV.LINTYP[number(MAPCOM.OVLCUR.LINNUM) - 1]);
  lineColour(KCOLOR[9] + MAPCOM.OVLCUR.LINNUM - 1);
}

// Expects the header from openLayer. A site is drawn when it lies in the window, is in the display
// list and, if SITVAR names a variable, has a class of at least 1. The name is looked up only for
// sites inside the window.
bool siteSymbols() {
  SHWTTL(1, "DISPLAY QUANTISED SITES");
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NPNT < 1) return fail("NO SITES IN GEOG FILE");
  const float ht = CURDEV.TXHGT[4];
  const int32_t var = state(st::SITVAR);
  int32_t drawn = 0;
  int32_t wa = h.WAPNT;
  for (int32_t p = 0; p < h.NPNT; ++p) {
    GEORPT(unit(), wa);
    DMPPNT();
    int32_t item = 0, c = -1;
    bool want = insideWindow(GEOCUR.PX, GEOCUR.PY);
    if (want) {
      item = displayItem(GEOTXT.PNTNAM);
      want = item > 0;
    }
    if (want && var > 0) {
      c = ITMCLS[std::clamp(var, 1, 2) - 1][item - 1];
      want = c >= 1;
    }
    if (EXECOM.DBGLEV > 3)
      logLine(fortran::line("(' XPOINT YPOINT ITEM CLASS WANT',2F10.3,2I7,L5)",
                            {GEOCUR.PX, GEOCUR.PY, item, c, std::string_view(want ? "T" : "F")}));
    if (!want) continue;
    int32_t index;
    float size = ht * call.mapscl;
    // This differs from mapped when FILTYP is 5: mapped then reads the colour table, this lambda
    // the style table. The two are not interchangeable.
    auto entry = [](int32_t k) { return state(st::FILTYP) == 1 ? colourEntry(k) : styleEntry(k); };
    if (state(st::MTYPE) == 44) {
      int32_t c1 = ITMCLS[0][item - 1], c2 = ITMCLS[1][item - 1];
      if (c1 > 0 && c2 > 0)
        index = entry(37 + c1 + 4 * c2);
      else if (c1 == -2 || c2 == -2)
        index = mapped(KCOLOR[3]);
      else if (c1 == -1 || c2 == -1)
        index = mapped(KCOLOR[2]);
      else
        index = mapped(KCOLOR[3]);
    } else if (state(st::MAPMOD) == 1) {
      index = mapped(KCOLOR[8] + MAPCOM.OVLCUR.MRKNUM - 1);
      // The symbol grows with the class: class 3 is drawn three times the size of class 1, and all
      // classes share one colour or style.
      size = c * ht * call.mapscl;
    } else if (state(st::MAPMOD) == 5) {
      index = mapped(KCOLOR[8] + c + 3);
    } else {
      // Class 1 uses entry 42, class 2 entry 43, and so on.
      index = entry(41 + c);
    }
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' SYMBOL SIZE INDEX',F10.4,I5)", {size, index}));
    WSETITM(item);
    HISYMB(number(MAPCOM.OVLCUR.MRKNUM), size, GEOCUR.PX, GEOCUR.PY, index);
    ++drawn;
  }
  WSETITM(0);
  // An empty layer counts as a failure, and through sitesLayer and region it ends the whole map.
  if (drawn == 0) return fail("NO SITES IN WINDOW OR QUANTISATION LIST");
  return true;
}

// Points of the marker and names overlays.
template <class F>
void overlayPoints(F draw) {
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WAPNT;
  for (int32_t p = 0; p < h.NPNT; ++p) {
    // The read comes before the tests because it also moves WA to the next point; a skipped point
    // must still be read.
    GEORPT(unit(), wa);
    DMPPNT();
    if (!passes(2, GEOLST.FCPNT, GEOCUR.NFCP) || outside(GEOTXT.PNTNAM)) continue;
    if (!insideWindow(GEOCUR.PX, GEOCUR.PY)) continue;
    draw();
  }
}

}  // namespace

namespace dspmap {

bool linesLayer() {
  SHWTTL(1, "DISPLAY QUANTISED LINES");
  if (!openLayer()) return false;
  GSELNT(1);
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NNET < 1) return fail("NO LINES IN GEOG FILE");
  const int32_t var = state(st::LINVAR);
  int32_t drawn = 0;
  int32_t wa = h.WANET;
  for (int32_t k = 0; k < h.NNET; ++k) {
    GEORNT(unit(), wa);
    DMPNET();
    // Skipping is possible only after GEORNT, which has already moved WA on to the next network.
    if (!meetsWindow(GEOCUR.NWIND)) continue;
    int32_t item = displayItem(GEOTXT.NETNAM);
    if (item == 0) continue;
    int32_t c = -1;
    if (var > 0) {
      c = ITMCLS[std::clamp(var, 1, 2) - 1][item - 1];
      // With a variable in use, missing, excluded and unclassed items are left out here and never
      // reach networkStyle.
      if (c < 1) continue;
    }
    int32_t next = wa;
    networkStyle(item, c);
    WSETITM(item);
    drawNetwork();
    WSETITM(0);
    wa = next;
    ++drawn;
  }
  WACLOS(unit());
  if (drawn == 0) return fail("NO LINES IN WINDOW OR QUANTISATION LIST");
  return true;
}

// MAPMOD 3 draws contours only, 4 draws symbols and then contours over them, and other modes draw
// symbols only. Symbols use transformation 0 and contours transformation 1, hence the second
// selection.
bool sitesLayer() {
  if (!openLayer()) return false;
  GSELNT(0);
  int32_t mode = state(st::MAPMOD);
  if (mode != 3 && !siteSymbols()) return false;
  if (mode == 3 || mode == 4) {
    GSELNT(1);
    int32_t status = 0;
    CONTUR(call.full, status);
    if (status != 0) {
      WACLOS(unit());
      EXECOM.TSKOK = 0;
      return false;
    }
  }
  WACLOS(unit());
  return true;
}

void segmentOverlay() {
  SHWTTL(1, "GENERATE SEGMENTS OVERLAY");
  if (!openLayer()) return;
  GSELNT(1);
  overlayLine();
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WASEG;
  for (int32_t s = 0; s < h.NSEG; ++s) {
    // There is no window test, so every segment of the file is read and those with a passing code
    // go to GPL whole.
    GEORSG(unit(), wa);
    DMPSEG();
    if (passes(1, GEOLST.FCSEG, GEOCUR.NFCS)) GPL(GEOCUR.NPTS, XBUF, YBUF);
  }
  WACLOS(unit());
}

void markerOverlay() {
  SHWTTL(1, "DISPLAY MARKER OVERLAY");
  if (!openLayer()) return;
  GSELNT(0);
  int32_t m = number(MAPCOM.OVLCUR.MRKNUM);
  int32_t index = mapped(KCOLOR[8] + MAPCOM.OVLCUR.MRKNUM - 1);
  // A table size of 0.01 at 2000 world units per normalised unit gives 20 world units. The scale
  // must therefore be current, which region and lastEntry see to.
  float size = CURDEV.MRKSIZ[m - 1] * call.mapscl;
  if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' MARKER SIZE',F10.4)", {size}));
  overlayPoints([&] { HISYMB(m, size, GEOCUR.PX, GEOCUR.PY, index); });
  WACLOS(unit());
}

void namesOverlay() {
  SHWTTL(1, "DISPLAY NAMES OVERLAY");
  if (!openLayer()) return;
  GSELNT(0);
  int32_t t = std::clamp(MAPCOM.OVLCUR.TXTNUM, 1, 12);
  overlayPoints([&] {
    // The stored name has no terminator, so the length is given. LENTRM finds where the trailing
    // blanks start, and a name that is all blank draws nothing.
    std::string name(GEOTXT.PNTNAM, 40);
    int32_t n = LENTRM(name.data(), 40);
    if (n > 0) HITXC(GEOCUR.PX, GEOCUR.PY, name, n, t);
  });
  WACLOS(unit());
  GSELNT(0);
}

void textString(const float box[4]) {
  SHWTTL(1, "DISPLAY A TEXT STRING");
  std::string text(MAPCOM.STRTXT, 80);
  int32_t n = LENTRM(text.data(), 80);
  // World and normalised units coincide over the map area.
  HIWIND(CURDEV.DSPRCT);
  HIVPRT(CURDEV.DSPRCT);
  // Only the first and third elements of the box are used, as the x and y of the text. The window
  // set above stays in force afterwards, even for a blank string.
  if (n > 0) HITXT(box[0], box[2], text, n, std::clamp(MAPCOM.OVLCUR.TXTNUM, 1, 12));
}

namespace {
// The options on request do not pass through region, so they have to set window, viewport and line
// attributes themselves.
void networkSetUp() {
  HIWIND(CURDEV.MAPWIN);
  HIVPRT(CURDEV.VIEWM);
  GSELNT(1);
  overlayLine();
}
}  // namespace

bool namedNetwork() {
  SHWTTL(1, "DISPLAY NAMED LINE");
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NNET < 1) return fail("NO LINES");
  std::string reply(10, ' ');
  ASKTXT("LINE NETWORK NAME: ", reply);
  // The comparison below reads exactly ten characters, so a short or overlong reply is brought
  // back to that length: "A1" is compared as A1 and eight blanks.
  reply.resize(10, ' ');
  networkSetUp();
  int32_t wa = h.WANET;
  for (int32_t k = 0; k < h.NNET; ++k) {
    GEORNT(unit(), wa);
    DMPNET();
    // The first network of that name is drawn and the search stops; later ones of the same name
    // are not looked at.
    if (std::memcmp(GEOTXT.NETNAM, reply.data(), 10) == 0) {
      drawNetwork();
      return true;
    }
  }
  return fail("LINE NOT IN GEOGRAPHIC FILE");
}

bool relevantNetworks() {
  SHWTTL(1, "DISPLAY RELEVANT LINES");
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NNET < 1) return fail("NO LINES");
  networkSetUp();
  int32_t wa = h.WANET;
  for (int32_t k = 0; k < h.NNET; ++k) {
    GEORNT(unit(), wa);
    DMPNET();
    // Unlike linesLayer, this succeeds even when no network meets the window, and it does not
    // consult the display list.
    if (meetsWindow(GEOCUR.NWIND)) drawNetwork();
  }
  return true;
}

}  // namespace dspmap
