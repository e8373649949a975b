// SPCLST: "SPECIFY ITEMS". Selections fill the temporary item list from a
// geographic, attribute, names or areas file, typed names, classes or the
// digitised object; the list operations store it into the display list or a
// quantisation list, load it back and set the display flags.
#include <cmath>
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
#include "common/tskban.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "files/namfile.h"
#include "files/namlst.h"
#include "files/recchk.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace {

// The number of classes of variate V as the quantisation defined it.
int32_t classCount(int32_t v) { return std::clamp(MAPCOM.NCLASS[v - 1], 0, 99); }

// segmentZones stores two names before it tests this limit, so a pair added at 29998 entries fills
// indexes 29998 and 29999. The temporary arrays must therefore have room for 30000 entries;
// raising the limit means raising that room too.
constexpr int32_t kGuard = 29998;  // entries a selection holds while appending

int32_t unit() { return EXECOM.LUNGEO; }

// Returns false so that callers can write "return fail(...)" or "count > 0 || fail(...)", where
// the message appears only if the left side is false.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// The types are sorted along with the names, so each type stays with its name. The count is handed
// over to be lowered as duplicates go, which is why callers test NTEMP again afterwards.
void compactTemporary() {
  SRTNMP(MAPCOM.NTEMP, TMPLST, SPCWRK.TMPTYP);
  UNQNMP(TMPLST, SPCWRK.TMPTYP, MAPCOM.NTEMP);
}

// Appends a 10-character name through the capacity guard.
bool append(const char* name) {
  // Duplicates are tolerated until the list is full; only then are they squeezed out, and the
  // selection fails if that frees nothing. Entries can change places here, so a caller must not
  // remember an index into the list.
  if (MAPCOM.NTEMP >= kGuard) {
    compactTemporary();
    if (MAPCOM.NTEMP >= kGuard) return fail("TOO MANY MAP ITEMS");
  }
  NAM16(name, TMPLST[MAPCOM.NTEMP]);
  ++MAPCOM.NTEMP;
  return true;
}

// Prints ten names to a line and the rest on a last one: 23 names give lines of 10, 10 and 3. An
// empty list prints the heading alone.
void listNames(const char* head, char (*names)[16], int32_t n) {
  logLine(head);
  std::string l;
  for (int32_t i = 0; i < n; ++i) {
    l += ' ' + std::string(names[i], 10);
    if (i % 10 == 9 || i == n - 1) {
      logLine(l);
      l.clear();
    }
  }
}

void listInts(const char* head, const int16_t* v, int32_t n) {
  logLine(head);
  std::vector<fortran::Item> items;
  for (int32_t i = 0; i < n; ++i) items.emplace_back(int32_t{v[i]});
  if (!items.empty())
    for (const std::string& l : fortran::write("(10I8)", items)) logLine(l);
}

// Last step of a selection or a load. The limit is tested before duplicates go, so repeated names
// count towards it. Afterwards the list is sorted and free of repeats, which the side-by-side
// walks in unite, intersect and flags depend on.
bool finishTemporary() {
  if (MAPCOM.NTEMP > EXECOM.MAXITM) return fail("TOO MANY ITEMS IN LIST");
  compactTemporary();
  if (EXECOM.DBGLEV > 2) {
    logLine(fortran::line("(' TEMP ITEMS LIST',I8)", {MAPCOM.NTEMP}));
    listNames("", TMPLST, MAPCOM.NTEMP);
  }
  return true;
}

// Gives the whole list one type, so it has to run once the list is filled and before
// finishTemporary sorts names and types together.
void setTypes(int16_t type) {
  for (int32_t i = 0; i < MAPCOM.NTEMP; ++i) SPCWRK.TMPTYP[i] = type;
}

bool openGeographic(int32_t type) {
  int32_t status = 0;
  GEORHD(unit(), -1, prompts::trimmed(std::string(filnam::inputFull(type), 50), 50), status);
  if (status != 0) return false;
  DMPGHD();
  return true;
}

const float* window() { return CURDEV.MAPWIN; }

