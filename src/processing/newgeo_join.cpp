// NEWGEO option 31: consecutive segments of a polygon between the same two
// polygons become one segment. The input's segments carry the mark SEGMRK:
// the signed address of the joined segment that took them.
#include <cstring>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/wafile.h"
#include "processing/newgeo.h"

namespace processing::newgeo {

namespace {

// The fields a joined segment takes from the first segment of its chain.
struct Fields {
  char line[10];
  int32_t segid, nfcs, adrflg;
  int32_t fc[geo::kMaxCodes];
  char adrtxt[30];
  int32_t adrnum[6];
  float adrval;

  void take() {
    std::memcpy(line, GEOTXT.LINNAM, 10);
    segid = GEOCUR.SEGID;
    nfcs = GEOCUR.NFCS;
    adrflg = GEOCUR.ADRFLG;
    std::memcpy(fc, GEOLST.FCSEG, sizeof fc);
    std::memcpy(adrtxt, GEOLST.ADRTXT, sizeof adrtxt);
    std::memcpy(adrnum, GEOLST.ADRNUM, sizeof adrnum);
    adrval = GEOLST.ADRVAL;
  }
  void give() const {
    std::memcpy(GEOTXT.LINNAM, line, 10);
    GEOCUR.SEGID = segid;
    GEOCUR.NFCS = nfcs;
    GEOCUR.ADRFLG = adrflg;
    std::memcpy(GEOLST.FCSEG, fc, sizeof fc);
    std::memcpy(GEOLST.ADRTXT, adrtxt, sizeof adrtxt);
    std::memcpy(GEOLST.ADRNUM, adrnum, sizeof adrnum);
    GEOLST.ADRVAL = adrval;
  }
};

struct Chain {
  std::vector<float> x, y;
  char left[10], right[10];
  int32_t lpol = 0, rpol = 0;
  bool keep = false;
  Fields fields{};
  bool empty() const { return x.empty(); }
};

void writeChain(Work& w, Chain& c) {
  if (c.keep && !c.empty()) {
    if (EXECOM.DBGLEV > 3) logLine(" WRITE JOINED SEGMENTS");
    c.fields.give();
    std::memcpy(GEOTXT.LZONE, c.left, 10);
    std::memcpy(GEOTXT.RZONE, c.right, 10);
    // The input's polygon addresses: the new ones are set once the
    // polygons are written.
    GEOCUR.LPOLWA = GEOCUR.RPOLWA = 0;
    GEOCUR.SEGMRK = 0;
    GEOCUR.NPTS = static_cast<int32_t>(c.x.size());
    std::copy(c.x.begin(), c.x.end(), XBUF);
    std::copy(c.y.begin(), c.y.end(), YBUF);
    for (size_t k = 0; k < c.x.size(); ++k) w.window.add(c.x[k], c.y[k]);
    ++GEOCUR.HDR.NSEG;
    GEOWSG(w.out, w.wa);
  }
  c.x.clear();
  c.y.clear();
  c.keep = false;
}

}  // namespace

// Writes the segment in hand back into the input: the new file's largest
// segment stays that of the segments written to it.
void markInput(Work& w, int32_t at) {
  const int32_t xs = GEOCUR.HDR.XS;
  GEOWSG(w.in, at);
  GEOCUR.HDR.XS = xs;
}

void joinSegments(Work& w) {
  GEOHDR& h = GEOCUR.HDR;
  if (w.src.AMALG == 1) throw Failure{"AMALGAMATED ZONES"};
  if (w.src.NZONE < 1) throw Failure{"NO ZONES"};
  int32_t wa = w.src.WASEG;
  for (int32_t i = 0; i < w.src.NSEG; ++i) {
    const int32_t at = wa;
    GEORSG(w.in, wa);
    GEOCUR.SEGMRK = 0;
    markInput(w, at);
  }
  SHWTTL(1, "JOIN SEGMENTS");
  h.WASEG = w.wa;
  h.NSEG = 0;
  int32_t pwa = w.src.WAPOLY;
  std::vector<int32_t> refs, fresh;
  Chain c;
  for (int32_t n = 1; n <= w.src.NPOLY; ++n) {
    const int32_t at = pwa;
    GEORPL(w.in, pwa);
    refs.assign(GEOLST.SEGLST, GEOLST.SEGLST + GEOCUR.NSEGP);
    fresh.assign(refs.size(), 0);
    c.x.clear();
    c.y.clear();
    c.keep = false;
    for (size_t j = 0; j < refs.size(); ++j) {
      const int32_t r = refs[j];
      const bool fwd = r > 0;
      int32_t s = r;
      GEORSG(w.in, s);
      const int32_t lp = fwd ? GEOCUR.LPOLWA : GEOCUR.RPOLWA, rp = fwd ? GEOCUR.RPOLWA : GEOCUR.LPOLWA;
      const int32_t mark = GEOCUR.SEGMRK;
      // A chain holding a run joined before takes no new run after it.
      const bool brk = !c.empty() && (mark != 0 || !c.keep || lp != c.lpol || rp != c.rpol ||
                                      c.x.size() + static_cast<size_t>(GEOCUR.NPTS) > geo::kMaxPointsInSeg);
      if (brk) {
        writeChain(w, c);
        s = r;
        GEORSG(w.in, s);
      }
      if (j == 0 || brk) {
        std::memcpy(c.left, fwd ? GEOTXT.LZONE : GEOTXT.RZONE, 10);
        std::memcpy(c.right, fwd ? GEOTXT.RZONE : GEOTXT.LZONE, 10);
        c.lpol = lp;
        c.rpol = rp;
      }
      if (c.empty()) c.fields.take();
      if (mark == 0) {
        // The chain runs the way this polygon walks.
        c.keep = true;
        fresh[j] = w.wa;
        GEOCUR.SEGMRK = fwd ? w.wa : -w.wa;
        markInput(w, std::abs(r));
      } else {
        fresh[j] = fwd ? mark : -mark;
      }
      const int32_t m = GEOCUR.NPTS;
      for (int32_t k = 0; k < m; ++k) {
        if (k == 0 && !c.empty()) continue;
        if (c.x.size() >= static_cast<size_t>(geo::kMaxPointsInFast))
          throw Failure{" TOO MANY POINTS IN POLYGON NO" + fortran::formatI(n, 8)};
        const int32_t q = fwd ? k : m - 1 - k;
        c.x.push_back(XBUF[q]);
        c.y.push_back(YBUF[q]);
      }
    }
    writeChain(w, c);
    w.joinedRefs[at] = fresh;
  }
}

}  // namespace processing::newgeo
