// LOCATE's set-up: option 1000 initialises the register, 1010 counts the
// point records of each display item, 1001 reads the demand points (they
// replace the old ones only when the whole reading succeeds).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "sites/locate.h"

namespace loc {
namespace {

// Leaves the header in GEOCUR.HDR for the caller. On false failTask has already run, so callers
// just return.
bool openGeo() {
  int32_t status = 0;
  GEORHD(EXECOM.LUNGEO, -1, textutil::trimmed(std::string(filnam::inputFull(5), filnam::kFull), filnam::kFull),
         status);
  if (status != 0) {
    failTask("");
    return false;
  }
  return true;
}

// Gives the 1-based place in the displayed list, or 0 when the name is not there; REPCNT is
// therefore indexed with the result minus 1.
int32_t displayed(const char* name) {
  return NAMIDX(name, MAPLST, std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1));
}

}  // namespace

void setup1000(LocCom& L) {
  SHWTTL(1, "NUSTO INITIALISATION");
  L.FWRATE = 0.5f;
  L.LALAST = 0;
  LocPar p = L.par;
  // Resets every parameter to its default, then puts back the window limits saved in p. PXMIN is
  // not among them and stays at kUnsetLimit until demand1001 sets it.
  L.par = LocPar{};
  L.par.DXMIN = p.DXMIN;
  L.par.DYMIN = p.DYMIN;
  L.par.DXMAX = p.DXMAX;
  L.par.DYMAX = p.DYMAX;
  L.par.PXMAX = p.PXMAX;
  L.par.PYMIN = p.PYMIN;
  L.par.PYMAX = p.PYMAX;
  L.NBARR = 0;
  L.NFWAY = 0;
  L.LAOBJ = 1;
  for (int32_t s = 0; s < kSolutions; ++s) {
    L.sol[s].NSITES = 0;
    char name[16];
    // The number takes two places, so the first name is "SOLUTION 1" with a blank before the
    // digit.
    std::snprintf(name, sizeof name, "SOLUTION%2d", s + 1);
    L.sol[s].SOLNAM = name;
    for (auto& site : L.sol[s].site) site = Site{};
  }
  L.OWNNAM.clear();
  L.LACUR = 1;
  state(st::SAMODE) = 3;
}

void repeats1010(LocCom& L) {
  SHWTTL(1, "REPEATED DATA POINTS");
  // Sized and zeroed before the file is opened, so a failed opening leaves zero counts rather than
  // those of an earlier map.
  L.REPCNT.assign(itm::kSlots - 1, 0);
  if (!openGeo()) return;
  const GEOHDR h = GEOCUR.HDR;
  int32_t wa = h.WAPNT;
  for (int32_t k = 0; k < h.NPNT; ++k) {
    GEORPT(EXECOM.LUNGEO, wa);
    int32_t p = displayed(GEOTXT.PNTNAM);
    if (p == 0) continue;  // not on the map shown (a windowed map)
    // The counters are 16 bits wide, so counting stops at 32767 instead of wrapping to a negative
    // number.
    if (L.REPCNT[p - 1] < 32767) ++L.REPCNT[p - 1];
  }
  WACLOS(EXECOM.LUNGEO);
  if (EXECOM.DBGLEV > 3)
    for (int32_t p = 0; p < std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1); ++p)
      logLine(fortran::line("(' POINT COUNT ',A,I3)", {std::string_view(MAPLST[p], 16), int32_t(L.REPCNT[p])}));
}

