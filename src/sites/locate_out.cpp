// LOCATE's outputs: option 1100 writes the current solution's sites, the
// allocation routes, barriers and freeways as a new GEO file; option 1300
// writes one area per site of the zones whose points are allocated to it.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "files/cmbfile.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "sites/locate.h"

namespace loc {
namespace {

// Fills a fixed-width field: blanks first, then at most n characters of the text, so short text is
// padded, long text is cut and no terminating zero is added.
void setText(char* to, const std::string& from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from.data(), std::min(n, from.size()));
}

// Takes exactly kFull characters whatever they hold, so s must point at a full-width name buffer.
std::string slot(char* s) { return textutil::trimmed(std::string(s, filnam::kFull), filnam::kFull); }

// Writes one straight two-point record at wa by filling the shared GEOCUR, GEOTXT and XBUF/YBUF
// fields, so whatever they held before is lost. The code tells the line kinds apart: 1 for an
// allocation route, 2 for a barrier, 3 for a freeway.
void segment(int32_t unit, int32_t& wa, int32_t code, float x1, float y1, float x2, float y2, int32_t& count) {
  setText(GEOTXT.LZONE, "OUTSIDE", 10);
  setText(GEOTXT.RZONE, "OUTSIDE", 10);
  setText(GEOTXT.LINNAM, "", 10);
  GEOCUR.SEGMRK = 0;
  GEOCUR.LPOLWA = GEOCUR.RPOLWA = 0;
  GEOCUR.SEGID = 0;
  GEOCUR.ADRFLG = 0;
  GEOCUR.NFCS = 1;
  GEOLST.FCSEG[0] = code;
  GEOCUR.NPTS = 2;
  XBUF[0] = x1;
  YBUF[0] = y1;
  XBUF[1] = x2;
  YBUF[1] = y2;
  GEOWSG(unit, wa);
  ++count;
}

}  // namespace

void toGeo1100(LocCom& L) {
  SHWTTL(1, "ALLOCATION TO GEOG FILE");
  const std::string in = slot(filnam::inputFull(5)), out = slot(filnam::outputFull(5));
  files::ResolvedPath pin = files::resolvePath(in), pout = files::resolvePath(out);
  // Resolved paths are compared rather than the names as typed, so two spellings of one file are
  // caught before WAOPEN touches the output.
  if (pin.ok() && pout.ok() && pin.path == pout.path) {
    failTask("OUTPUT GEOGRAPHIC FILE IS THE INPUT FILE");
    return;
  }
  const int32_t unit = EXECOM.LUNGEO + 1;
  GEOHDR h = GEOCUR.HDR;  // the window of the header read last
  WAOPEN(unit, out, 2);
  const Solution& s = L.sol[L.LACUR - 1];
  h.AMALG = 0;
  h.WAZONE = h.WAPOLY = h.WASEG = h.WAPNT = h.WANET = h.WAFAST = h.WAPWND = 0;
  h.WAZNAM = h.WALNAM = h.WASNAM = 0;
  h.NZONE = h.NPOLY = h.NSEG = h.NPNT = h.NNET = h.NFAST = 0;
  h.NZNAM = h.NLNAM = h.NSNAM = 0;
  h.MAXLEV = 0;
  h.PZ = h.SP = h.SL = h.XS = h.XF = 0;
  for (int i = 0; i < 4; ++i) {
    // Each range starts inverted, and one that is still inverted after the last segment is set to
    // 0 to 0 by the closing loop.
    h.FCMIN[i] = 2147483647;
    h.FCMAX[i] = -2147483647;
  }
  h.FCMIN[1] = 1;
  h.FCMAX[1] = 3;
  GEOCUR.HDR = h;
  setText(GEOTXT.ZONNAM, "NOT-USED", 10);
  setText(GEOTXT.NETNAM, "NOT-USED", 10);
  setText(GEOTXT.FSTNAM, "NOT-USED", 10);
  setText(GEOTXT.LINNAM, "NOT-USED", 10);
  setText(GEOTXT.FTITLE, "LOCATION / ALLOCATION", 80);
  int32_t wa = 1;
  // This first header holds the place at the front of the file; its addresses and counts are
  // filled in as the records go out, and it is written again at the end.
  GEOWHD(unit, wa);
  GEOCUR.HDR.WAPNT = wa;
  for (int32_t j = 0; j < L.NSITE; ++j) {
    setText(GEOTXT.PNTNAM, s.site[j].own, 40);
    GEOCUR.PX = s.site[j].x;
    GEOCUR.PY = s.site[j].y;
    GEOCUR.NFCP = 0;
    GEOWPT(unit, wa);
    ++GEOCUR.HDR.NPNT;
  }
  GEOCUR.HDR.WASEG = wa;
  int32_t nseg = 0;
  if (hasAllocation(L)) {
    size_t r = 0;
    for (int32_t i = 1; i <= L.NDEM; ++i)
      for (int32_t j = 1; j <= L.NSITE; ++j) {
        // Walks LAPATH in step with the two loops. The cursor never goes back, so the routes must
        // be sorted by demand point and then by site: at i=3, j=2 it passes (2,5) and (3,1) and
        // stops at (3,2).
        while (r < L.LAPATH.size() &&
               (L.LAPATH[r].dem < i || (L.LAPATH[r].dem == i && L.LAPATH[r].site < j)))
          ++r;
        // One row per demand point, NSITE wide: with 4 sites, i=3 and j=2 give index 2*4+1=9. Zero
        // means that nothing goes from this point to this site.
        if (L.ALLOC[size_t(i - 1) * L.NSITE + (j - 1)] == 0) continue;
        float ax = L.DEMX[i - 1], ay = L.DEMY[i - 1];
        if (r < L.LAPATH.size() && L.LAPATH[r].dem == i && L.LAPATH[r].site == j) {
          // Each leg starts where the one before ended, so a route of n points gives n segments,
          // the last one ending at the site.
          for (const auto& p : L.LAPATH[r].pts) {
            segment(unit, wa, 1, ax, ay, p.x, p.y, nseg);
            ax = p.x;
            ay = p.y;
          }
        } else {
          segment(unit, wa, 1, ax, ay, s.site[j - 1].x, s.site[j - 1].y, nseg);
        }
      }
  }
  for (int32_t k = 0; k < L.NBARR; ++k) segment(unit, wa, 2, L.BARR[k].x1, L.BARR[k].y1, L.BARR[k].x2, L.BARR[k].y2, nseg);
  for (int32_t k = 0; k < L.NFWAY; ++k) segment(unit, wa, 3, L.FWAY[k].x1, L.FWAY[k].y1, L.FWAY[k].x2, L.FWAY[k].y2, nseg);
  GEOCUR.HDR.NSEG = nseg;
  GEOCUR.HDR.XS = nseg > 0 ? 2 : 0;
  // Without segments the preset range 1 to 3 would announce codes that no record carries.
  if (nseg == 0) GEOCUR.HDR.FCMIN[1] = GEOCUR.HDR.FCMAX[1] = 0;
  for (int i = 0; i < 4; ++i)
    if (GEOCUR.HDR.FCMIN[i] > GEOCUR.HDR.FCMAX[i]) GEOCUR.HDR.FCMIN[i] = GEOCUR.HDR.FCMAX[i] = 0;
  // Back to the first word to overwrite the header, now that NPNT, NSEG and the two start
  // addresses are known.
  wa = 1;
  GEOWHD(unit, wa);
  WACLOS(unit);
}

