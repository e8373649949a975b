// FC5X: the polygon step of zone building. Zone by zone the bordering
// segments are joined into rings, measured, ordered and nested, and each
// ring becomes a polygon record listed by its zone; then shared and
// redundant polygons are settled and every polygon is turned one way round.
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
#include "processing/bldcom.h"

namespace bld {

namespace {

// Runs twice in FC5X, before and after the redundant polygons are settled, so the two traces can
// be compared. Zones without a polygon list are passed over.
void dumpStructure() {
  if (EXECOM.DBGLEV <= 3) return;
  logLine("");
  logLine("XXX POLYGON STRUCTURE");
  logLine("");
  for (int32_t z = 1; z <= BLDCOM.NNAMES; ++z) {
    ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
    if (r.npoly < 1 || r.listwa == 0) continue;
    std::vector<int32_t> list;
    int32_t count = r.npoly;
    RBLDPP(list, count, r.listwa);
    for (int32_t n : list) {
      const BldPol& p = SCR.pol[static_cast<size_t>(n)];
      logLine(fortran::line("(1X,'ZONE NAME = ',A10,2X,'POLYGON NUMBER = ',I3,2X,'DEPTH = ',I2)",
                            {std::string_view(p.PZONE, 10), p.PNUMBR, p.PDEPTH}));
      for (size_t k = 0; k < p.PPTRS.size(); ++k)
        logLine(fortran::line("(5X,'PPRTS(',I4,') = ',I10)", {static_cast<int32_t>(k + 1), p.PPTRS[k]}));
    }
  }
}

}  // namespace

// Works in two passes. The first builds every zone's polygon records and lists; the second settles
// shared and nested ones, which needs all zones complete because FCELIM searches the other zones'
// lists. A non-zero status ends the step at once, with the records made so far left in SCR.
void FC5X(int32_t& status) {
  SHWTTL(1, "FORM POLYGONS");
  if (EXECOM.DBGLEV > 1) {
    logLine("0XXXXXXXXXXXXX FC5X - FORM POLYGONS ");
    logLine("");
    logLine("");
  }
  // Polygon numbers, segment positions and list addresses all count from 1. SCR.pol gets one blank
  // record at index 0, so a polygon number serves directly as its index.
  int32_t next = 1, ptsegp = 1, page = 1;
  SCR.pol.assign(1, BldPol{});
  SCR.pages.clear();
  ZoneWork w;
  std::vector<int32_t> list;
  // Held in 64 bits so that the product with the polygon number in the limit check cannot
  // overflow.
  const int64_t recordWords = 15 + BLDCOM.MAXBSEG;
  for (int32_t z = 1; z <= BLDCOM.NNAMES; ++z) {
    const std::string name = zoneName(z);
    ZonMst& zr = SCR.zon[static_cast<size_t>(z - 1)];
    if (zr.NSEGZ < 1) continue;
    w.n = zr.NSEGZ;
    w.x1.resize(static_cast<size_t>(w.n));
    w.y1.resize(static_cast<size_t>(w.n));
    w.x2.resize(static_cast<size_t>(w.n));
    w.y2.resize(static_cast<size_t>(w.n));
    for (int32_t i = 0; i < w.n; ++i) {
      const SegMst& m = segAt(zr.MSPTRS[static_cast<size_t>(i)]);
      if (EXECOM.DBGLEV > 3) {
        logLine(fortran::line("(1X,'MSPTRS(',I2,') = ',I7)", {i + 1, zr.MSPTRS[static_cast<size_t>(i)]}));
        logLine(fortran::line("(' B X1 Y1 X2 Y2',4F12.3)", {m.x1, m.y1, m.x2, m.y2}));
      }
      // Position i here matches MSPTRS[i]. Rings name segments by this position plus 1, which is
      // why the walk below looks up cur - 1.
      w.x1[static_cast<size_t>(i)] = m.x1;
      w.y1[static_cast<size_t>(i)] = m.y1;
      w.x2[static_cast<size_t>(i)] = m.x2;
      w.y2[static_cast<size_t>(i)] = m.y2;
    }
    // Order matters: FCRING finds the rings, then FCSORT supplies the area, depth and window that
    // the records below read by ring index.
    FCRING(w, status);
    if (status != 0) return;
    const int32_t nr = static_cast<int32_t>(w.rings.size());
    SHWTTL(1, fortran::line("(' ZONE ',A10,' HAS',I5,' POLYGONS')", {name, nr}));
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' ZONE ',A10,' HAS ',I3,' RINGS')", {name, nr}));
    float zoneArea = 0.0f;
    FCSORT(w, zr, zoneArea);
    zr.npoly = nr;
    list.clear();
    for (int32_t r = 0; r < nr; ++r) {
      // Polygon records lie at (15 + MAXBSEG) x n + 1 in the layer's words.
      if (recordWords * next + 1 > kMaxWord) {
        SHWMSG(fortran::line("(' MORE THAN',I8,' POLYGONS: USE A SMALLER MAX NO LINE SEGMENTS')",
                             {static_cast<int32_t>((kMaxWord - 1) / recordWords)}));
        status = 1234;
        return;
      }
      const Ring& ring = w.rings[static_cast<size_t>(r)];
      BldPol p;
      std::memcpy(p.PZONE, name.data(), 10);
      p.PPTRS.reserve(static_cast<size_t>(ring.count));
      int32_t cur = ring.first, exit = 2;
      for (int32_t k = 0; k < ring.count; ++k) {
        p.PPTRS.push_back(zr.MSPTRS[static_cast<size_t>(cur - 1)]);
        const Link l = w.at(cur, exit);
        // No segment is joined at this end, so the chain stops here even if ring.count is larger.
        if (l.seg == 0) break;
        cur = l.seg;
        // The next segment is entered at l.end and left by its other end: entered at end 1 it is
        // left by 2, entered at 2 it is left by 1.
        exit = 3 - l.end;
      }
      p.out = false;
      p.PNUMBR = next++;
      p.PTSEGP = ptsegp;
      ptsegp += ring.count;
      // Counted from the pointers actually gathered, which can be fewer than ring.count when the
      // walk stops early.
      p.NSEGIP = static_cast<int32_t>(p.PPTRS.size());
      const float a = w.area[static_cast<size_t>(r)];
      // A geographic area sum is already in hectares; a planar one is twice the area.
      p.POLARE = BLDCOM.proj == 0 ? a : 0.5f * a;
      p.PDEPTH = w.depth[static_cast<size_t>(r)];
      const auto& win = w.win[static_cast<size_t>(r)];
      // The centre of the ring's window, (10 + 20) / 2 = 15 for a range of 10 to 20. FCELIM
      // compares both centre values exactly to find the same ring in another zone, so any change
      // here must apply to all records alike.
      p.PAYY = (win[2] + win[3]) / 2.0f;
      p.PAXX = (win[0] + win[1]) / 2.0f;
      std::memcpy(p.win, win.data(), sizeof p.win);
      if (EXECOM.DBGLEV > 3) {
        logLine(fortran::line("(12X,'LOOP ',I3,' OF ',I3,' IRING(1,2,3,II) = ',3(I3,1X))",
                              {r + 1, nr, ring.first, ring.start, ring.count}));
        logLine(fortran::line("(1X,'PZONE = ',A10,/,1X,'PNUMBR = ',I3,/,1X,'PTSEGP = ',I3,/,1X,'NSEGIP = ',I3,/,1X,"
                              "'POLARE = ',E12.3,/,1X,'PDEPTH = ',I3,/,1X,'PAYY = ',E12.3,/,1X,'PAXX = ',E12.3,/,"
                              "1X,'RING NO. = ',I3,/)",
                              {std::string_view(p.PZONE, 10), p.PNUMBR, p.PTSEGP, p.NSEGIP, p.POLARE, p.PDEPTH,
                               p.PAYY, p.PAXX, r + 1}));
        for (size_t k = 0; k < p.PPTRS.size(); ++k)
          logLine(fortran::line("(1X,'PPTRS(',I4,') = ',I10)", {static_cast<int32_t>(k + 1), p.PPTRS[k]}));
        logLine(" " + std::string(49, '*'));
      }
      list.push_back(p.PNUMBR);
      FCWPOL(p, p.PNUMBR);
    }
    if (nr > 0) {
      // A 1-based place in SCR.pages, so 0 can mean no list. If the first zone has 3 polygons its
      // list starts at 1 and the next one at 4.
      zr.listwa = page;
      page += nr;
      WBLDPP(list, nr, zr.listwa);
    }
    FCZWIN(w, zr, zoneArea);
  }
  BLDCOM.npolrec = next - 1;
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' NO POLYGON RECS=',I9)", {BLDCOM.npolrec}));
  dumpStructure();

  SHWTTL(1, "ELIMINATE REDUNDANT POLYGONS");
  std::vector<int32_t> entries;
  for (int32_t z = 1; z <= BLDCOM.NNAMES; ++z) {
    ZonMst& zr = SCR.zon[static_cast<size_t>(z - 1)];
    if (zr.npoly < 1 || zr.listwa == 0) continue;
    // Works on a copy, because FCELIM edits the stored lists, this zone's included, while the loop
    // below runs.
    RBLDPP(entries, zr.npoly, zr.listwa);
    if (EXECOM.DBGLEV > 3) {
      std::string s = " ELIMINATE DEPTHS " + zoneName(z);
      for (size_t k = 0; k < entries.size(); ++k) {
        s += fortran::formatI(entries[k], 8);
        if (k % 10 == 9) s += '\n';
      }
      logLine(s);
    }
    const std::string name = zoneName(z);
    for (int32_t e : entries) {
      const BldPol& p = SCR.pol[static_cast<size_t>(e)];
      // Depth 0 is an outermost ring and needs no settling. A number below zero marks a polygon
      // already paired with its twin by an earlier call, so a shared ring is not handled a second
      // time from the other zone.
      if (p.PDEPTH > 0 && p.PNUMBR > 0) FCELIM(p.PNUMBR, p.POLARE, p.PDEPTH, p.PAYY, p.PAXX, z, name.c_str());
    }
  }
  // Has to wait until every zone has been through FCELIM: it uses the full set of dropped holes
  // and the lists as finally edited.
  raiseRemovedHoles();
  dumpStructure();
  LEFT();
}

}  // namespace bld
