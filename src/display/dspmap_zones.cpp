// The polygon layers of DSPMAP: quantised zones and polygon underlays, from
// fast polygons (fill types 1 to 3) or hatched from the zone topology or the
// fast polygons with their "INTERNAL" parts (fill types 4 and 5).
#include <algorithm>
#include <cstring>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "display/dspmap.h"
#include "files/dumps.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

using namespace dspmap;

// Limits the points gathered for one hatched area, all its rings together.
constexpr int32_t kMaxPoints = geo::kMaxPointsInFast;

int32_t unit() { return EXECOM.LUNGEO; }

// Pads WORD with blanks to the ten characters of a stored name, so WORD must not be longer than
// ten. "INTERNAL" is compared with two blanks after it.
bool named(const char* name, const char* word) {
  char key[10];
  std::memset(key, ' ', 10);
  std::memcpy(key, word, std::strlen(word));
  return std::memcmp(name, key, 10) == 0;
}

// Hatching changes the line type and colour that GPL uses, so this is called again before outlines
// that may follow a hatched area.
void outlineAttributes() {
  GSLN(1);
  lineColour(KCOLOR[9] + 8);
}

// Underlay polygons pass when the file records no fast-polygon codes or one
// of their codes lies in the overlay's range.
bool passes() {
  const GEOHDR& h = GEOCUR.HDR;
  // Range 3 of the header belongs to the fast polygons. When the file does have codes, a polygon
  // with none of its own fails.
  if (h.FCMIN[3] == 0 && h.FCMAX[3] == 0) return true;
  const OVLCUR_t& o = MAPCOM.OVLCUR;
  for (int32_t i = 0; i < std::clamp(GEOCUR.NFCF, 0, geo::kMaxCodes); ++i)
    if (GEOLST.FCFST[i] >= o.FCFRST && GEOLST.FCFST[i] <= o.FCLAST) return true;
  return false;
}

// Wider than territories: an SAMODE of 2 is site analysis, but its display flags are not read as
// positions.
bool siteAnalysis() { return state(st::MTPROG) == 4 || state(st::SAMODE) > 0; }

// Site analysis colours a zone by the class of the item whose position its
// display flag holds; only the territories fill the flags with positions.
bool territories() { return state(st::MTPROG) == 4 || state(st::SAMODE) == 1; }

// Reads the colour table for FILTYP 1 only, whereas mapped does so for 5 as well.
int32_t classEntry(int32_t k) { return state(st::FILTYP) == 1 ? colourEntry(k) : styleEntry(k); }

// Colour index of a zone polygon of display item ITEM (0 when not listed).
int32_t zoneColour(const char* name, int32_t item) {
  // These two names are settled before the class lookup, so they take the KCOLOR[0] entry whether
  // or not they are in the display list.
  if (named(name, "OUTSIDE") || named(name, "INTERNAL")) return mapped(KCOLOR[0]);
  // An unlisted zone gets class 0, which is neither a class nor one of the codes -1 and -2, and so
  // ends in the KCOLOR[3] branches.
  int32_t c1 = item > 0 ? ITMCLS[0][item - 1] : 0;
  int32_t c2 = item > 0 ? ITMCLS[1][item - 1] : 0;
  int32_t index = 0;
  if (state(st::NOVAR) == 2) {
    if (c1 > 0 && c2 > 0)
      index = classEntry(37 + c1 + 4 * c2);
    else if (c1 == -2 || c2 == -2)
      index = mapped(KCOLOR[3]);
    else if (c1 == -1 || c2 == -1)
      index = mapped(KCOLOR[2]);
    else
      index = mapped(KCOLOR[3]);  // a pair with no class is excluded
  } else if (state(st::NOVAR) == 1 && territories()) {
    // The lookup takes two steps. If item 7 has the flag 3, the zone is coloured by the class of
    // item 3. A flag outside the list's range marks a zone with no such item and takes the
    // KCOLOR[2] entry.
    int32_t v = item > 0 ? DSPFLG[item - 1] : 0;
    int32_t cls;
    if (item == 0) {
      cls = -2;
      index = mapped(KCOLOR[3]);
    } else if (v > 0 && v <= itm::kSlots - 1) {
      cls = ITMCLS[0][v - 1];
      index = LEGPIX(cls, 0);
    } else {
      cls = -1;
      index = mapped(KCOLOR[2]);
    }
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' ITEM IC1 ITERR',5I7)", {item, cls, v}));
  } else {
    // Single variate, and maps of no variate, whose items have no class.
    if (c1 > 0)
      index = classEntry(41 + c1);
    else if (c1 == -1)
      index = mapped(KCOLOR[2]);
    else
      index = mapped(KCOLOR[3]);
  }
  // LEGPIX or a table may give 0. Site analysis then falls back to the KCOLOR[3] entry; other maps
  // hand the 0 on to HIPOLY.
  if (index == 0 && siteAnalysis()) index = mapped(KCOLOR[3]);
  return index;
}