// Boxes and the window are both ordered low x, high x, low y, high y. A box that touches the
// window's edge from inside still counts as within.
bool within(const float* b) {
  const float* w = window();
  return b[0] >= w[0] && b[1] <= w[1] && b[2] >= w[2] && b[3] <= w[3];
}
// Two ranges meet when the larger low end does not exceed the smaller high end. A box from 0 to 10
// and a window from 10 to 20 give 10 <= 10, so touching edges count as overlap.
bool overlaps(const float* b) {
  const float* w = window();
  return std::max(b[0], w[0]) <= std::min(b[1], w[1]) && std::max(b[2], w[2]) <= std::min(b[3], w[3]);
}
bool inside(float x, float y) {
  const float* w = window();
  return w[0] <= x && x <= w[1] && w[2] <= y && y <= w[3];
}

bool namesList(int32_t option) {
  const GEOHDR& h = GEOCUR.HDR;
  // Options 1 to 3 and 6 to 8 share this code: 3 gives 2 % 5 = 2 and 8 gives 7 % 5 = 2, both
  // sites. Options 4, 5, 9 and 10 would index past the three-entry tables, so selection must not
  // send them here.
  int32_t kind = (option - 1) % 5;  // 0 zones, 1 lines, 2 sites
  const int32_t counts[] = {h.NZNAM, h.NLNAM, h.NSNAM};
  const int32_t addresses[] = {h.WAZNAM, h.WALNAM, h.WASNAM};
  static const char* const empty[] = {"NO ZONES ON FILE", "NO LINES ON FILE", "NO SITES ON FILE"};
  int32_t n = counts[kind];
  if (n < 1) return fail(empty[kind]);
  // The list is read straight into the temporary list: its count must fit.
  if (n > EXECOM.MAXITM) return fail("TOO MANY ITEMS IN LIST");
  int32_t wa = addresses[kind];
  WAGETC(unit(), TMPLST[0], 16 * n, wa);
  MAPCOM.NTEMP = n;
  return true;
}

bool polygonsWithin() {
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NPOLY == 0) return fail("NO ZONE/POLY STRUCTURE IN GEOG. FILE");
  // The readers take this copy of the address and move it on to the next record, so each record
  // has to be read in turn, even one that is then passed over. The header keeps its own start
  // address.
  int32_t wa = h.WAPOLY;
  for (int32_t i = 0; i < h.NPOLY; ++i) {
    GEORPL(unit(), wa);
    DMPPOL();
    if (within(GEOCUR.PWIND) && !append(GEOTXT.PZONE)) return false;
  }
  // An empty result is an error for the window selections, whereas typed names, class ranges and
  // names files may leave an empty list and still succeed.
  return MAPCOM.NTEMP > 0 || fail("NO ZONES IN WINDOW");
}

bool networksWithin() {
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WANET;
  for (int32_t i = 0; i < h.NNET; ++i) {
    GEORNT(unit(), wa);
    DMPNET();
    if (within(GEOCUR.NWIND) && !append(GEOTXT.NETNAM)) return false;
  }
  return MAPCOM.NTEMP > 0 || fail("NO LINES IN WINDOW");
}

bool sitesWithin() {
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WAPNT;
  for (int32_t i = 0; i < h.NPNT; ++i) {
    GEORPT(unit(), wa);
    DMPPNT();
    if (inside(GEOCUR.PX, GEOCUR.PY) && !append(GEOTXT.PNTNAM)) return false;
  }
  return MAPCOM.NTEMP > 0 || fail("NO SITES IN WINDOW");
}