// Needs the counts made by repeats1010 as well as an allocation, since each zone's weight is taken
// from REPCNT.
void toCmb1300(LocCom& L) {
  if (!hasAllocation(L)) {
    failTask("NO ALLOCATION");
    return;
  }
  const int32_t cunit = EXECOM.LUNDAT[2];
  WAOPEN(cunit, slot(filnam::outputFull(24)), 2);
  int32_t cwa = 1;
  CMBCOM.HDR.NAREAS = 0;
  CMBWHD(cunit, cwa);
  SHWTTL(1, "ALLOCATION TO COMBINE FILE");
  int32_t status = 0;
  GEORHD(EXECOM.LUNGEO, -1, slot(filnam::inputFull(5)), status);
  // Here and in the failures below only the combine unit is closed by hand, because failTask
  // closes the GEO units itself.
  if (status != 0) {
    WACLOS(cunit);
    failTask("");
    return;
  }
  // An MXAZON of zero or less sets no limit of its own, and a larger one still cannot exceed the
  // size of the zone table.
  const int32_t cap = std::min(cmb::kMaxZones, EXECOM.MXAZON > 0 ? EXECOM.MXAZON : cmb::kMaxZones);
  int32_t areas = 0;
  const Solution& s = L.sol[L.LACUR - 1];
  for (int32_t k = 0; k < L.NSITE; ++k) {
    setText(CMBCOM.ARNAME, s.site[k].own, 10);
    CMBCOM.NZONES = 0;
    CMBCOM.ARZTYP = 0;
    for (int32_t i = 0; i < L.NDEM; ++i) {
      if (L.ALLOC[size_t(i) * L.NSITE + k] == 0) continue;
      const std::string& name = L.DEMNAM[i];
      int32_t p = NAMIDX(name.data(), MAPLST, std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1));
      // Covers a name that is not displayed, a count table too short for its place and a count of
      // zero, so the division below has a divisor of at least 1.
      if (p == 0 || size_t(p) > L.REPCNT.size() || L.REPCNT[p - 1] < 1) {
        WACLOS(cunit);
        failTask("POINT COUNT SYSTEM ERROR");
        return;
      }
      if (CMBCOM.NZONES + 1 > cap) {
        WACLOS(cunit);
        failTask(" TOO MANY ZONES IN AREA " + std::string(CMBCOM.ARNAME, 10));
        return;
      }
      std::memcpy(CMBCOM.ZONES[CMBCOM.NZONES], name.data(), 16);
      // A zone with 4 point records adds 0.25 for each one allocated here; three at this site and
      // one at another give it 0.75 and 0.25 in all.
      CMBCOM.WEIGHT[CMBCOM.NZONES] = 1.0f / L.REPCNT[p - 1];
      ++CMBCOM.NZONES;
    }
    // A site without points gets no area, so the final NAREAS can be smaller than NSITE.
    if (CMBCOM.NZONES > 0) {
      ++areas;
      CMBWAR(cunit, cwa);
    }
  }
  WACLOS(EXECOM.LUNGEO);
  if (areas == 0) {
    WACLOS(cunit);
    failTask(" NO SITE ZONES LISTS OUTPUT");
    return;
  }
  GETTTL("LOCATION / ALLOCATION COMBINE", CMBCOM.CMBTTL, "");
  CMBCOM.HDR.NAREAS = areas;
  cwa = 1;
  CMBWHD(cunit, cwa);
  WACLOS(cunit);
}

}  // namespace loc