int32_t displayItem(const char* name) {
  return NAMIDX(name, MAPLST, std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1));
}

// The fast polygons to draw: all in file order, or the word addresses of
// those whose windows meet the current window, in SCRC.
bool selectFast(int32_t& n, bool& all) {
  const GEOHDR& h = GEOCUR.HDR;
  const float* w = CURDEV.MAPWIN;
  // Exact equality is enough, since a miss only leads to the slower selection below. When the
  // window is the file's full extent, no polygon needs testing.
  all = w[0] == h.WXMIN && w[1] == h.WXMAX && w[2] == h.WYMIN && w[3] == h.WYMAX;
  if (all) {
    n = h.NFAST;
    return true;
  }
  n = 0;
  // The polygon windows are separate records, so the choice is made without reading any outline.
  // Each one carries in FSTWA the address of its polygon.
  int32_t wa = h.WAPWND;
  for (int32_t i = 0; i < h.NFAST; ++i) {
    GEORPW(unit(), wa);
    DMPPWN();
    const float* p = GEOCUR.PWWIND;
    if (p[0] > w[1] || p[1] < w[0] || p[2] > w[3] || p[3] < w[2]) continue;
    // When the list is full the selection is dropped and all polygons are drawn, including those
    // outside the window, so that none inside is lost.
    if (n == EXECOM.MAXITM) {
      all = true;
      n = h.NFAST;
      return true;
    }
    SCRWRK.SCRC[n++] = GEOCUR.FSTWA;
  }
  if (n < 1) return fail("NO ZONES IN WINDOW");
  return true;
}

bool fastStrategy() {
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NFAST < 1) return fail("NO FAST POLYGONS IN GEOG FILE");
  int32_t n = 0;
  bool all = false;
  if (!selectFast(n, all)) return false;
  // With AMALG equal to 1, zonesLayer draws the boundaries later from the segments whose two zones
  // differ; outlining each polygon here would also show the edges inside a zone. Underlays have no
  // such later step and keep their own outlines.
  const bool zoneOutline = !call.underlay && (h.AMALG == 1 || call.option == 2);
  int32_t wa = h.WAFAST;
  for (int32_t k = 0; k < n; ++k) {
    // In file order GEORFP itself moves WA to the next polygon; with a selection the address comes
    // from the list each time.
    if (!all) wa = SCRWRK.SCRC[k];
    GEORFP(unit(), wa);
    DMPFST();
    // Underlay polygons belong to no display item, so their names are not looked up.
    int32_t item = call.underlay ? 0 : displayItem(GEOTXT.FSTNAM);
    if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' POLY FILL',I5)", {item}));
    int32_t index;
    bool fill = true;
    if (call.underlay) {
      index = mapped(KCOLOR[5] + MAPCOM.OVLCUR.POLNUM - 1);
      fill = passes();
    } else {
      index = zoneColour(GEOTXT.FSTNAM, item);
    }
    if (!fill) continue;
    WSETITM(item);
    HIPOLY(FSTXY.FX, FSTXY.FY, GEOCUR.NPTF, index);
    // The outline follows its own fill, which would otherwise cover the inner half of the line.
    if (call.outline && !zoneOutline) GPL(GEOCUR.NPTF, FSTXY.FX, FSTXY.FY);
  }
  WSETITM(0);
  return true;
}

