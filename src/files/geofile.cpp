/*
 * Reads and writes the geographic file record by record, with one current record of each kind held
 * in the GEOCUR, GEOTXT and GEOLST globals and points in XBUF, YBUF and FSTXY. Each GEOR routine
 * has a GEOW partner with the same word layout, and a change to one must be made in the other.
 * Callers pass a word address, usually from the header, and get it back moved past the record.
 * Several writers also raise maxima in the header held in memory, so GEOWHD has to run after them
 * for the file to carry those figures.
 */
#include "files/geofile.h"

#include <cstring>

#include "common/prompts.h"
#include "files/recchk.h"
#include "files/stamps.h"
#include "files/wafile.h"

GEOCUR_t GEOCUR;
GEOTXT_t GEOTXT;
GEOLST_t GEOLST;
// Shared by GEORSG and GEOWSG for the current segment: reading another segment replaces the
// points. Fast polygons use FSTXY instead.
float XBUF[5004];
float YBUF[5004];
FSTXY_t FSTXY;

namespace {

constexpr const char* kKind = "GEOGRAPHIC";

using recchk::count;
using recchk::pack;
using recchk::unpack;

// Each record is checked before its fixed part and again before its lists.
struct Record : recchk::Record {
  Record(int32_t unit, int32_t& wa) : recchk::Record(kKind, unit, wa) {}
};

// Room for the variable part of the largest record (a full fast polygon),
// when it does not lie in the layer's cache.
int32_t* scratch() {
  // One static area serves the zone, segment and fast polygon readers, so its contents last until
  // the next such read. Each reader copies them out at once.
  static int32_t words[geo::kMaxCodes + 2 * geo::kMaxPointsInFast];
  return words;
}

void codes(int64_t n, const char* what) { count(kKind, what, n, 0, geo::kMaxCodes); }

// Copies the bits rather than converting the value: 1.0 becomes 1065353216, where a cast would
// give 1. This lets reals travel in the integer word arrays; asReal is the inverse.
int32_t asInt(float f) {
  int32_t w;
  std::memcpy(&w, &f, 4);
  return w;
}
float asReal(int32_t w) {
  float f;
  std::memcpy(&f, &w, 4);
  return f;
}

// A header that points outside the file would send every reader astray.
bool headerFits(int32_t unit, const GEOHDR& h) {
  int64_t size = recchk::fileWords(unit);
  // minWords is the fixed part of each record, so the test is a lower bound; lists are checked
  // when the record is read. Ten zones from word 102 need at least 102 + 50 - 1 = 151 words.
  struct Part {
    int32_t wa, n, minWords;
  } parts[] = {{h.WAZONE, h.NZONE, 5},  {h.WAPOLY, h.NPOLY, 16}, {h.WASEG, h.NSEG, 20},
               {h.WAPNT, h.NPNT, 13},   {h.WANET, h.NNET, 8},    {h.WAFAST, h.NFAST, 6},
               {h.WAPWND, h.NFAST, 5},  {h.WAZNAM, h.NZNAM, 4},  {h.WALNAM, h.NLNAM, 4},
               {h.WASNAM, h.NSNAM, 4}};
  for (const Part& p : parts) {
    if (p.n < 0) return false;
    // The address of an empty part is not looked at, so it may hold anything.
    if (p.n == 0) continue;
    if (p.wa < 1 || p.wa + static_cast<int64_t>(p.n) * p.minWords - 1 > size) return false;
  }
  return true;
}

}  // namespace

void GEORHD(int32_t unit, int32_t mode, const std::string& name, int32_t& status) {
  WAOPEN(unit, name, mode);
  int32_t wa = 1;
  status = stamps::readHeader(unit, FileKind::Geographic, GEOTXT.FTITLE, GEOTXT.FIDENT, GEOCUR.HDR, wa);
  // The fit is tested only after the version has been accepted, since the words of another version
  // need not mean the same.
  if (status == 0 && !headerFits(unit, GEOCUR.HDR)) {
    SHWMSG("GEOGRAPHIC FILE DAMAGED - HEADER DOES NOT FIT THE FILE");
    status = 99;
  }
}

// Writes counts, addresses and maxima as they stand in GEOCUR.HDR. It is called early to learn
// where the first record goes and must be called again once those values are final.
void GEOWHD(int32_t unit, int32_t& wa) {
  GEOCUR.HDR.VERSNO = fileVersion(FileKind::Geographic);
  wa = 1;
  int32_t words[76];
  std::memcpy(words, &GEOCUR.HDR, sizeof words);
  stamps::writeHead(unit, GEOTXT.FTITLE, GEOTXT.FIDENT, wa);
  WAPUTI(unit, words, 76, wa);
}

