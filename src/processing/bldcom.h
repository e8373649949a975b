// The building block of zone building: the building names list that BLDLST
// makes and BLDZON numbers zones and lines by, the limits asked by the set-up,
// and the four scratch stores of one BLDZON run, kept in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bld {

constexpr int32_t kOutside = 2147483647;  // zone number of the outside
constexpr int32_t kNameCapacity = 15000;
constexpr int32_t kMaxRings = 500;        // polygons per zone
constexpr int32_t kMaxSegLimit = 5000;    // segments per polygon, system maximum
constexpr int32_t kLmpol = 12;
// The largest word address of the word-addressed layer.
constexpr int64_t kMaxWord = 2147483647;

using Name16 = std::array<char, 16>;

// Segment master record: one per segment that separates two zones.
struct SegMst {
  int32_t IZNLO = 0, IZNHI = 0;
  float y1 = 0, x1 = 0, y2 = 0, x2 = 0;  // first and last point
  int32_t MPTDAT = 0;                    // segment's word address in the GEO file
  bool used = false;
  // The segment's points and codes, kept from the one reading of the file.
  uint32_t first = 0, npts = 0;
  int32_t nfc = 0;
  int32_t fc[10] = {};
};

// Zones master record of one names-list entry.
struct ZonMst {
  int32_t npoly = 0;   // polygons
  int32_t listwa = 0;  // word address of the polygon list in the pages
  int32_t NSEGZ = 0;
  float area = 0.0f;
  float ymax = 0.0f, ymin = 0.0f, xmin = 0.0f, xmax = 0.0f;
  std::vector<int32_t> MSPTRS;  // segment master word addresses, signed
};

// Polygon record, one per ring.
struct BldPol {
  char PZONE[10];
  int32_t PNUMBR = 0;
  bool out = false;
  int32_t PTSEGP = 0, NSEGIP = 0;
  float POLARE = 0.0f;
  int32_t PDEPTH = 0;
  float PAYY = 0.0f, PAXX = 0.0f;
  float win[4] = {};  // xmin, xmax, ymin, ymax
  std::vector<int32_t> PPTRS;
};

struct BLDCOM_t {
  int32_t NNAMES = 0;
  int32_t MXNAMS = kNameCapacity;
  std::vector<Name16> names;  // the building names list (entries 1..NNAMES at 0..)
  int32_t MAXBSEG = 100;
  int32_t JNTOL = 0;          // joining tolerance answer 0-3
  float TOLX = 0.0f, TOLY = 0.0f;
  // Copies for the output steps.
  int32_t proj = 0, ztype = 0;
  char title[80];
  int32_t npolrec = 0;        // polygon records of the last FC5X
  int32_t extraSegments = 0;  // chains that could not close
  int32_t zeroLength = 0;     // segments of one point, left out
};
extern BLDCOM_t BLDCOM;

// The scratch stores of one run: segment master, zones master, zone polygon
// pages and polygon records (record 0 unused).
struct Scratch {
  std::vector<SegMst> seg;
  std::vector<ZonMst> zon;
  std::vector<int32_t> pages;   // word address w at pages[w - 1]
  std::vector<BldPol> pol;
  std::vector<float> x, y;      // points of the master's segments
  void clear() {
    x.clear();
    y.clear();
    seg.clear();
    zon.clear();
    pages.clear();
    pol.clear();
  }
};
extern Scratch SCR;

// Unit of the input GEO file during building.
int32_t geoUnit();
// Name Z (1-based) of the names list, 10 characters.
std::string zoneName(int32_t z);
// The segment master record at word address WA (signs ignored).
SegMst& segAt(int32_t wa);
// The points and codes of segment master record M into the current segment
// (NPTS, XBUF, YBUF, NFCS, FCSEG), as reading it from the GEO file would.
void readPoints(const SegMst& m);
// Word address of segment master record N (1-based).
inline int32_t segWa(int32_t n) { return (n - 1) * 8 + 1; }

// Zone polygon lists: RBLDPP squeezes out the 0 entries and sets COUNT.
void RBLDPP(std::vector<int32_t>& list, int32_t& count, int32_t wa);
void WBLDPP(const std::vector<int32_t>& list, int32_t count, int32_t wa);
void FCWPOL(const BldPol& p, int32_t n);
BldPol FCRPOL(int32_t n);

// Steps of BLDZON; STATUS 0 on success.
void FC1X(int32_t option, int32_t& status);
void FC2X(int32_t option, int32_t& status);
void FC4X(int32_t& status);
void FC5X(int32_t& status);
void FC6X(int32_t& status, std::vector<std::string>& text);
void FC9X(int32_t& status, std::vector<std::string>& text);

// Ring joining of the zone being built (segment ends loaded by FC5X).
struct Ring {
  int32_t first = 0, start = 1, count = 0;
};
struct Link {
  int32_t seg = 0, end = 0;  // 0: the end is free
};
struct ZoneWork {
  int32_t n = 0;  // NSEGZ
  std::vector<float> x1, y1, x2, y2;
  std::vector<std::array<Link, 2>> link;  // per segment (0-based), per end (0: end 1)
  std::vector<Ring> rings;
  // FCSORT results per ring.
  std::vector<std::array<float, 4>> win;
  std::vector<float> area;
  std::vector<int32_t> depth;
  Link& at(int32_t seg, int32_t end) { return link[seg - 1][end - 1]; }
};
void FCRING(ZoneWork& w, int32_t& status);
void FCSORT(ZoneWork& w, ZonMst& z, float& zoneArea);
void FCZWIN(ZoneWork& w, ZonMst& z, float zoneArea);
void FCELIM(int32_t pnum, float area, int32_t depth, float payy, float paxx, int32_t zone, const char* zname);
void LEFT();
// Raises the levels of the polygons lying in the holes FCELIM removed.
void raiseRemovedHoles();

// Points of polygon record P in ring order, closed (first point repeated).
void ringPoints(const BldPol& p, std::vector<float>& xs, std::vector<float>& ys);

}  // namespace bld
