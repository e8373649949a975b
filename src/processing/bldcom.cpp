// The building block and the in-memory scratch stores of zone building.
#include "processing/bldcom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"
#include "files/geofile.h"

namespace bld {

// Holds the two global stores that the building steps share, and turns 1-based word addresses and
// record numbers into vector positions. Segment records are spaced eight words apart, polygon
// lists take one word per entry, and polygon records are indexed by their own number. Apart from
// zoneName, the accessors check no range, so an address must come from an earlier write.
BLDCOM_t BLDCOM;
Scratch SCR;

int32_t geoUnit() { return EXECOM.LUNGEO; }

std::string zoneName(int32_t z) {
  // Any number outside 1..NNAMES, kOutside included, gives the outside name padded to ten
  // characters.
  if (z < 1 || z > BLDCOM.NNAMES) return "OUTSIDE   ";
  return std::string(BLDCOM.names[static_cast<size_t>(z - 1)].data(), 10);
}

void readPoints(const SegMst& m) {
  GEOCUR.NPTS = static_cast<int32_t>(m.npts);
  std::memcpy(XBUF, SCR.x.data() + m.first, sizeof(float) * m.npts);
  std::memcpy(YBUF, SCR.y.data() + m.first, sizeof(float) * m.npts);
  GEOCUR.NFCS = m.nfc;
  std::memcpy(GEOLST.FCSEG, m.fc, sizeof(int32_t) * static_cast<size_t>(m.nfc));
}

// Inverse of segWa: -17 becomes 17, and (17 - 1) / 8 = 2 is the third record.
SegMst& segAt(int32_t wa) {
  if (wa < 0) wa = -wa;
  return SCR.seg[static_cast<size_t>((wa - 1) / 8)];
}

namespace {
std::string trace(const char* head, const int32_t* v, int32_t n) {
  std::string s = fortran::formatI(n, 5);
  for (int32_t i = 0; i < n; ++i) {
    if (i % 10 == 0) s += '\n';
    s += fortran::formatI(v[i], 8);
  }
  return head + s;
}
}  // namespace

// COUNT goes in as the entries to read and comes back as the entries kept: 5, 0, -7 with count 3
// gives 5, -7 and count 2. The pages themselves keep their zeros.
void RBLDPP(std::vector<int32_t>& list, int32_t& count, int32_t wa) {
  list.clear();
  for (int32_t i = 0; i < count; ++i) {
    int32_t v = SCR.pages[static_cast<size_t>(wa - 1 + i)];
    if (v != 0) list.push_back(v);
  }
  if (EXECOM.DBGLEV > 3) logLine(trace(" RBLDPP", list.data(), static_cast<int32_t>(list.size())));
  count = static_cast<int32_t>(list.size());
}

void WBLDPP(const std::vector<int32_t>& list, int32_t count, int32_t wa) {
  if (EXECOM.DBGLEV > 3) logLine(trace(" WBLDPP", list.data(), count));
  const size_t end = static_cast<size_t>(wa - 1 + count);
  // Pages only grow, so lists at other addresses stay put.
  if (SCR.pages.size() < end) SCR.pages.resize(end, 0);
  for (int32_t i = 0; i < count; ++i) SCR.pages[static_cast<size_t>(wa - 1 + i)] = list[static_cast<size_t>(i)];
}

namespace {
void polTrace(const char* head, int32_t n) {
  if (EXECOM.DBGLEV <= 3) return;
  // Serves the trace line only; 64 bits because the product can pass the 32-bit range.
  const int64_t kwd = static_cast<int64_t>(kLmpol + BLDCOM.MAXBSEG + 3) * n + 1;
  logLine(fortran::line(std::string("('") + head + "',8I8)", {kwd, n, kLmpol, BLDCOM.MAXBSEG}));
}
}  // namespace

void FCWPOL(const BldPol& p, int32_t n) {
  polTrace(" FCWPOL KWD POLNUM LMPOL MAXBSEG", n);
  // Record N sits at index N, so N + 1 slots are needed.
  if (SCR.pol.size() <= static_cast<size_t>(n)) SCR.pol.resize(static_cast<size_t>(n) + 1);
  SCR.pol[static_cast<size_t>(n)] = p;
}

BldPol FCRPOL(int32_t n) {
  polTrace(" FCRPOL KWD POLNUM LMPOL MAXBSEG", n);
  return SCR.pol[static_cast<size_t>(n)];
}

}  // namespace bld
