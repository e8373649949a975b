// SEGPOL: "INTERSECT SEGMENTS & SIMPLE POLYGONS". Every segment of the
// segment file is clipped by each fast polygon of the polygon file through
// POLSEG; each piece inside a polygon or on its boundary becomes a segment
// of the new file. Refuses an output that is one of its inputs.
#include <algorithm>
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
#include "files/stamps.h"
#include "files/wafile.h"
#include "processing/overlay.h"
#include "processing/ovlcmd.h"
#include "processing/ovlrun.h"

namespace {

using overlay::kOutUnit;
using overlay::Range;

// These ranges and the output code outlive a run, so the next prompt is handed the previous
// answers. run() works on copies, which stay at their defaults when the option asks for no ranges.
Range gPolyRange, gSegRange;
int32_t gOutCode = 0;
// Held at file scope because SEGPOL() passes it to runCommand() next to run() itself.
GEOHDR gOut;

// Fields are ten characters, padded with blanks and without a closing null: "OUTSIDE" is followed
// by three blanks. TEXT must not be longer than ten.
void setText(char* field, const char* text) {
  std::memset(field, ' ', 10);
  std::memcpy(field, text, std::strlen(text));
}

// Writes points FROM to TO of the line as one output segment; false after
// the message when the piece is too long.
bool writePiece(int32_t from, int32_t to, const std::vector<int32_t>& codes, overlay::Window& window, int32_t& wa) {
  // Both ends belong to the piece, so points 3 to 5 make three. The length is tested before NSEG
  // is raised, so a refused piece is not counted.
  const int32_t n = to - from + 1;
  if (n > EXECOM.MXSPTS) {
    SHWMSG("TOO MANY POINTS IN GENERATED LINE SEGMENT");
    return false;
  }
  GEOHDR& out = gOut;
  ++out.NSEG;
  setText(GEOTXT.LZONE, "OUTSIDE");
  setText(GEOTXT.RZONE, "OUTSIDE");
  setText(GEOTXT.LINNAM, "NONE");
  GEOCUR.SEGMRK = GEOCUR.LPOLWA = GEOCUR.RPOLWA = 0;
  GEOCUR.ADRFLG = 0;
  // NSEG has just been raised, so the number of a segment equals its place in the output.
  GEOCUR.SEGID = out.NSEG;
  GEOCUR.NFCS = static_cast<int32_t>(codes.size());
  std::copy(codes.begin(), codes.end(), GEOLST.FCSEG);
  GEOCUR.NPTS = n;
  for (int32_t i = 0; i < n; ++i) {
    XBUF[i] = OVLWRK.XLINB[from + i];
    YBUF[i] = OVLWRK.YLINB[from + i];
    window.add(XBUF[i], YBUF[i]);
  }
  GEOCUR.HDR.XS = out.XS;
  GEOWSG(kOutUnit, wa);
  out.XS = std::max(out.XS, n);
  return true;
}

void run(int32_t option) {
  if (!overlay::startOverlay("SEGPOL", "INTERSECT SEGMENTS & SIMPLE POLYGONS", option))
    return overlay::failExit(nullptr);
  const bool ranges = option == 11 || option == 111;
  const char* outName = filnam::outputFull(5);
  const char* polyName = filnam::inputFull(6);
  const char* segName = filnam::inputFull(5);
  // Tested before any file is opened. Up to the opening of the output, failures pass a null header
  // to failExit(); later ones pass OUT.
  if (overlay::outputIsInput(outName, {polyName, segName})) return overlay::failExit(nullptr);

  GEOHDR poly{}, segs{};
  if (!overlay::openHolding(overlay::kUnitB, polyName, poly, &GEOHDR::NFAST,
                            "NO POLYGONS IN GEOGRAPHIC FILE"))
    return overlay::failExit(nullptr);
  Range polyRange, segRange;
  if (ranges) {
    overlay::askRange("FIRST POLYGON FEATURE CODE", "LAST POLYGON FEATURE CODE", gPolyRange);
    polyRange = gPolyRange;
  }
  if (!overlay::openHolding(overlay::kUnitC, segName, segs, &GEOHDR::NSEG, "NO SEGMENTS IN GEOGRAPHIC FILE"))
    return overlay::failExit(nullptr);
  if (ranges) {
    overlay::askRange("FIRST SEGMENTS FEATURE CODE", "LAST SEGMENTS FEATURE CODE", gSegRange);
    segRange = gSegRange;
  }
  // The tolerances are about a millionth of the segment file's width and height: a window 5000
  // wide gives about 0.005 in x.
  const double factor = 1.0e-6f;
  const double tolx = (static_cast<double>(segs.WXMAX) - segs.WXMIN) * factor;
  const double toly = (static_cast<double>(segs.WYMAX) - segs.WYMIN) * factor;

  GEOHDR& out = gOut;
  // The output starts as a copy of the segment file's header and so keeps its other settings. The
  // counts are cleared below, and WASEG is set to the address that openOutput() leaves in WA.
  out = segs;
  int32_t wa = 1;
  overlay::openOutput(outName, out, wa);
  overlay::askPositive("FEATURE CODE OF OUTPUT LINE SEGMENTS", gOutCode);
  int32_t yn;
  const bool transfer = ASKYN("TRANSFER EXISTING FEATURE CODES TO OUTPUT [Y/N]: ", yn) == 1;
  overlay::zeroCounts(out);
  out.WASEG = wa;
  overlay::Window window;
  OVLWRK_t& w = OVLWRK;
  std::vector<char> keep;
  std::vector<float> keptX, keptY;
  int32_t status = 0;
  int32_t swa = segs.WASEG;
  for (int32_t s = 1; s <= segs.NSEG; ++s) {
    GEORSG(overlay::kUnitC, swa);
    SHWTTL(1, fortran::line("('PROCESS SEGMENT NO',I6)", {s}));
    if (ranges && !segRange.holdsAny(GEOLST.FCSEG, GEOCUR.NFCS)) continue;
    // Options 101 and 111 take no segment past the selection.
    if (option >= 100) continue;
    if (EXECOM.DBGLEV > 2) logLine("INTERSECT-FAST-SEGMENT");
    // The line is worked on in OVLWRK because writePiece() fills XBUF and YBUF with each output
    // piece, which would destroy the segment before the next polygon.
    w.NLINB = GEOCUR.NPTS;
    std::copy(XBUF, XBUF + w.NLINB, w.XLINB.begin());
    std::copy(YBUF, YBUF + w.NLINB, w.YLINB.begin());
    float mbr[4];
    PTSWND(mbr, w.NLINB, w.XLINB.data(), w.YLINB.data());
    if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' SEG MBR',4F10.3)", {mbr[0], mbr[1], mbr[2], mbr[3]}));
    // The segment's codes are saved for the same reason: writePiece() overwrites both NFCS and
    // FCSEG.
    const int32_t ownN = GEOCUR.NFCS;
    int32_t own[10];
    std::memcpy(own, GEOLST.FCSEG, sizeof own);
    int32_t pwa = poly.WAPWND;
    for (int32_t f = 0; f < poly.NFAST; ++f) {
      GEORPW(overlay::kUnitB, pwa);
      const float* pw = GEOCUR.PWWIND;
      // Windows are stored xmin, xmax, ymin, ymax, while the call takes both minima before both
      // maxima, hence the 0, 2, 1, 3 order. The polygon itself is read only when the boxes meet.
      if (!BOXOVL(mbr[0], mbr[2], mbr[1], mbr[3], pw[0], pw[2], pw[1], pw[3])) continue;
      int32_t fwa = GEOCUR.FSTWA;
      GEORFP(overlay::kUnitB, fwa);
      if (overlay::unusedName(GEOTXT.FSTNAM)) continue;
      if (ranges && !polyRange.holdsAny(GEOLST.FCFST, GEOCUR.NFCF)) continue;
      if (EXECOM.DBGLEV > 2) logLine("INTERSECT-CURRENT-SEGMENT");
      w.NPOLA = GEOCUR.NPTF;
      std::copy(FSTXY.FX, FSTXY.FX + w.NPOLA, w.XPOLA.begin());
      std::copy(FSTXY.FY, FSTXY.FY + w.NPOLA, w.YPOLA.begin());
      // A polygon that takes the line past the capacity is skipped: the
      // line goes on as it was before it.
      keptX.assign(w.XLINB.begin(), w.XLINB.begin() + w.NLINB);
      keptY.assign(w.YLINB.begin(), w.YLINB.begin() + w.NLINB);
      // POLSEG works on the line in place and may change NLINB, so the points it adds stay in the
      // line for the polygons that follow.
      POLSEG(w.XPOLA.data(), w.YPOLA.data(), w.NPOLA, w.XLINB.data(), w.YLINB.data(), w.NLINB, w.LINSTA.data(),
             w.LINCLS.data(), tolx, toly, EXECOM.MXOPTS, status);
      if (status == 99) {
        SHWMSG("TOO MANY SEGMENTS GENERATED - IGNORED");
        w.NLINB = static_cast<int32_t>(keptX.size());
        std::copy(keptX.begin(), keptX.end(), w.XLINB.begin());
        std::copy(keptY.begin(), keptY.end(), w.YLINB.begin());
        continue;
      }
      if (EXECOM.DBGLEV > 2) logLine("GET-FEATURE-CODES");
      // Each piece takes the segment's own codes, not an earlier piece's.
      std::vector<int32_t> codes{gOutCode};
      if (transfer) {
        overlay::addCodes(codes, GEOLST.FCFST, GEOCUR.NFCF, polyRange);
        overlay::addCodes(codes, own, ownN, segRange);
      }
      for (int32_t c : codes) {
        out.FCMIN[1] = std::min(out.FCMIN[1], c);
        out.FCMAX[1] = std::max(out.FCMAX[1], c);
      }
      if (EXECOM.DBGLEV > 2) logLine("OUTPUT-SEGS");
      overlay::stretchKept(w.XPOLA.data(), w.YPOLA.data(), w.NPOLA, w.XLINB.data(), w.YLINB.data(),
                           w.LINCLS.data(), w.NLINB, tolx, toly, true, keep);
      // keep[i] speaks for the stretch from point i to i+1. With five points and keep 0, 1, 1, 0,
      // the scan skips 0, runs from 1 to 3 and writes points 1 to 3 as one segment, then goes on
      // from 3.
      for (int32_t i = 0; i + 1 < w.NLINB;) {
        if (!keep[i]) {
          ++i;
          continue;
        }
        int32_t j = i;
        while (j + 1 < w.NLINB && keep[j]) ++j;
        // A piece that is too long ends the whole command, whereas a line past its capacity above
        // just skips one polygon.
        if (!writePiece(i, j, codes, window, wa)) return overlay::failExit(&out);
        i = j;
      }
    }
  }
  if (out.NSEG == 0) {
    SHWMSG("NO SEGMENTS GENERATED");
    return overlay::failExit(&out);
  }
  overlay::finishOutput("SEGMENTS GEOGRAPHIC", window, out);
}

}  // namespace

void SEGPOL(int32_t& op) {
  // Cleared before each run, so that no counts or addresses of the previous output are left in it
  // when the command starts.
  gOut = GEOHDR{};
  overlay::runCommand(run, op, gOut);
}
