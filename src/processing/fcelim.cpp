// FCELIM and LEFT: a nested polygon is either another zone's ring (one
// record then serves both zones), a hole bordering the outside, or a hole
// filled by several zones (dropped from its zone; what fills it is raised to
// at least its level). LEFT then turns every polygon counter-clockwise.
#include <algorithm>
#include <array>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "processing/bldcom.h"

namespace bld {

namespace {

struct Removed {
  int32_t pnum, zone;
};
// Filled by FCELIM, emptied by raiseRemovedHoles.
std::vector<Removed> gRemoved;

// Entry NUMBER of zone Z's list becomes WITH (0 removes it: the last entry
// moves into its place). Found by number, as earlier edits move entries.
void editList(int32_t z, int32_t number, int32_t with) {
  ZonMst& zr = SCR.zon[static_cast<size_t>(z - 1)];
  if (zr.listwa == 0) return;
  // Points straight into the shared pages, so an edit shows in every later read of the list.
  int32_t* e = SCR.pages.data() + (zr.listwa - 1);
  int32_t at = -1, last = -1;
  for (int32_t i = 0; i < zr.npoly; ++i) {
    if (e[i] == number && at < 0) at = i;
    if (e[i] != 0) last = i;
  }
  if (at < 0) return;
  if (with != 0) {
    e[at] = with;
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' REPEAT  POLY,TPOLPT ',6I6)", {at + 1, with}));
    return;
  }
  if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' REPEAT  TPOLP,LSTPNT ',6I6)", {at + 1, last + 1}));
  // Removing 5 from 5, 8, 9 gives 9, 8, 0. npoly still says 3 then; it drops to 0 only when the
  // sole remaining entry goes.
  e[at] = e[last];
  e[last] = 0;
  if (last == 0) zr.npoly = 0;
}

}  // namespace

// Looks through the other zones for the same ring and stops at the first match. Without a match,
// the ring's first segment decides between the outside and a hole filled by several zones.
void FCELIM(int32_t pnum, float area, int32_t depth, float payy, float paxx, int32_t zone, const char* zname) {
  int32_t qnum = 0, qzone = 0;
  std::vector<int32_t> list;
  for (int32_t z2 = 1; z2 <= BLDCOM.NNAMES && qnum == 0; ++z2) {
    ZonMst& r = SCR.zon[static_cast<size_t>(z2 - 1)];
    if (z2 == zone || r.npoly < 1 || r.listwa == 0) continue;
    int32_t count = r.npoly;
    RBLDPP(list, count, r.listwa);
    for (int32_t q : list) {
      const BldPol& Q = SCR.pol[static_cast<size_t>(q)];
      // The sign of the area depends on direction, so sizes are compared. Equality is exact, and
      // polygons already paired are passed over.
      if (std::fabs(Q.POLARE) == std::fabs(area) && Q.PNUMBR > 0 && Q.PAYY == payy && Q.PAXX == paxx) {
        qnum = q;
        qzone = z2;
        break;
      }
    }
  }
  BldPol& P = SCR.pol[static_cast<size_t>(pnum)];
  if (qnum != 0) {
    BldPol& Q = SCR.pol[static_cast<size_t>(qnum)];
    // The deeper record survives, this one on a tie, and the other zone's list is pointed to it. A
    // hole of depth 1 matching a ring of depth 0 is kept and replaces that ring.
    if (depth >= Q.PDEPTH) {
      Q.PNUMBR = -Q.PNUMBR;
      editList(qzone, qnum, pnum);
      // An odd depth is a hole, so the surviving record takes the name of the zone that fills it.
      if (P.PDEPTH % 2 == 1) std::memcpy(P.PZONE, Q.PZONE, 10);
      P.PNUMBR = -P.PNUMBR;
    } else {
      if (Q.PDEPTH % 2 == 1) std::memcpy(Q.PZONE, zname, 10);
      Q.PNUMBR = -Q.PNUMBR;
      editList(zone, pnum, qnum);
      P.PNUMBR = -P.PNUMBR;
    }
    return;
  }
  const SegMst& first = segAt(P.PPTRS.empty() ? 1 : P.PPTRS[0]);
  if (first.IZNLO == kOutside || first.IZNHI == kOutside) {
    std::memcpy(P.PZONE, "OUTSIDE   ", 10);
    return;
  }
  editList(zone, pnum, 0);
  gRemoved.push_back({pnum, zone});
}