void demand1001(LocCom& L) {
  SHWTTL(1, "READ DATA POINTS");
  // The place found in TMPLST is used below as the row in ATTCOL, which only fits while both lists
  // have the same length.
  if (MAPCOM.NTEMP != MAPCOM.NATREC[0]) {
    failTask("TEMPORARY LIST IS NOT THE ATTRIBUTE FILE LIST");
    return;
  }
  if (!openGeo()) return;
  const GEOHDR h = GEOCUR.HDR;
  float unitkm;
  if (MAPCOM.MAPPRJ != 0) {
    unitkm = 1000.0f;
  } else {
    const float pi = 4.0f * std::atan(1.0f);
    // For a map in degrees, a is the degrees of latitude in one kilometre and b those of longitude
    // at the middle latitude; UNITKM is their mean. At 60 degrees a is about 0.00898 and b about
    // 0.01797, giving about 0.01347.
    float phi = pi / 180.0f * std::fabs((h.WYMIN + h.WYMAX) * 0.5f);
    float K = 2.0f * pi * 6378.2f, a = 360.0f / K, b = a / std::cos(phi);
    unitkm = (a + b) * 0.5f;
  }
  if (h.NPNT > itm::kSlots - 1) {
    failTask("TOO MANY POINTS");
    return;
  }
  std::string atdesc(MAPCOM.ATDESC[0], 30);
  logLine("");
  for (const auto& l : fortran::write("(/,/,/,/,' ================== DEMAND POINTS =========',/,10X,A,/,7X,'NAME',11X,"
                                      "'X',11X,'Y',8X,'DEMAND')",
                                      {std::string_view(atdesc)}))
    logLine(l);
  std::vector<float> dx, dy;
  std::vector<int32_t> dw;
  std::vector<std::string> dn;
  int64_t total = 0, lo = 0, hi = 0;
  // Any other size means repeats1010 has not filled the table. The count is then taken as 0, and
  // the first point with a value ends in the system error below.
  const bool haveCounts = L.REPCNT.size() == size_t(itm::kSlots - 1);
  int32_t wa = h.WAPNT;
  for (int32_t k = 0; k < h.NPNT; ++k) {
    GEORPT(EXECOM.LUNGEO, wa);
    const char* name = GEOTXT.PNTNAM;
    int32_t t = NAMIDX(name, TMPLST, std::clamp(MAPCOM.NTEMP, 0, itm::kSlots - 1));
    if (t == 0) continue;
    int32_t p = displayed(name);
    if (p == 0) continue;  // not on the map shown
    if (int32_t(dx.size()) + 1 > kMaxDem) {
      failTask("TOO MANY DEMAND POINTS");
      return;
    }
    float v = ATTARR.ATTCOL[0][t];
    int64_t w = 0;
    if (v < 0.0f) {
      failTask("NEGATIVE ATTRIBUTE VALUE");
      return;
    }
    // A point whose value is missing is kept, with a demand of 0.
    if (v != EXECOM.RMISS) {
      int32_t count = haveCounts ? L.REPCNT[p - 1] : 0;
      if (count < 1) {
        failTask("MULTIPLE SYSTEM ERROR");
        return;
      }
      // The zone's value is shared equally among its point records and the fraction is dropped: 10
      // over 3 records gives 3 each, so TOTDEM gets 9.
      double q = std::trunc(double(v) / count);
      // Tested while still a double, because DEMW holds 32-bit values.
      if (q > 2147483647.0) {
        failTask("DEMAND BEYOND 32 BITS AT " + std::string(name, 10));
        return;
      }
      w = int64_t(q);
    }
    total += w;
    if (dx.empty()) lo = hi = w;
    lo = std::min(lo, w);
    hi = std::max(hi, w);
    dx.push_back(GEOCUR.PX);
    dy.push_back(GEOCUR.PY);
    dw.push_back(int32_t(w));
    // toCmb1300 copies 16 characters from each of these names, so the padding must stay that wide.
    dn.push_back(textutil::padded(std::string(name, 10), 16));
    logLine(fortran::line("(I5,1X,A10,2G12.4,I8)", {int32_t(dx.size()), std::string_view(name, 10), GEOCUR.PX,
                                                    GEOCUR.PY, int32_t(w)}));
  }
  WACLOS(EXECOM.LUNGEO);
  if (dx.empty()) {
    failTask("NO MATCHING POINTS IN ATTRIBUTE FILE");
    return;
  }
  // Values from 5 to 14 differ by 9 and are refused; 5 to 15 pass.
  if (hi - lo < 10) {
    failTask(fortran::line("('DEMAND ATTRIBUTE VALUE RANGE TOO SMALL',I3)", {hi}));
    return;
  }
  // Nothing in L has been changed before this point, and no step after it can call failTask.
  L.NDEM = int32_t(dx.size());
  L.DEMX = std::move(dx);
  L.DEMY = std::move(dy);
  L.DEMW = std::move(dw);
  L.DEMNAM = std::move(dn);
  L.TOTDEM = total;
  L.par.UNITKM = unitkm;
  L.par.DXMIN = h.WXMIN;
  L.par.DYMIN = h.WYMIN;
  L.par.DXMAX = h.WXMAX;
  L.par.DYMAX = h.WYMAX;
  L.par.PXMIN = h.WXMIN;
  L.par.PXMAX = h.WXMAX;
  L.par.PYMIN = h.WYMIN;
  L.par.PYMAX = h.WYMAX;
  // The middle bound keeps sites times demand points within kMaxCel: 1000 points allow 120000/1000
  // = 120 sites, below the fixed 200. There are also never more sites than demand points. NDEM is
  // at least 1 here because an empty list returned earlier.
  L.MAXSIT = std::min({kMaxSites, kMaxCel / L.NDEM, L.NDEM});
  L.LAVDSC = atdesc + std::string(10, ' ');
  L.LALAST = 0;
}

}  // namespace loc