void GEORZN(int32_t unit, int32_t& wa) {
  Record in(unit, wa);
  int32_t room[5];
  // w may point into the layer's cache rather than at room, so its words are used up before the
  // next take.
  const int32_t* w = in.take(5, room);
  int32_t npol = w[3], nfc = w[4];
  count(kKind, "ZONE POLYGON COUNT", npol, 0, geo::kMaxPolysInZone);
  codes(nfc, "ZONE FEATURE CODE COUNT");
  // The codes and the polygon list in one piece.
  in.check(nfc + npol);
  unpack(w, GEOTXT.ZONNAM, 10);
  GEOCUR.NPOLZ = npol;
  GEOCUR.NFCZ = nfc;
  const int32_t* rest = in.take(scratch());
  // Lengths are in bytes, four to a word. The codes come first and the polygon list follows at
  // rest + nfc.
  std::memcpy(GEOLST.FCZON, rest, 4 * nfc);
  std::memcpy(GEOLST.POLLST, rest + nfc, 4 * npol);
}

void GEOWZN(int32_t unit, int32_t& wa) {
  int32_t npol = GEOCUR.NPOLZ, nfc = GEOCUR.NFCZ;
  count(kKind, "ZONE POLYGON COUNT", npol, 0, geo::kMaxPolysInZone);
  codes(nfc, "ZONE FEATURE CODE COUNT");
  int32_t w[5];
  pack(GEOTXT.ZONNAM, 10, w);
  w[3] = npol;
  w[4] = nfc;
  WAPUTI(unit, w, 5, wa);
  WAPUTI(unit, GEOLST.FCZON, nfc, wa);
  WAPUTI(unit, GEOLST.POLLST, npol, wa);
  // The maximum only grows: rewriting a zone with fewer polygons does not lower it.
  if (npol > GEOCUR.HDR.PZ) GEOCUR.HDR.PZ = npol;
}

void GEORPL(int32_t unit, int32_t& wa) {
  Record in(unit, wa);
  int32_t room[16];
  const int32_t* w = in.take(16, room);
  int32_t nseg = w[15];
  count(kKind, "POLYGON SEGMENT COUNT", nseg, 0, geo::kMaxSegsInPoly);
  // The list length is checked before any global is changed, so a refused record leaves the
  // current polygon whole.
  in.check(nseg);
  unpack(w, GEOTXT.PZONE, 10);
  unpack(w + 3, GEOTXT.PINZON, 10);
  for (int i = 0; i < 4; ++i) GEOCUR.PWIND[i] = asReal(w[6 + i]);
  GEOCUR.PAREA = asReal(w[10]);
  GEOCUR.PCX = asReal(w[11]);
  GEOCUR.PCY = asReal(w[12]);
  GEOCUR.POLID = w[13];
  GEOCUR.PLEVEL = w[14];
  GEOCUR.NSEGP = nseg;
  // A single list needs no splitting, so it goes straight to its destination without the scratch
  // area.
  in.takeInto(GEOLST.SEGLST);
}

void GEOWPL(int32_t unit, int32_t& wa) {
  int32_t nseg = GEOCUR.NSEGP;
  count(kKind, "POLYGON SEGMENT COUNT", nseg, 0, geo::kMaxSegsInPoly);
  // Words 0 to 5 hold two names of three words each, 6 to 9 the window and 15 the list length.
  int32_t w[16];
  pack(GEOTXT.PZONE, 10, w);
  pack(GEOTXT.PINZON, 10, w + 3);
  for (int i = 0; i < 4; ++i) w[6 + i] = asInt(GEOCUR.PWIND[i]);
  w[10] = asInt(GEOCUR.PAREA);
  w[11] = asInt(GEOCUR.PCX);
  w[12] = asInt(GEOCUR.PCY);
  w[13] = GEOCUR.POLID;
  w[14] = GEOCUR.PLEVEL;
  w[15] = nseg;
  WAPUTI(unit, w, 16, wa);
  WAPUTI(unit, GEOLST.SEGLST, nseg, wa);
  if (nseg > GEOCUR.HDR.SP) GEOCUR.HDR.SP = nseg;
}

