// PNTPOL: "INTERSECT POINTS & SIMPLE POLYGONS". Every point of the point
// file is written once for each fast polygon of the polygon file that
// holds it, with the output code and, on request, the polygon's and the
// point's own codes. Refuses an output that is one of its inputs.
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geompred.h"
#include "files/namlst.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "processing/ovlcmd.h"
#include "processing/ovlrun.h"

namespace {

using overlay::kOutUnit;
using overlay::Range;

// Answers offered again on the next run.
Range gPolyRange, gPointRange;
int32_t gOutCode = 0;
// The output header in memory, for the failure exit.
GEOHDR gOut;

void run(int32_t option) {
  gOut = GEOHDR{};
  if (!overlay::startOverlay("PNTPOL", "INTERSECT POINTS & SIMPLE POLYGONS", option))
    return overlay::failExit(nullptr);
  const bool ranges = option == 11 || option == 111;
  const char* outName = filnam::outputFull(5);
  const char* polyName = filnam::inputFull(6);
  const char* pointName = filnam::inputFull(5);
  if (overlay::outputIsInput(outName, {polyName, pointName})) return overlay::failExit(nullptr);

  GEOHDR& out = gOut;
  out = GEOHDR{};
  std::memset(GEOTXT.FTITLE, ' ', 80);
  int32_t wa = 1;
  overlay::openOutput(outName, out, wa);

  GEOHDR poly{}, pts{};
  if (!overlay::openHolding(overlay::kUnitB, polyName, poly, &GEOHDR::NFAST,
                            "NO POLYGONS IN GEOGRAPHIC FILE"))
    return overlay::failExit(&out);
  Range polyRange, pointRange;
  if (ranges) {
    overlay::askRange("FIRST POLYGON FEATURE CODE", "LAST POLYGON FEATURE CODE", gPolyRange);
    polyRange = gPolyRange;
  }
  if (!overlay::openHolding(overlay::kUnitC, pointName, pts, &GEOHDR::NPNT, "NO POINTS IN GEOGRAPHIC FILE"))
    return overlay::failExit(&out);
  if (ranges) {
    overlay::askRange("FIRST POINTS FEATURE CODE", "LAST POINTS FEATURE CODE", gPointRange);
    pointRange = gPointRange;
  }
  const bool names = pts.WASNAM != 0;
  overlay::askPositive("FEATURE CODE OF OUTPUT POINTS", gOutCode);
  int32_t yn;
  const bool transfer = ASKYN("TRANSFER EXISTING FEATURE CODES TO OUTPUT [Y/N]: ", yn) == 1;

  // The point file's header with nothing in it yet; the point codes' range
  // is widened from what it held.
  out = pts;
  overlay::zeroCounts(out);
  out.WAPNT = wa;
  overlay::Window window;
  int32_t pwa = pts.WAPNT;
  for (int32_t p = 0; p < pts.NPNT; ++p) {
    GEORPT(overlay::kUnitC, pwa);
    SHWTTL(1, "PROCESS POINT " + std::string(GEOTXT.PNTNAM, 20));
    if (ranges && !pointRange.holdsAny(GEOLST.FCPNT, GEOCUR.NFCP)) continue;
    // Options 101 and 111 take no point past the selection.
    if (option >= 100) continue;
    const float x = GEOCUR.PX, y = GEOCUR.PY;
    const int32_t ownN = GEOCUR.NFCP;
    int32_t own[10];
    std::memcpy(own, GEOLST.FCPNT, sizeof own);
    int32_t wwa = poly.WAPWND;
    for (int32_t f = 0; f < poly.NFAST; ++f) {
      GEORPW(overlay::kUnitB, wwa);
      const float* w = GEOCUR.PWWIND;
      if (!INBOX(x, y, w[0], w[2], w[1], w[3])) continue;
      int32_t fwa = GEOCUR.FSTWA;
      GEORFP(overlay::kUnitB, fwa);
      if (overlay::unusedName(GEOTXT.FSTNAM)) continue;
      if (ranges && !polyRange.holdsAny(GEOLST.FCFST, GEOCUR.NFCF)) continue;
      if (!PNTINP(x, y, GEOCUR.NPTF, FSTXY.FX, FSTXY.FY)) continue;
      // Every copy takes the point's own codes, not the previous copy's.
      std::vector<int32_t> list{gOutCode};
      if (transfer) {
        overlay::addCodes(list, GEOLST.FCFST, GEOCUR.NFCF, polyRange);
        overlay::addCodes(list, own, ownN, pointRange);
      }
      GEOCUR.NFCP = static_cast<int32_t>(list.size());
      std::copy(list.begin(), list.end(), GEOLST.FCPNT);
      for (int32_t c : list) {
        out.FCMIN[2] = std::min(out.FCMIN[2], c);
        out.FCMAX[2] = std::max(out.FCMAX[2], c);
      }
      ++out.NPNT;
      GEOCUR.PX = x;
      GEOCUR.PY = y;
      GEOWPT(kOutUnit, wa);
      window.add(x, y);
    }
  }
  if (out.NPNT == 0) {
    SHWMSG("NO POINTS GENERATED");
    return overlay::failExit(&out);
  }
  if (names) {
    SHWTTL(1, "SET UP SITE NAMES LIST");
    out.WASNAM = wa;
    if (out.NPNT > EXECOM.MAXITM) {
      SHWMSG("TOO MANY SITES NAMES");
      return overlay::failExit(&out);
    }
    std::vector<char> flat(static_cast<size_t>(out.NPNT) * 16);
    auto* list = reinterpret_cast<char(*)[16]>(flat.data());
    int32_t rwa = out.WAPNT;
    for (int32_t i = 0; i < out.NPNT; ++i) {
      GEORPT(kOutUnit, rwa);
      std::memcpy(list[i], GEOTXT.PNTNAM, 16);
    }
    int32_t n = out.NPNT;
    SRTNAM(list, n);
    UNQNAM(list, n);
    out.NSNAM = n;
    if (n > 0) WAPUTC(kOutUnit, list[0], 16 * n, wa);
  }
  overlay::finishOutput("POINTS GEOGRAPHIC", window, out);
}

}  // namespace

void PNTPOL(int32_t& op) {
  overlay::runCommand(run, op, gOut);
}
