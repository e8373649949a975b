// The geographic file (.GEO): title, stamp, the 76-word header GEOHDR, then
// partitions of zone, polygon, segment, point, line-network, fast-polygon
// and polygon-window records, which refer to each other by word address.
// Records are read into and written from one current record of each kind
// (GEOCUR, GEOTXT, GEOLST, XBUF/YBUF, FSTXY).
//
// The readers check every count they read against the capacity of its block
// and against the file's size; a record that does not fit refuses the file
// with WaError (status 99) carrying the message, so a damaged file never
// overruns a block.
#pragma once

#include <cstdint>
#include <string>

// Header word n is file word 25 + n.
struct GEOHDR {
  int32_t VERSNO;
  int32_t AMALG;
  int32_t WAZONE, WAPOLY, WASEG, WAPNT, WANET, WAFAST, WAPWND;
  int32_t WAZNAM, WALNAM, WASNAM;
  int32_t NZONE, NPOLY, NSEG, NPNT, NNET, NFAST;
  int32_t NZNAM, NLNAM, NSNAM;
  float WXMIN, WXMAX, WYMIN, WYMAX;
  int32_t ZTYPE;
  int32_t MAXLEV;
  // Largest polygons per zone, segments per polygon, segments per network,
  // points per segment and points per fast polygon: kept by the writers.
  int32_t PZ, SP, SL, XS, XF;
  // Zones, segments, points, fast polygons.
  int32_t FCMIN[4], FCMAX[4];
  int32_t PROJ, PRJUNT, PRJZON, PRJSPH;
  float PRJSPR[2];
  // Each in two words, low-order word first.
  double PRJPAR[15];
};
static_assert(sizeof(GEOHDR) == 76 * 4);

namespace geo {
constexpr int32_t kVersion = 10;
constexpr int32_t kMaxPolysInZone = 500;
constexpr int32_t kMaxSegsInPoly = 5000;
constexpr int32_t kMaxPointsInSeg = 5000;
constexpr int32_t kMaxSegsInNet = 100;
constexpr int32_t kMaxPointsInFast = 20000;
constexpr int32_t kMaxCodes = 10;
}  // namespace geo

struct GEOCUR_t {
  GEOHDR HDR;
  // Zone.
  int32_t NPOLZ, NFCZ;
  // Polygon: window, area, centroid, identifier, level, segment count.
  float PWIND[4];
  float PAREA, PCX, PCY;
  int32_t POLID, PLEVEL, NSEGP;
  // Segment.
  int32_t SEGMRK, LPOLWA, RPOLWA, SEGID, NFCS, ADRFLG, NPTS;
  float SWIND[4];
  // Point.
  float PX, PY;
  int32_t NFCP;
  // Line network.
  float NWIND[4];
  int32_t NSEGN;
  int32_t NETSEG[geo::kMaxSegsInNet];
  // Fast polygon.
  int32_t NPTF;
  float FVAL;
  int32_t NFCF;
  // Polygon-window entry.
  float PWWIND[4];
  int32_t FSTWA;
};

struct GEOTXT_t {
  char FTITLE[80];
  char FIDENT[20];
  char PNTNAM[40];
  char ZONNAM[10];
  char PZONE[10];
  char PINZON[10];
  char LZONE[10];
  char RZONE[10];
  char LINNAM[10];
  char NETNAM[10];
  char FSTNAM[10];
};

struct GEOLST_t {
  int32_t SEGLST[5004];  // the polygon's signed segment addresses
  int32_t POLLST[504];   // the zone's polygon addresses
  // Address block of a segment: text, left start/end/code, right start/end/code, a real.
  char ADRTXT[30];
  int32_t ADRNUM[6];
  float ADRVAL;
  int32_t FCSEG[geo::kMaxCodes];
  int32_t FCZON[geo::kMaxCodes];
  int32_t FCPNT[geo::kMaxCodes];
  int32_t FCFST[geo::kMaxCodes];
};

struct FSTXY_t {
  float FX[20001];
  float FY[20001];
};

extern GEOCUR_t GEOCUR;
extern GEOTXT_t GEOTXT;
extern GEOLST_t GEOLST;
extern float XBUF[5004];
extern float YBUF[5004];
extern FSTXY_t FSTXY;

// Opens NAME on UNIT in MODE (-1 or 1) and reads title, stamp and header.
// STATUS 0, or 99 after its message when the version is not 10 or the
// header's counts and addresses do not fit the file; the file stays open.
void GEORHD(int32_t unit, int32_t mode, const std::string& name, int32_t& status);
// Writes title, a new stamp and the header (version 10) from word 1; WA
// ends at 102.
void GEOWHD(int32_t unit, int32_t& wa);

void GEORZN(int32_t unit, int32_t& wa);
void GEOWZN(int32_t unit, int32_t& wa);
void GEORPL(int32_t unit, int32_t& wa);
void GEOWPL(int32_t unit, int32_t& wa);
// A negative WA (a reversed segment reference) is first made positive in
// the caller's variable.
void GEORSG(int32_t unit, int32_t& wa);
// Recomputes the segment's window from its points, then writes it.
void GEOWSG(int32_t unit, int32_t& wa);
void GEORPT(int32_t unit, int32_t& wa);
void GEOWPT(int32_t unit, int32_t& wa);
void GEORNT(int32_t unit, int32_t& wa);
void GEOWNT(int32_t unit, int32_t& wa);
void GEORFP(int32_t unit, int32_t& wa);
void GEOWFP(int32_t unit, int32_t& wa);
void GEORPW(int32_t unit, int32_t& wa);
void GEOWPW(int32_t unit, int32_t& wa);

// Bounding window (xmin, xmax, ymin, ymax) of the first N points; with N
// below 2 the first point.
void PTSWND(float* window, int32_t n, const float* x, const float* y);
