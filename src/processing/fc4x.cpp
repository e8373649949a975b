// FC4X: the zones master of zone building: each zone (or line) of the names
// list with the segment master records that border it, in master order.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "processing/bldcom.h"

namespace bld {

namespace {
bool zeroLength(const SegMst& m) {
  for (uint32_t k = 1; k < m.npts; ++k)
    if (SCR.x[m.first + k] != SCR.x[m.first] || SCR.y[m.first + k] != SCR.y[m.first]) return false;
  return true;
}

void traceZone(int32_t z) {
  const ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
  std::string s = " ZONE MASTER " + zoneName(z);
  for (int32_t i = 0; i < r.NSEGZ; ++i) {
    if (i % 10 == 0) s += '\n';
    s += fortran::formatI(r.MSPTRS[i], 8);
  }
  logLine(s);
}
}  // namespace

void FC4X(int32_t& status) {
  SHWTTL(1, "FORM ZONES MASTER FILE");
  if (EXECOM.DBGLEV > 1) {
    logLine("0XXXXXXXXX FC4X - FORM ZONES MASTER");
    logLine("");
    logLine("");
  }
  SCR.zon.assign(static_cast<size_t>(BLDCOM.NNAMES), ZonMst{});
  BLDCOM.zeroLength = 0;
  const int32_t n = static_cast<int32_t>(SCR.seg.size());
  for (int32_t s = 1; s <= n; ++s) {
    const SegMst& m = SCR.seg[static_cast<size_t>(s - 1)];
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(1X,'IZNLO=',I11,2X,'IZNHI=',I11)", {m.IZNLO, m.IZNHI}));
    // A segment of one point bounds nothing and makes no line: it is left
    // out of every zone and line, so its master record stays unused.
    if (zeroLength(m)) {
      ++BLDCOM.zeroLength;
      continue;
    }
    for (int32_t z : {m.IZNLO, m.IZNHI}) {
      if (z == kOutside) continue;
      ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
      if (++r.NSEGZ > BLDCOM.MAXBSEG) {
        SHWMSG("TOO MANY SEGMENTS IN ZONE");
        status = 55;
        return;
      }
      r.MSPTRS.push_back(segWa(s));
      if (EXECOM.DBGLEV > 3) traceZone(z);
    }
  }
}

}  // namespace bld
