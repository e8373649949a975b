// FC2X: the segment master of zone building, one record per segment that
// separates two zones (or belongs to a line of the names list).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "processing/bldcom.h"

namespace bld {

namespace {
// NAMIDX looks the name up in the names list. A result below 1 becomes kOutside, so callers get
// either a 1-based zone number or that one marker.
int32_t numberOf(const char* name) {
  int32_t z = NAMIDX(name, reinterpret_cast<const char(*)[16]>(BLDCOM.names.data()), BLDCOM.NNAMES);
  return z < 1 ? kOutside : z;
}
}  // namespace

// Writes status only on failure (2 for too many segments or none kept), so the caller must clear
// it beforehand. Rebuilds SCR.seg and the shared point arrays from empty on each run.
void FC2X(int32_t option, int32_t& status) {
  SHWTTL(1, "FORM SEGMENTS MASTER FILE");
  if (EXECOM.DBGLEV > 1) {
    logLine("0XXXXXXXXXXXXX  FC2X - FORM SEG MASTER");
    logLine("");
    logLine("");
  }
  const GEOHDR& h = GEOCUR.HDR;
  BLDCOM.proj = h.PROJ;
  BLDCOM.ztype = h.ZTYPE;
  const int32_t unit = geoUnit();
  const int32_t nseg = h.NSEG;
  int32_t wa = h.WASEG;
  SCR.seg.clear();
  SCR.x.clear();
  SCR.y.clear();
  for (int32_t s = 0; s < nseg; ++s) {
    SegMst m;
    // Saved before GEORSG, which moves wa on to the next segment.
    m.MPTDAT = wa;
    GEORSG(unit, wa);
    if (option < 10) {
      m.IZNLO = numberOf(GEOTXT.LZONE);
      m.IZNHI = numberOf(GEOTXT.RZONE);
    } else {
      // A line has one name, so the high side is always outside and FC4X lists the segment once.
      m.IZNLO = numberOf(GEOTXT.LINNAM);
      m.IZNHI = kOutside;
    }
    // Equal sides separate nothing. This also drops segments with neither name in the list, as
    // both are then kOutside.
    if (m.IZNLO == m.IZNHI || GEOCUR.NPTS < 1) continue;
    // Segment idents are word addresses of 8-word records.
    if (static_cast<int64_t>(SCR.seg.size()) * 8 + 1 > kMaxWord) {
      // With n segments kept the next ident is 8n + 1, so 17 for the third.
      SHWMSG("TOO MANY SEGMENTS FOR SEGMENT MASTER");
      status = 2;
      return;
    }
    // Must be taken before the inserts below: it is the index where this segment's points will
    // start.
    m.first = static_cast<uint32_t>(SCR.x.size());
    m.npts = static_cast<uint32_t>(GEOCUR.NPTS);
    SCR.x.insert(SCR.x.end(), XBUF, XBUF + GEOCUR.NPTS);
    SCR.y.insert(SCR.y.end(), YBUF, YBUF + GEOCUR.NPTS);
    m.nfc = GEOCUR.NFCS;
    std::copy(GEOLST.FCSEG, GEOLST.FCSEG + GEOCUR.NFCS, m.fc);
    const int32_t last = GEOCUR.NPTS - 1;
    m.y1 = YBUF[0];
    m.x1 = XBUF[0];
    m.y2 = YBUF[last];
    m.x2 = XBUF[last];
    SCR.seg.push_back(m);
    if (EXECOM.DBGLEV > 3)
      logLine(fortran::line("(1X,'IZNLO=',I11,2X,'IZNHI=',I11,2X,'MPTDAT=',I8,2A10)",
                            {m.IZNLO, m.IZNHI, m.MPTDAT, std::string_view(GEOTXT.LZONE, 10),
                             std::string_view(GEOTXT.RZONE, 10)}));
  }
  const int32_t count = static_cast<int32_t>(SCR.seg.size());
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("(1X,I8,' SEGMENTS')", {count}));
  if (count < 1) {
    SHWMSG("NO SEGMENTS FOUND");
    status = 2;
  }
}

}  // namespace bld