bool attributeNames(int32_t type) {
  WACLOS(unit());
  // Read only: the selection changes nothing in the file.
  WAOPEN(unit(), prompts::trimmed(std::string(filnam::inputFull(type), 50), 50), -1);
  int32_t wa = 1;
  int32_t status = stamps::readHeader(unit(), FileKind::Attribute, ATTCOM.ATTTTL, ATTCOM.ATTIDT, ATTCOM.HDR, wa);
  if (status != 0) {
    EXECOM.TSKOK = 0;
    return false;
  }
  DMPAHD();
  const ATTHDR& h = ATTCOM.HDR;
  // A name takes 16 characters, or 4 words. Five names starting at word 101 need 20 words and end
  // at word 120, which must not lie beyond the file. The 4LL makes the sum 64-bit, so a damaged
  // address or count cannot overflow it and pass the test.
  if (h.NITEMS < 0 || h.NITEMS > att::kMaxItems ||
      (h.NITEMS > 0 && (h.ATWNAM < 1 || h.ATWNAM + 4LL * h.NITEMS - 1 > recchk::fileWords(unit()))))
    return fail("ATTRIBUTE FILE DAMAGED - ITEM NAMES DO NOT FIT THE FILE");
  wa = h.ATWNAM;
  if (h.NITEMS > 0) WAGETC(unit(), TMPLST[0], 16 * h.NITEMS, wa);
  MAPCOM.NTEMP = h.NITEMS;
  return true;
}

bool namesFile() {
  int32_t wa = 1, status = 0;
  NAMRHD(unit(), prompts::trimmed(std::string(filnam::inputFull(14), 50), 50), wa, status);
  if (status != 0) {
    EXECOM.TSKOK = 0;
    return false;
  }
  if (NAMCOM.HDR.NNAMES > 0) NAMRLS(unit(), TMPLST, wa);
  MAPCOM.NTEMP = std::max(NAMCOM.HDR.NNAMES, 0);
  return true;
}

bool typedNames() {
  for (;;) {
    std::string reply(10, ' ');
    ASKTXT("NAME: ", reply);
    // append reads ten characters whatever was typed, so the reply is padded or cut to that length
    // first. A blank reply ends the input, even as the first one.
    reply.resize(10, ' ');
    if (LENTRM(reply.data(), 10) == 0) return true;
    if (!append(reply.data())) return false;
  }
}

std::string i2(int32_t v) { return fortran::formatI(v, 2); }

// Picks the display list entries whose class for variate V lies in the range asked for, both ends
// included. Each question repeats until its answer fits, and the low answer bounds the high one.
bool classRange(int32_t v) {
  int32_t nclass = classCount(v);
  // Without classes no reply could ever be in range.
  if (nclass < 1) return fail("NO CLASSES DEFINED");
  int32_t low = 0, high = 0;
  for (;;) {
    ASKINT("LOW VALUE OF CLASS RANGE [1 - " + i2(nclass) + "]: ", false, low);
    if (low >= 1 && low <= nclass) break;
    SHWMSG(" CLASS NUMBERS MUST LIE IN THE RANGE 1 - " + i2(nclass));
  }
  for (;;) {
    ASKINT(" TYPE HIGH VALUE OF CLASS RANGE [" + i2(low) + " - " + i2(nclass) + "]: ", false, high);
    if (high >= low && high <= nclass) break;
    SHWMSG(" HIGH CLASS NUMBER MUST LIE IN THE RANGE [" + i2(low) + " - " + i2(nclass) + "]: ");
  }
  if (EXECOM.DBGLEV > 1) logLine(fortran::line("(' CLASS RANGES',2I4)", {low, high}));
  MAPCOM.NTEMP = 0;
  for (int32_t i = 0; i < std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1); ++i) {
    // ITMCLS is indexed by the entry's position in the display list, so names and classes must be
    // read with the same index. Since the low end is at least 1, entries with class 0 or below are
    // not selected.
    int32_t c = ITMCLS[v - 1][i];
    if (c >= low && c <= high && !append(MAPLST[i])) return false;
  }
  return true;
}

bool areaNames() {
  int32_t wa = 1, status = 0;
  CMBRHD(unit(), prompts::trimmed(std::string(filnam::inputFull(24), 50), 50), wa, status);
  if (status != 0) {
    EXECOM.TSKOK = 0;
    return false;
  }
  DMPCHD();
  for (int32_t a = 0; a < CMBCOM.HDR.NAREAS; ++a) {
    CMBRAR(unit(), wa);
    if (!append(CMBCOM.ARNAME)) return false;
  }
  return true;
}