// Hatching of the points in FSTXY, ring numbers in SCRC, by style or colour S.
void hatchFill(int32_t n, int32_t s) {
  // Fewer than three points enclose no area, and S indexes tables of 256 entries; an S of 0,
  // meaning no entry, leaves the area empty.
  if (n < 3 || s < 1 || s > 256) return;
  if (state(st::FILTYP) == 4) {
    // A style consists of at most two hatchings laid over each other, each with its own line
    // number, angle and separation. A line number outside 1 to 12 or a separation of zero drops
    // that hatching.
    int32_t layers = std::clamp(WSLUT.HATLAY[s - 1], 0, 2);
    for (int32_t j = 0; j < layers; ++j) {
      int32_t line = WSLUT.HATLIN[j][s - 1];
      if (line < 1 || line > 12) continue;
      GSLN(CURDEV.LINTYP[line - 1]);
      int32_t ic = colourEntry(KCOLOR[9] + line - 1) - 1;
      GSPLCI(ic);
      if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' INDEX MAPLIN LT IC',6I6)", {s, line, CURDEV.LINTYP[line - 1], ic}));
      if (WSLUT.HATSEP[j][s - 1] > 0.0f)
        HATCH(n, FSTXY.FX, FSTXY.FY, WSLUT.HATANG[j][s - 1], WSLUT.HATSEP[j][s - 1], SCRWRK.SCRC);
    }
    return;
  }
  GSLN(1);
  float sep[8] = {}, ang[8] = {};
  // For the other hatched type S is a colour, imitated by up to four hatchings in different line
  // colours. They use entries KCOLOR[9] + 4 to KCOLOR[9] + 7, just before the outline's + 8; a
  // separation of zero leaves one out.
  COLSIM(s, sep, ang);
  for (int32_t l = 1; l <= 4; ++l) {
    if (sep[l - 1] <= 0.0f) continue;
    GSPLCI(colourEntry(KCOLOR[9] + l + 3) - 1);
    HATCH(n, FSTXY.FX, FSTXY.FY, ang[l - 1], sep[l - 1], SCRWRK.SCRC);
  }
}

// The result is the S of hatchFill: a style index for FILTYP 4, a colour index for 5. The local
// lambda and mapped agree on this split for both types.
int32_t hatchColour(int32_t item) {
  if (call.underlay) return mapped(KCOLOR[5] + MAPCOM.OVLCUR.POLNUM - 1);
  int32_t c1 = item > 0 ? ITMCLS[0][item - 1] : 0;
  int32_t c2 = item > 0 ? ITMCLS[1][item - 1] : 0;
  auto entry = [](int32_t k) { return state(st::FILTYP) == 4 ? styleEntry(k) : colourEntry(k); };
  if (state(st::NOVAR) == 2) {
    if (c1 > 0 && c2 > 0) return entry(37 + c1 + 4 * c2);
    if (c1 == -2 || c2 == -2) return mapped(KCOLOR[3]);
    if (c1 == -1 || c2 == -1) return mapped(KCOLOR[2]);
    return mapped(KCOLOR[3]);
  }
  if (c1 > 0) return entry(41 + c1);
  if (c1 == -1) return mapped(KCOLOR[2]);
  return mapped(KCOLOR[3]);
}

// Appends a point with its ring number; at the capacity the last is replaced.
void append(int32_t& n, float x, float y, int32_t ring) {
  // N never exceeds the capacity, so the writes stay inside the arrays; a zone that is too large
  // loses points but is still hatched.
  if (n == kMaxPoints) --n;
  FSTXY.FX[n] = x;
  FSTXY.FY[n] = y;
  SCRWRK.SCRC[n] = ring;
  ++n;
}