void GEORSG(int32_t unit, int32_t& wa) {
  // The sign of the address is dropped, so -500 reads the segment at word 500. As wa is a
  // reference, the caller's own variable loses its sign too.
  if (wa < 0) wa = -wa;
  Record in(unit, wa);
  int32_t room[20];
  const int32_t* w = in.take(20, room);
  int32_t nfc = w[13], flag = w[14], npts = w[15];
  codes(nfc, "SEGMENT FEATURE CODE COUNT");
  count(kKind, "SEGMENT POINT COUNT", npts, 0, geo::kMaxPointsInSeg);
  // Only the low byte decides whether an address block is present: a flag of 0x100 has none, 0x101
  // has one.
  bool address = (flag & 0xFF) != 0;
  // Codes, address block and points in one piece.
  int32_t nadr = address ? 15 : 0;
  // The block is 15 words: 8 for 30 characters, 6 integers and a real. With 2 codes, an address
  // and 100 points the rest is 2 + 15 + 200 = 217 words.
  in.check(nfc + nadr + 2 * npts);
  unpack(w, GEOTXT.LZONE, 10);
  unpack(w + 3, GEOTXT.RZONE, 10);
  unpack(w + 6, GEOTXT.LINNAM, 10);
  GEOCUR.SEGMRK = w[9];
  GEOCUR.LPOLWA = w[10];
  GEOCUR.RPOLWA = w[11];
  GEOCUR.SEGID = w[12];
  GEOCUR.NFCS = nfc;
  GEOCUR.ADRFLG = flag;
  GEOCUR.NPTS = npts;
  for (int i = 0; i < 4; ++i) GEOCUR.SWIND[i] = asReal(w[16 + i]);
  const int32_t* rest = in.take(scratch());
  std::memcpy(GEOLST.FCSEG, rest, 4 * nfc);
  if (address) {
    const int32_t* a = rest + nfc;
    unpack(a, GEOLST.ADRTXT, 30);
    std::memcpy(GEOLST.ADRNUM, a + 8, 6 * 4);
    GEOLST.ADRVAL = asReal(a[14]);
  }
  // All x values are stored before all y values, not in pairs.
  std::memcpy(XBUF, rest + nfc + nadr, 4 * npts);
  std::memcpy(YBUF, rest + nfc + nadr + npts, 4 * npts);
}

void GEOWSG(int32_t unit, int32_t& wa) {
  if (wa < 0) wa = -wa;
  int32_t nfc = GEOCUR.NFCS, npts = GEOCUR.NPTS;
  codes(nfc, "SEGMENT FEATURE CODE COUNT");
  count(kKind, "SEGMENT POINT COUNT", npts, 0, geo::kMaxPointsInSeg);
  // The window is worked out afresh from the points, so whatever the caller put in SWIND is
  // replaced.
  PTSWND(GEOCUR.SWIND, npts, XBUF, YBUF);
  int32_t w[20];
  pack(GEOTXT.LZONE, 10, w);
  pack(GEOTXT.RZONE, 10, w + 3);
  pack(GEOTXT.LINNAM, 10, w + 6);
  w[9] = GEOCUR.SEGMRK;
  w[10] = GEOCUR.LPOLWA;
  w[11] = GEOCUR.RPOLWA;
  w[12] = GEOCUR.SEGID;
  w[13] = nfc;
  w[14] = GEOCUR.ADRFLG;
  w[15] = npts;
  for (int i = 0; i < 4; ++i) w[16 + i] = asInt(GEOCUR.SWIND[i]);
  WAPUTI(unit, w, 20, wa);
  WAPUTI(unit, GEOLST.FCSEG, nfc, wa);
  // Must be the same test as in GEORSG; otherwise the reader would look for the points 15 words
  // away from where they are.
  if ((GEOCUR.ADRFLG & 0xFF) != 0) {
    int32_t a[15];
    pack(GEOLST.ADRTXT, 30, a);
    std::memcpy(a + 8, GEOLST.ADRNUM, 6 * 4);
    a[14] = asInt(GEOLST.ADRVAL);
    WAPUTI(unit, a, 15, wa);
  }
  WAPUTR(unit, XBUF, npts, wa);
  WAPUTR(unit, YBUF, npts, wa);
  if (npts > GEOCUR.HDR.XS) GEOCUR.HDR.XS = npts;
}

// The 40-character name fills ten words, which puts the coordinates at 10 and 11 and the code
// count at 12.
void GEORPT(int32_t unit, int32_t& wa) {
  Record in(unit, wa);
  int32_t room[13];
  const int32_t* w = in.take(13, room);
  int32_t nfc = w[12];
  codes(nfc, "POINT FEATURE CODE COUNT");
  in.check(nfc);
  unpack(w, GEOTXT.PNTNAM, 40);
  GEOCUR.PX = asReal(w[10]);
  GEOCUR.PY = asReal(w[11]);
  GEOCUR.NFCP = nfc;
  in.takeInto(GEOLST.FCPNT);
}

void GEOWPT(int32_t unit, int32_t& wa) {
  int32_t nfc = GEOCUR.NFCP;
  codes(nfc, "POINT FEATURE CODE COUNT");
  int32_t w[13];
  pack(GEOTXT.PNTNAM, 40, w);
  w[10] = asInt(GEOCUR.PX);
  w[11] = asInt(GEOCUR.PY);
  w[12] = nfc;
  WAPUTI(unit, w, 13, wa);
  WAPUTI(unit, GEOLST.FCPNT, nfc, wa);
}