// With DIFFER true, only segments with different zones on their two sides count; with false, only
// those with the same zone on both. Both names are stored either way, and the repeats go when the
// list is compacted.
bool segmentZones(bool differ) {
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WASEG;
  for (int32_t i = 0; i < h.NSEG; ++i) {
    GEORSG(unit(), wa);
    DMPSEG();
    bool same = std::memcmp(GEOTXT.LZONE, GEOTXT.RZONE, 10) == 0;
    if (same == differ) continue;
    NAM16(GEOTXT.LZONE, TMPLST[MAPCOM.NTEMP++]);
    NAM16(GEOTXT.RZONE, TMPLST[MAPCOM.NTEMP++]);
    if (MAPCOM.NTEMP > kGuard) {
      compactTemporary();
      if (MAPCOM.NTEMP > kGuard) return fail("TOO MANY MAP ITEMS");
    }
  }
  return MAPCOM.NTEMP > 0 || fail("NO ZONE NAMES EXTRACTED FROM SEGMENTS");
}

bool sitesInRadius(float x0, float y0) {
  float r = MAPCOM.DIGRAD, c = 1.0f;
  bool geographic = GEOCUR.HDR.PROJ == 0;
  if (geographic) {
    // With projection code 0 the radius is converted to degrees, the unit of the coordinates it is
    // compared with. For other projections it is used as it stands, with c left at 1.
    r = KMTODG(r);
    c = static_cast<float>(std::cos(std::fabs(y0) * 4.0 * std::atan(1.0) / 180.0));
    // At a pole the cosine is about zero and beyond it negative; the small floor keeps the
    // division by c below defined and positive.
    if (c <= 0.0f) c = 1.0e-6f;
  }
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WAPNT;
  for (int32_t i = 0; i < h.NPNT; ++i) {
    GEORPT(unit(), wa);
    DMPPNT();
    // The circle that DIGOBJ draws spans R across and R c up.
    double dx = GEOCUR.PX - x0, dy = (GEOCUR.PY - y0) / c;
    double d = std::sqrt(dx * dx + dy * dy);
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' DISTANCE FROM POINT',F10.5)", {d}));
    // At latitude 60, c is about 0.5, so a site 0.5 degrees straight up gives dy = 1 and is just
    // reached by a radius of 1 degree. Sites on the edge are included.
    if (d <= r && !append(GEOTXT.PNTNAM)) return false;
  }
  return MAPCOM.NTEMP > 0 || fail("NO SITES WITHIN RADIUS");
}

// Uses the polygon already held in FSTXY, with its point count and its box in FSTWND, so all three
// must be set and agree before the selection starts. The points are copied before any site is
// read.
bool sitesInPolygon() {
  int32_t n = std::clamp(GEOCUR.NPTF, 0, geo::kMaxPointsInFast + 1);
  std::vector<float> xs(FSTXY.FX, FSTXY.FX + n), ys(FSTXY.FY, FSTXY.FY + n);
  const float* b = MAPCOM.FSTWND;
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WAPNT;
  for (int32_t i = 0; i < h.NPNT; ++i) {
    GEORPT(unit(), wa);
    DMPPNT();
    float x = GEOCUR.PX, y = GEOCUR.PY;
    // INBOX takes both low corners before the high ones, hence the order 0, 2, 1, 3. The box test
    // spares the costlier polygon test for distant sites, and fewer than three points can enclose
    // nothing.
    if (n > 2 && INBOX(x, y, b[0], b[2], b[1], b[3]) && PNTINP(x, y, n, xs.data(), ys.data()) &&
        !append(GEOTXT.PNTNAM))
      return false;
  }
  return MAPCOM.NTEMP > 0 || fail("NO SITES IN POLY");
}