// Gives the ring as one closed run of points. Each segment after the first skips its starting
// point, which repeats the previous end, and a negative pointer is read from its last point back.
void ringPoints(const BldPol& p, std::vector<float>& xs, std::vector<float>& ys) {
  xs.clear();
  ys.clear();
  for (int32_t ptr : p.PPTRS) {
    readPoints(segAt(ptr));
    const int32_t n = GEOCUR.NPTS;
    for (int32_t i = xs.empty() ? 0 : 1; i < n; ++i) {
      const int32_t at = ptr > 0 ? i : n - 1 - i;
      xs.push_back(XBUF[at]);
      ys.push_back(YBUF[at]);
    }
  }
  if (!xs.empty() && (xs.back() != xs.front() || ys.back() != ys.front())) {
    xs.push_back(xs.front());
    ys.push_back(ys.front());
  }
}

void raiseRemovedHoles() {
  std::vector<Removed> removed;
  // The swap also leaves the queue empty for the next build.
  removed.swap(gRemoved);
  if (removed.empty()) return;
  // Every polygon still listed by some zone, once.
  std::vector<int32_t> listed;
  std::vector<int32_t> list;
  for (ZonMst& r : SCR.zon) {
    if (r.npoly < 1 || r.listwa == 0) continue;
    int32_t count = r.npoly;
    RBLDPP(list, count, r.listwa);
    listed.insert(listed.end(), list.begin(), list.end());
  }
  // Without removing duplicates, a polygon listed by two zones would be raised twice by the same
  // hole.
  std::sort(listed.begin(), listed.end());
  listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
  std::vector<float> hx, hy, qx, qy;
  for (const Removed& h : removed) {
    const BldPol& H = SCR.pol[static_cast<size_t>(h.pnum)];
    ringPoints(H, hx, hy);
    const int32_t hn = static_cast<int32_t>(hx.size());
    for (int32_t q : listed) {
      BldPol& Q = SCR.pol[static_cast<size_t>(q)];
      // The window test spares most polygons the costly point tests.
      if (q == h.pnum || !(Q.win[0] >= H.win[0] && Q.win[1] <= H.win[1] && Q.win[2] >= H.win[2] && Q.win[3] <= H.win[3]))
        continue;
      ringPoints(Q, qx, qy);
      bool inside = true;
      for (size_t i = 0; i < qx.size() && inside; ++i) {
        bool vertex = false;
        // Neighbours share border points with the hole, so a point equal to one of its vertices
        // counts as inside without asking PNTINP.
        for (int32_t k = 0; k < hn && !vertex; ++k) vertex = hx[k] == qx[i] && hy[k] == qy[i];
        if (!vertex && !PNTINP(qx[i], qy[i], hn, hx.data(), hy.data())) inside = false;
      }
      // A ring of depth 0 in a hole of depth 1 goes to 1; each further dropped hole around it adds
      // its own depth.
      if (inside) Q.PDEPTH += H.PDEPTH;
    }
  }
}

// Sums y step times mean x along the ring, which is positive when counter-clockwise: the unit
// square from (0,0) by (1,0) gives 1. POLARE is not touched.
void LEFT() {
  if (EXECOM.DBGLEV > 1) {
    logLine("0XXXXXXXX LEFT - FIX POLY SEGS");
    logLine("");
    logLine("");
  }
  for (int32_t n = 1; n <= BLDCOM.npolrec; ++n) {
    BldPol& p = SCR.pol[static_cast<size_t>(n)];
    float a = 0.0f;
    for (int32_t ptr : p.PPTRS) {
      readPoints(segAt(ptr));
      const float s = ptr < 0 ? -1.0f : 1.0f;
      for (int32_t l = 1; l < GEOCUR.NPTS; ++l)
        a += s * (YBUF[l] - YBUF[l - 1]) * (XBUF[l - 1] + XBUF[l]) / 2.0f;
    }
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' POLYGON NO',I4,' AREA=',G16.8)", {n, a}));
    if (a < 0.0f) {
      // Turning a ring round needs both steps: pointers 1, 9, -17 become 17, -9, -1.
      std::reverse(p.PPTRS.begin(), p.PPTRS.end());
      for (int32_t& v : p.PPTRS) v = -v;
    }
  }
}

}  // namespace bld