// Builds each listed zone from polygons, and each polygon from segments, into one point list for a
// single hatchFill. The address lists are copied at each level because the reads below refill the
// shared record areas.
bool zoneTraversal() {
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WAZONE;
  for (int32_t z = 0; z < h.NZONE; ++z) {
    GEORZN(unit(), wa);
    DMPZON();
    int32_t item = displayItem(GEOTXT.ZONNAM);
    if (item == 0) continue;
    char zone[10];
    // Kept for the message after the loops, when many other records have been read.
    std::memcpy(zone, GEOTXT.ZONNAM, 10);
    int32_t npol = std::clamp(GEOCUR.NPOLZ, 0, 504);
    int32_t polls[504];
    std::memcpy(polls, GEOLST.POLLST, sizeof(int32_t) * npol);
    int32_t n = 0;
    for (int32_t p = 0; p < npol; ++p) {
      int32_t pwa = polls[p];
      GEORPL(unit(), pwa);
      DMPPOL();
      int32_t nseg = std::clamp(GEOCUR.NSEGP, 0, 5004);
      // Static because 5004 integers are a large stack array. Each polygon overwrites it, so the
      // function must not be entered again while it runs.
      static int32_t segs[5004];
      std::memcpy(segs, GEOLST.SEGLST, sizeof(int32_t) * nseg);
      for (int32_t s = 0; s < nseg; ++s) {
        int32_t swa = segs[s];
        // A negative address means that the segment is followed backwards. The sign is taken
        // before GEORSG, which may change the address.
        bool reverse = swa < 0;
        GEORSG(unit(), swa);
        DMPSEG();
        int32_t np = std::clamp(GEOCUR.NPTS, 0, 5004);
        // After the first segment, point 0 in the direction of travel repeats the end of the
        // segment before and is skipped. A reversed later segment of 4 points gives Q = 2, 1, 0.
        for (int32_t i = (s == 0 ? 0 : 1); i < np; ++i) {
          int32_t q = reverse ? np - 1 - i : i;
          // The ring number tells HATCH where one polygon ends and the next begins; without it
          // they would read as a single outline.
          append(n, XBUF[q], YBUF[q], p + 1);
        }
      }
    }
    if (n == kMaxPoints) SHWMSG(" TOO MANY POINTS IN ZONE " + std::string(zone, 10));
    WSETITM(item);
    hatchFill(n, hatchColour(item));
  }
  WSETITM(0);
  return true;
}

// Fast polygons in file order, each with the "INTERNAL" parts that follow it.
bool fastGathering() {
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WAFAST;
  int32_t k = 0;
  bool pending = false;
  while (k < h.NFAST || pending) {
    if (!pending) {
      GEORFP(unit(), wa);
      DMPFST();
      ++k;
    }
    pending = false;
    // For an underlay the 1 only lets the tests on ITEM pass; the item set for drawing and the one
    // given to hatchColour are 0.
    int32_t item = call.underlay ? 1 : displayItem(GEOTXT.FSTNAM);
    // Decided from the first part, while its codes are in GEOLST. The INTERNAL parts follow that
    // decision and are not tested themselves.
    bool pass = call.underlay ? passes() : true;
    int32_t ring = 1;
    // Outlines the part just read, then raises the ring number. It must therefore come after keep,
    // which stores the points under the present number.
    auto take = [&]() {
      if (item > 0 && pass && call.outline) {
        outlineAttributes();
        WSETITM(call.underlay ? 0 : item);
        GPL(GEOCUR.NPTF, FSTXY.FX, FSTXY.FY);
      }
      ++ring;
    };
    // The group is gathered in SCRA/SCRB, since reading the next part
    // overwrites FSTXY.
    int32_t m = 0;
    auto keep = [&]() {
      // Points beyond the capacity are dropped without a message. X goes to SCRB and Y to SCRA.
      for (int32_t i = 0; i < GEOCUR.NPTF && m < kMaxPoints; ++i, ++m) {
        SCRWRK.SCRB[m] = FSTXY.FX[i];
        SCRWRK.SCRA[m] = FSTXY.FY[i];
        SCRWRK.SCRC[m] = ring;
      }
    };
    keep();
    take();
    while (k < h.NFAST) {
      GEORFP(unit(), wa);
      DMPFST();
      ++k;
      if (!named(GEOTXT.FSTNAM, "INTERNAL")) {
        pending = true;
        break;
      }
      keep();
      take();
    }
    if (item > 0 && pass && m > 0) {
      std::memcpy(FSTXY.FX, SCRWRK.SCRB, sizeof(float) * m);
      std::memcpy(FSTXY.FY, SCRWRK.SCRA, sizeof(float) * m);
      WSETITM(call.underlay ? 0 : item);
      hatchFill(m, hatchColour(call.underlay ? 0 : item));
    }
  }
  WSETITM(0);
  return true;
}