bool polygonsOverlapping(bool moveWindow) {
  const GEOHDR& h = GEOCUR.HDR;
  if (h.NPOLY == 0) return fail("NO ZONE/POLY STRUCTURE IN GEOG. FILE");
  // The extent starts inside out, lows at RMISS and highs at its negative, so the first polygon
  // found replaces all four values. This holds as long as RMISS is larger than any coordinate.
  float ext[4] = {EXECOM.RMISS, -EXECOM.RMISS, EXECOM.RMISS, -EXECOM.RMISS};
  int32_t wa = h.WAPOLY;
  for (int32_t i = 0; i < h.NPOLY; ++i) {
    GEORPL(unit(), wa);
    DMPPOL();
    const float* p = GEOCUR.PWIND;
    if (!overlaps(p)) continue;
    ext[0] = std::min(ext[0], p[0]);
    ext[1] = std::max(ext[1], p[1]);
    ext[2] = std::min(ext[2], p[2]);
    ext[3] = std::max(ext[3], p[3]);
    if (!append(GEOTXT.PZONE)) return false;
  }
  if (MAPCOM.NTEMP == 0) return fail("NO ZONES IN WINDOW");
  // The window moves only after the loop, because overlaps reads it afresh for each polygon and a
  // window changed midway would alter which later polygons qualify. A single polygon spanning 8 to
  // 15 turns a window of 0 to 10 into 8 to 15. A failed selection leaves the window alone.
  if (moveWindow) std::memcpy(CURDEV.MAPWIN, ext, sizeof ext);
  return true;
}

bool segmentLines() {
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WASEG;
  for (int32_t i = 0; i < h.NSEG; ++i) {
    GEORSG(unit(), wa);
    DMPSEG();
    // A cheap rejection by the segment's box before its points are looked at one by one. The first
    // point found inside settles it, so a segment adds its line name once.
    if (!overlaps(GEOCUR.SWIND)) continue;
    for (int32_t k = 0; k < GEOCUR.NPTS; ++k)
      if (inside(XBUF[k], YBUF[k])) {
        if (!append(GEOTXT.LINNAM)) return false;
        break;
      }
  }
  return MAPCOM.NTEMP > 0 || fail("NO LINES IN WINDOW");
}

// The zone of the innermost fast polygon (the smallest) holding the location.
bool zoneAtLocation(float x0, float y0) {
  const GEOHDR& h = GEOCUR.HDR;
  int32_t wa = h.WAFAST;
  // Negative means that no polygon has been found yet, which works because areas are made
  // non-negative before they are compared.
  double best = -1.0;
  char name[10];
  for (int32_t i = 0; i < h.NFAST; ++i) {
    GEORFP(unit(), wa);
    DMPFST();
    // Holes and islands within a zone are no zone of their own.
    if (std::memcmp(GEOTXT.FSTNAM, "OUTSIDE   ", 10) == 0 || std::memcmp(GEOTXT.FSTNAM, "INTERNAL  ", 10) == 0)
      continue;
    int32_t n = GEOCUR.NPTF;
    if (n < 1) continue;
    float b[4];
    PTSWND(b, n, FSTXY.FX, FSTXY.FY);
    if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' FSTWND',4G12.5)", {b[0], b[1], b[2], b[3]}));
    bool in = INBOX(x0, y0, b[0], b[2], b[1], b[3]) && PNTINP(x0, y0, n, FSTXY.FX, FSTXY.FY);
    if (EXECOM.DBGLEV > 2)
      logLine(fortran::line("(' PTPOLY',2F10.2,L2)", {x0, y0, std::string_view(in ? "T" : "F")}));
    if (!in) continue;
    // Sums the cross products of neighbouring points, the last paired with the first. The square
    // (0,0), (2,0), (2,2), (0,2) sums to 8, and half of that is 4. Running the other way round
    // gives -8, hence the fabs. Doubles keep precision where large products nearly cancel.
    double area = 0.0;
    for (int32_t k = 0; k < n; ++k) {
      int32_t m = (k + 1) % n;
      area += static_cast<double>(FSTXY.FX[k]) * FSTXY.FY[m] - static_cast<double>(FSTXY.FX[m]) * FSTXY.FY[k];
    }
    area = std::fabs(area) * 0.5;
    if (best < 0.0 || area < best) {
      best = area;
      // The name is copied out because the next fast polygon read overwrites FSTNAM. Of two
      // polygons with equal areas the earlier one stays.
      std::memcpy(name, GEOTXT.FSTNAM, 10);
    }
  }
  if (best < 0.0) return fail("NO SITES IN POLY");
  MAPCOM.NTEMP = 0;
  NAM16(name, TMPLST[0]);
  MAPCOM.NTEMP = 1;
  return true;
}

