// A small geographic file holding one record of every kind, written through
// the record routines: two zones, two polygons, three segments (one with an
// address block), a site, a line network, a fast polygon and its window.
#pragma once

#include <cstring>
#include <string>

#include "files/geofile.h"
#include "files/wafile.h"

namespace geofix {

// Fills a fixed-length field: blanks first, then s, cut at n characters, with no closing null.
// ZONEA in 10 characters becomes ZONEA and five blanks. The field must have room for n.
inline void text(char* field, size_t n, const std::string& s) {
  std::memset(field, ' ', n);
  std::memcpy(field, s.data(), std::min(n, s.size()));
}

// Word addresses of what was written.
struct Layout {
  // segs is the first segment, seg2 and seg3 the other two; end is the word after the names list.
  // Neighbouring addresses differ by the length of the records between them.
  int32_t zones, polys, segs, seg2, seg3, points, nets, fasts, pwnds, znames, end;
};

// Fills the shared blocks and lets each writer store them at wa and move wa on. The header goes
// out twice: first to find where the records begin, and at the end with the counts and addresses
// known by then. The unit is closed on return, but the blocks keep their last values.
inline Layout writeSample(int32_t unit, const std::string& path) {
  Layout at{};
  std::memset(&GEOCUR, 0, sizeof GEOCUR);
  text(GEOTXT.FTITLE, 80, "SAMPLE GEOGRAPHIC FILE");
  WAOPEN(unit, path, 2);
  int32_t wa;
  GEOWHD(unit, wa);
  // A reference into GEOCUR, so what is set through h reaches the second GEOWHD.
  GEOHDR& h = GEOCUR.HDR;
  // Segments.
  at.segs = wa;
  const float xs[3][4] = {{0, 1, 1, 0}, {0, 0, 0, 0}, {5, 6, 7, 8}};
  const float ys[3][4] = {{0, 0, 1, 1}, {1, 0, 0, 0}, {5, 5, 6, 6}};
  const int32_t npts[3] = {4, 2, 4};
  for (int s = 0; s < 3; ++s) {
    if (s == 1) at.seg2 = wa;
    if (s == 2) at.seg3 = wa;
    text(GEOTXT.LZONE, 10, s == 2 ? "OUTSIDE" : "ZONEA");
    text(GEOTXT.RZONE, 10, "OUTSIDE");
    text(GEOTXT.LINNAM, 10, s == 2 ? "ROAD1" : "");
    GEOCUR.SEGMRK = 0;
    GEOCUR.LPOLWA = 0;
    GEOCUR.RPOLWA = 0;
    GEOCUR.SEGID = 100 + s;
    // A count or flag of 0 keeps the codes and the address block out of the record, although the
    // lists are filled for all three segments.
    GEOCUR.NFCS = s == 2 ? 2 : 0;
    GEOLST.FCSEG[0] = 1;
    GEOLST.FCSEG[1] = 12;
    GEOCUR.ADRFLG = s == 2 ? 1 : 0;
    text(GEOLST.ADRTXT, 30, "HIGH STREET");
    for (int k = 0; k < 6; ++k) GEOLST.ADRNUM[k] = k + 1;
    GEOLST.ADRVAL = 2.5f;
    GEOCUR.NPTS = npts[s];
    for (int k = 0; k < npts[s]; ++k) {
      XBUF[k] = xs[s][k];
      YBUF[k] = ys[s][k];
    }
    GEOCUR.SWIND[0] = 99.0f;  // recomputed on write
    GEOWSG(unit, wa);
  }
  h.NSEG = 3;
  h.WASEG = at.segs;
  // Polygons.
  at.polys = wa;
  text(GEOTXT.PZONE, 10, "ZONEA");
  text(GEOTXT.PINZON, 10, "NOT-INSIDE");
  GEOCUR.PWIND[0] = 0;
  GEOCUR.PWIND[1] = 1;
  GEOCUR.PWIND[2] = 0;
  GEOCUR.PWIND[3] = 1;
  GEOCUR.PAREA = 1.0f;
  GEOCUR.PCX = 0.5f;
  GEOCUR.PCY = 0.5f;
  GEOCUR.POLID = 7;
  GEOCUR.PLEVEL = 0;
  GEOCUR.NSEGP = 2;
  GEOLST.SEGLST[0] = at.segs;
  // A negated address still names the same record; GEORSG accepts it.
  GEOLST.SEGLST[1] = -at.seg2;
  GEOWPL(unit, wa);
  int32_t poly2 = wa;
  text(GEOTXT.PZONE, 10, "ZONEB");
  // Values not set again, such as the window, the area and POLID 7, carry over from the first
  // polygon.
  GEOCUR.NSEGP = 1;
  GEOLST.SEGLST[0] = at.seg3;
  GEOCUR.PLEVEL = 1;
  GEOWPL(unit, wa);
  h.NPOLY = 2;
  h.WAPOLY = at.polys;
  // Zones.
  at.zones = wa;
  text(GEOTXT.ZONNAM, 10, "ZONEA");
  GEOCUR.NPOLZ = 1;
  GEOCUR.NFCZ = 1;
  GEOLST.FCZON[0] = 3;
  GEOLST.POLLST[0] = at.polys;
  GEOWZN(unit, wa);
  text(GEOTXT.ZONNAM, 10, "ZONEB");
  GEOCUR.NFCZ = 0;
  GEOLST.POLLST[0] = poly2;
  GEOWZN(unit, wa);
  h.NZONE = 2;
  h.WAZONE = at.zones;
  // A site.
  at.points = wa;
  text(GEOTXT.PNTNAM, 40, "TOWN HALL OF THE SAMPLE MAP");
  GEOCUR.PX = 0.25f;
  GEOCUR.PY = 0.75f;
  GEOCUR.NFCP = 1;
  GEOLST.FCPNT[0] = 40;
  GEOWPT(unit, wa);
  h.NPNT = 1;
  h.WAPNT = at.points;
  // A line network.
  at.nets = wa;
  text(GEOTXT.NETNAM, 10, "ROAD1");
  for (int k = 0; k < 4; ++k) GEOCUR.NWIND[k] = static_cast<float>(5 + k);
  GEOCUR.NSEGN = 1;
  GEOCUR.NETSEG[0] = at.seg3;
  GEOWNT(unit, wa);
  h.NNET = 1;
  h.WANET = at.nets;
  // A fast polygon and its window.
  at.fasts = wa;
  text(GEOTXT.FSTNAM, 10, "ZONEA");
  GEOCUR.NPTF = 5;
  GEOCUR.FVAL = 1.0f;
  GEOCUR.NFCF = 0;
  const float fx[5] = {0, 1, 1, 0, 0}, fy[5] = {0, 0, 1, 1, 0};
  for (int k = 0; k < 5; ++k) {
    FSTXY.FX[k] = fx[k];
    FSTXY.FY[k] = fy[k];
  }
  GEOWFP(unit, wa);
  h.NFAST = 1;
  h.WAFAST = at.fasts;
  at.pwnds = wa;
  GEOCUR.PWWIND[0] = 0;
  GEOCUR.PWWIND[1] = 1;
  GEOCUR.PWWIND[2] = 0;
  GEOCUR.PWWIND[3] = 1;
  GEOCUR.FSTWA = at.fasts;
  GEOWPW(unit, wa);
  h.WAPWND = at.pwnds;
  // Zone names list.
  at.znames = wa;
  // Two names of 16 characters each make 32; the zone records hold the same names in 10.
  WAPUTC(unit, "ZONEA           ZONEB           ", 32, wa);
  h.NZNAM = 2;
  h.WAZNAM = at.znames;
  h.WXMIN = 0;
  h.WXMAX = 8;
  h.WYMIN = 0;
  h.WYMAX = 6;
  h.ZTYPE = 1;
  h.MAXLEV = 1;
  h.FCMIN[1] = 1;
  h.FCMAX[1] = 12;
  h.FCMIN[2] = 40;
  h.FCMAX[2] = 40;
  h.PROJ = -1;
  h.PRJPAR[0] = 1.0e10;
  h.PRJPAR[14] = -0.125;
  // Must be saved before the next call, because GEOWHD sets wa itself.
  at.end = wa;
  GEOWHD(unit, wa);
  WACLOS(unit);
  return at;
}

}  // namespace geofix