void GEORNT(int32_t unit, int32_t& wa) {
  Record in(unit, wa);
  int32_t room[8];
  const int32_t* w = in.take(8, room);
  int32_t nseg = w[7];
  count(kKind, "NETWORK SEGMENT COUNT", nseg, 0, geo::kMaxSegsInNet);
  in.check(nseg);
  unpack(w, GEOTXT.NETNAM, 10);
  for (int i = 0; i < 4; ++i) GEOCUR.NWIND[i] = asReal(w[3 + i]);
  GEOCUR.NSEGN = nseg;
  in.takeInto(GEOCUR.NETSEG);
}

void GEOWNT(int32_t unit, int32_t& wa) {
  int32_t nseg = GEOCUR.NSEGN;
  count(kKind, "NETWORK SEGMENT COUNT", nseg, 0, geo::kMaxSegsInNet);
  int32_t w[8];
  pack(GEOTXT.NETNAM, 10, w);
  for (int i = 0; i < 4; ++i) w[3 + i] = asInt(GEOCUR.NWIND[i]);
  w[7] = nseg;
  WAPUTI(unit, w, 8, wa);
  WAPUTI(unit, GEOCUR.NETSEG, nseg, wa);
  // SL is the longest network list, kept like PZ for zones.
  if (nseg > GEOCUR.HDR.SL) GEOCUR.HDR.SL = nseg;
}

void GEORFP(int32_t unit, int32_t& wa) {
  Record in(unit, wa);
  int32_t room[6];
  // The point count comes before FVAL and the code count after it, while the codes themselves
  // precede the points.
  const int32_t* w = in.take(6, room);
  int32_t npts = w[3], nfc = w[5];
  count(kKind, "FAST POLYGON POINT COUNT", npts, 0, geo::kMaxPointsInFast);
  codes(nfc, "FAST POLYGON FEATURE CODE COUNT");
  in.check(nfc + 2 * npts);
  unpack(w, GEOTXT.FSTNAM, 10);
  GEOCUR.NPTF = npts;
  GEOCUR.FVAL = asReal(w[4]);
  GEOCUR.NFCF = nfc;
  const int32_t* rest = in.take(scratch());
  std::memcpy(GEOLST.FCFST, rest, 4 * nfc);
  std::memcpy(FSTXY.FX, rest + nfc, 4 * npts);
  std::memcpy(FSTXY.FY, rest + nfc + npts, 4 * npts);
}

void GEOWFP(int32_t unit, int32_t& wa) {
  int32_t npts = GEOCUR.NPTF, nfc = GEOCUR.NFCF;
  count(kKind, "FAST POLYGON POINT COUNT", npts, 0, geo::kMaxPointsInFast);
  codes(nfc, "FAST POLYGON FEATURE CODE COUNT");
  int32_t w[6];
  pack(GEOTXT.FSTNAM, 10, w);
  w[3] = npts;
  w[4] = asInt(GEOCUR.FVAL);
  w[5] = nfc;
  WAPUTI(unit, w, 6, wa);
  WAPUTI(unit, GEOLST.FCFST, nfc, wa);
  WAPUTR(unit, FSTXY.FX, npts, wa);
  WAPUTR(unit, FSTXY.FY, npts, wa);
  // XF tracks fast polygon points separately from XS, which GEOWSG raises for segments.
  if (npts > GEOCUR.HDR.XF) GEOCUR.HDR.XF = npts;
}

// Entries are a fixed five words with no list behind them, so no second check is needed.
void GEORPW(int32_t unit, int32_t& wa) {
  Record in(unit, wa);
  int32_t room[5];
  const int32_t* w = in.take(5, room);
  std::memcpy(GEOCUR.PWWIND, w, 4 * 4);
  GEOCUR.FSTWA = w[4];
}

void GEOWPW(int32_t unit, int32_t& wa) {
  WAPUTR(unit, GEOCUR.PWWIND, 4, wa);
  WAPUTI(unit, &GEOCUR.FSTWA, 1, wa);
}

// The window order is least x, greatest x, least y, greatest y: points (2, 5) and (4, 1) give 2,
// 4, 1, 5. The first point is read before n is looked at, so x[0] and y[0] must exist even when n
// is 0.
void PTSWND(float* window, int32_t n, const float* x, const float* y) {
  window[0] = window[1] = x[0];
  window[2] = window[3] = y[0];
  for (int32_t i = 1; i < n; ++i) {
    if (x[i] < window[0]) window[0] = x[i];
    if (x[i] > window[1]) window[1] = x[i];
    if (y[i] < window[2]) window[2] = y[i];
    if (y[i] > window[3]) window[3] = y[i];
  }
}