// Fills the temporary list in a fixed order: open the geographic file if the option needs one,
// empty the list, select, set types, then check and sort. Names, attribute and area files are
// opened by their own selection functions.
bool selection(int32_t op) {
  // Zero means that no geographic file is opened here; 5 and 6 choose which input file name is
  // used.
  int32_t geoType = 0;
  switch (op) {
    case 1: case 2: case 3: case 11: case 12: case 13: case 61: case 62: case 71: case 73: case 80: case 81:
    case 83: case 91:
      geoType = 5;
      break;
    case 6: case 7: case 8: case 16: case 17: case 18: case 86:
      geoType = 6;
      break;
    default:
      break;
  }
  // The digitised location is the current point, which reading points replaces.
  const float x0 = GEOCUR.PX, y0 = GEOCUR.PY;
  if (geoType && !openGeographic(geoType)) return false;
  MAPCOM.NTEMP = 0;
  bool ok = false;
  int16_t type = 0;
  switch (op) {
    // The comma sets the type even when the selection fails, which does no harm because the type
    // is used only if ok is true.
    case 1: case 6: ok = namesList(op), type = itm::kZone; break;
    case 2: case 7: ok = namesList(op), type = itm::kLine; break;
    case 3: case 8: ok = namesList(op), type = itm::kSite; break;
    case 11: case 16: ok = polygonsWithin(), type = itm::kZone; break;
    case 12: case 17: ok = networksWithin(), type = itm::kLine; break;
    case 13: case 18: ok = sitesWithin(), type = itm::kSite; break;
    case 21: ok = attributeNames(3); break;
    case 22: ok = attributeNames(4); break;
    case 31: ok = namesFile(); break;
    case 35: ok = typedNames(); break;
    case 41: ok = classRange(1); break;
    case 42: ok = classRange(2); break;
    case 51: ok = areaNames(); break;
    case 61: ok = segmentZones(true); break;
    case 62: ok = segmentZones(false); break;
    case 71: ok = sitesInRadius(x0, y0), type = itm::kSite; break;
    case 73: ok = sitesInPolygon(), type = itm::kSite; break;
    case 80: ok = polygonsOverlapping(true), type = itm::kZone; break;
    case 83: ok = polygonsOverlapping(false), type = itm::kZone; break;
    case 81: case 86: ok = segmentLines(), type = itm::kLine; break;
    case 91: ok = zoneAtLocation(x0, y0), type = itm::kZone; break;
  }
  if (ok && type) setTypes(type);
  ok = ok && finishTemporary();
  // Options 35, 41 and 42 work from replies and lists in memory and open no file, so there is
  // nothing to close.
  if (op != 35 && op != 41 && op != 42) WACLOS(unit());
  return ok;
}

// ----- List operations -----

struct Target {
  char (*names)[16];
  // Points at the live count, as names points at the live array, so work done through a Target
  // changes the shared lists directly.
  int32_t* count;
  const char* head;
};

Target target(int32_t k) {
  switch (k) {
    case 1: return {MAPLST, &MAPCOM.NDISP, " MAP DISPLAY LIST"};
    case 2: return {QNTLS1, &MAPCOM.NQLST1, " QUANTISATION LIST 1"};
    default: return {QNTLS2, &MAPCOM.NQLST2, " QUANTISATION LIST 2"};
  }
}

// Negative when A sorts before B, zero when they match. This order must agree with that of the
// sort routines, or the merging walks below would miss matches.
int32_t compare(const char* a, const char* b) {
  int32_t r = 0;
  CMPNAM(a, b, r);
  return r;
}