// Zone topology is preferred for quantised zones. Underlays go to the fast polygons even when the
// file has zones, because their feature codes are tested there.
bool hatchStrategy() {
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NZONE >= 1 && !call.underlay) return zoneTraversal();
  if (h.NFAST >= 1) return fastGathering();
  return fail("NO ZONES IN GEOG FILE");
}

bool polygons() {
  GSELNT(1);
  // Set once here for fastStrategy, whose GPL calls rely on these attributes.
  outlineAttributes();
  return state(st::FILTYP) >= 4 ? hatchStrategy() : fastStrategy();
}

}  // namespace

namespace dspmap {

bool zonesLayer() {
  if (EXECOM.DBGLEV > 3) {
    logLine(" ASSIGNED ZONE CLASSES");
    for (int32_t v = 1; v <= std::clamp(state(st::NOVAR), 0, 2); ++v) {
      std::vector<fortran::Item> cls;
      for (int32_t i = 0; i < std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1); ++i) cls.emplace_back(int32_t{ITMCLS[v - 1][i]});
      if (!cls.empty())
        for (const std::string& l : fortran::write("(20I3)", cls)) logLine(l);
    }
  }
  SHWTTL(1, "DISPLAY QUANTISED ZONES");
  call.underlay = false;
  if (!openLayer()) return false;
  if (!polygons()) return false;
  const GEOHDR& h = GEOCUR.HDR;
  // Hatched zones get their boundaries here too, whatever AMALG says. With call.outline off
  // nothing is added.
  if ((h.AMALG == 1 || state(st::FILTYP) >= 4) && call.outline) {
    // Repeated because hatching has left its own line type and colour in force.
    outlineAttributes();
    int32_t wa = h.WASEG;
    for (int32_t s = 0; s < h.NSEG; ++s) {
      GEORSG(unit(), wa);
      DMPSEG();
      // A segment with the same zone on both sides lies inside that zone and is not a boundary, so
      // it is left out.
      if (std::memcmp(GEOTXT.LZONE, GEOTXT.RZONE, 10) != 0) GPL(GEOCUR.NPTS, XBUF, YBUF);
    }
  }
  WACLOS(unit());
  return true;
}

bool underlayLayer() {
  SHWTTL(1, "GENERATE POLYGON UNDERLAY");
  // Stays set until zonesLayer or the next DSPMAP call clears it. The outline choice has already
  // been made by the caller.
  call.underlay = true;
  if (!openLayer()) return false;
  if (!polygons()) return false;
  WACLOS(unit());
  return true;
}

bool relevantPolygons() {
  SHWTTL(1, "DISPLAY RELEVANT POLYGONS");
  // Must come before selectFast can be of use to the viewer: polygons are chosen by MAPWIN, and
  // this makes the drawing window the same one.
  HIWIND(CURDEV.MAPWIN);
  HIVPRT(CURDEV.VIEWM);
  GSELNT(1);
  GSLN(CURDEV.LINTYP[std::clamp(MAPCOM.OVLCUR.LINNUM, 1, 12) - 1]);
  lineColour(KCOLOR[9] + MAPCOM.OVLCUR.LINNUM - 1);
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NFAST < 1) return fail("NO FAST POLYGONS IN GEOG FILE");
  int32_t n = 0;
  bool all = false;
  if (!selectFast(n, all)) return false;
  int32_t wa = h.WAFAST;
  for (int32_t k = 0; k < n; ++k) {
    if (!all) wa = SCRWRK.SCRC[k];
    GEORFP(unit(), wa);
    DMPFST();
    // Outlines only, in the current overlay line number, with no fill and no test of names or
    // feature codes.
    GPL(GEOCUR.NPTF, FSTXY.FX, FSTXY.FY);
  }
  return true;
}

}  // namespace dspmap