// Sorts and compacts the display list; types and flags move with their entries.
void completeDisplay() {
  int32_t n = std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1);
  // Static scratch space, shared between calls, so this function must not be entered again while
  // it runs.
  static int16_t pos[itm::kSlots], typ[itm::kSlots], flg[itm::kSlots];
  // Each entry carries its old position, counted from 1, through the sort. A list B, A becomes A,
  // B with positions 2, 1, so the first entry then fetches its type and flag from old index 1.
  // Positions are 16-bit, which limits how long the list may grow.
  for (int32_t i = 0; i < n; ++i) pos[i] = static_cast<int16_t>(i + 1);
  SRTNMP(n, MAPLST, pos);
  UNQNMP(MAPLST, pos, n);
  for (int32_t i = 0; i < n; ++i) {
    // Gathered in scratch arrays first, since moving them in place would overwrite values that
    // later entries still have to fetch.
    typ[i] = ITMTYP[pos[i] - 1];
    flg[i] = DSPFLG[pos[i] - 1];
  }
  std::memcpy(ITMTYP, typ, sizeof(int16_t) * n);
  std::memcpy(DSPFLG, flg, sizeof(int16_t) * n);
  MAPCOM.NDISP = n;
  if (EXECOM.DBGLEV > 2) {
    listNames(" MAP DISPLAY LIST", MAPLST, n);
    listInts(" MAP ITEM TYPES", ITMTYP, n);
  }
}

void complete(int32_t k) {
  if (k == 1) return completeDisplay();
  Target t = target(k);
  SRTNAM(t.names, *t.count);
  UNQNAM(t.names, *t.count);
  if (EXECOM.DBGLEV > 2) listNames(t.head, t.names, *t.count);
}

void replace(int32_t k) {
  Target t = target(k);
  int32_t n = std::clamp(MAPCOM.NTEMP, 0, itm::kSlots - 1);
  *t.count = n;
  std::memcpy(t.names, TMPLST, 16 * static_cast<size_t>(n));
  if (k == 1) {
    // Types and flags must be in place before complete runs, as it rearranges them with the names.
    // Replacing the display list clears all its flags, whereas unite sets the flag of each entry
    // it adds.
    std::memcpy(ITMTYP, SPCWRK.TMPTYP, sizeof(int16_t) * n);
    std::memset(DSPFLG, 0, sizeof(int16_t) * n);
  }
  complete(k);
}

// Walks both sorted lists together and adds temporary names the target lacks behind its old end;
// complete then sorts them in. With A, C in the target and B, C in the temporary list, only B is
// added, at index 2, and the result is A, B, C.
bool unite(int32_t k) {
  Target t = target(k);
  int32_t n = std::clamp(*t.count, 0, itm::kSlots - 1), m = std::clamp(MAPCOM.NTEMP, 0, itm::kSlots - 1);
  int32_t i = 0, j = 0, last = n;
  auto add = [&]() {
    // On overflow the function leaves without storing the new count, so names already written past
    // the old end do not become part of the list.
    if (last + 1 > EXECOM.MAXITM) return fail("TOO MANY DISPLAY ITEMS");
    std::memcpy(t.names[last], TMPLST[j], 16);
    if (k == 1) {
      ITMTYP[last] = SPCWRK.TMPTYP[j];
      DSPFLG[last] = 1;
    }
    ++last;
    ++j;
    return true;
  };
  while (i < n && j < m) {
    int32_t c = compare(t.names[i], TMPLST[j]);
    if (c < 0)
      ++i;
    else if (c == 0)
      ++j;
    else if (!add())
      return false;
  }
  while (j < m)
    if (!add()) return false;
  *t.count = last;
  complete(k);
  return true;
}

bool intersect(int32_t k) {
  Target t = target(k);
  int32_t n = std::clamp(*t.count, 0, itm::kSlots - 1), m = std::clamp(MAPCOM.NTEMP, 0, itm::kSlots - 1);
  // Kept entries are found first, so a failure leaves the list as it was.
  std::vector<int32_t> keep;
  for (int32_t i = 0, j = 0; i < n && j < m;) {
    int32_t c = compare(t.names[i], TMPLST[j]);
    if (c < 0) {
      ++i;
    } else if (c > 0) {
      ++j;
    } else {
      keep.push_back(i);
      ++i;
      ++j;
    }
  }
  if (keep.empty()) return fail("NO COMMON NAMES");
  int32_t kk = 0;
  // The kept indexes rise, so the destination is at or before the source and no entry is
  // overwritten before it is moved. Keeping 0 and 3 fills slots 0 and 1. memmove also allows the
  // case where both are the same slot.
  for (int32_t i : keep) {
    std::memmove(t.names[kk], t.names[i], 16);
    if (k == 1) {
      ITMTYP[kk] = ITMTYP[i];
      DSPFLG[kk] = DSPFLG[i];
    }
    ++kk;
  }
  *t.count = kk;
  complete(k);
  return true;
}

bool load(int32_t k) {
  Target t = target(k);
  int32_t n = *t.count;
  // The count is tested before the copy, because it sets how many bytes go into the temporary
  // list.
  if (n > EXECOM.MAXITM || n < 0) return fail("TOO MANY ITEMS IN LIST");
  MAPCOM.NTEMP = n;
  std::memcpy(TMPLST, t.names, 16 * static_cast<size_t>(n));
  if (k == 1) std::memcpy(SPCWRK.TMPTYP, ITMTYP, sizeof(int16_t) * n);
  return finishTemporary();
}

// With ALL false, the flags are cleared and then set for display entries also in the temporary
// list, so an empty temporary list leaves no flag set. The walk needs both lists sorted.
void flags(bool all) {
  int32_t n = std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1), m = std::clamp(MAPCOM.NTEMP, 0, itm::kSlots - 1);
  for (int32_t i = 0; i < n; ++i) DSPFLG[i] = all ? 1 : 0;
  if (!all) {
    for (int32_t i = 0, j = 0; i < n && j < m;) {
      int32_t c = compare(MAPLST[i], TMPLST[j]);
      if (c < 0) {
        ++i;
      } else if (c == 0) {
        DSPFLG[i] = 1;
        // Only the display side moves on after a match, so a name standing twice in the display
        // list gets both flags set.
        ++i;
      } else {
        ++j;
      }
    }
  }
  if (EXECOM.DBGLEV > 2) listInts(" DISPLAY LIST FLAGS", DSPFLG, n);
}

// KNOWN tells the caller whether the number was a list operation. An unknown one returns true
// without doing anything, so that SPCLST can try it as a selection.
bool operation(int32_t op, bool& known) {
  known = true;
  switch (op) {
    case 101: case 102: case 103: replace(op - 100); return true;
    case 111: case 112: case 113: return unite(op - 110);
    case 131: case 132: case 133: return load(op - 130);
    case 141: case 142: case 143: return intersect(op - 140);
    case 201: flags(false); return true;
    case 202: flags(true); return true;
    default: known = false; return true;
  }
}

}  // namespace

void SPCLST(int32_t& op) {
  TSKBAN("SPCLST");
  SHWTTL(0, "SPECIFY ITEMS");
  EXECOM.TSKOK = 1;
  bool known = false;
  bool ok = operation(op, known);
  if (!known) {
    switch (op) {
      case 1: case 2: case 3: case 6: case 7: case 8: case 11: case 12: case 13: case 16: case 17: case 18:
      case 21: case 22: case 31: case 35: case 41: case 42: case 51: case 61: case 62: case 71: case 73:
      case 80: case 81: case 83: case 86: case 91:
        ok = selection(op);
        break;
      default:
        break;
    }
  }
  if (!ok) {
    EXECOM.TSKOK = 0;
    // Needed here as well, because selection returns before its own close when the geographic file
    // cannot be read.
    WACLOS(unit());
    return;
  }
  // Reached only on success, so a failed operation or selection leaves this state as it was.
  state(st::FAST) = 2;
  EXECOM.TSKOK = 1;
}
