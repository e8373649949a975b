// FC9X: each line of the building names list as a line network of standard
// geographic data text, then its segments, line by line.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/dumps.h"
#include "files/geofile.h"
#include "processing/bldcom.h"
#include "processing/bldsection.h"
#include "processing/bldtext.h"

namespace bld {

namespace {

// Widens w, held as x least, x greatest, y least, y greatest, by the points now in XBUF and YBUF,
// so readPoints must come first. With no points w stays as it was.
void widen(float* w) {
  for (int32_t i = 0; i < GEOCUR.NPTS; ++i) {
    w[0] = std::min(w[0], XBUF[i]);
    w[1] = std::max(w[1], XBUF[i]);
    w[2] = std::min(w[2], YBUF[i]);
    w[3] = std::max(w[3], YBUF[i]);
  }
}

// Lists the segment idents of name z, counted from 1, ten to a row.
void traceLine(const char* head, int32_t z) {
  if (EXECOM.DBGLEV <= 3) return;
  const ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
  std::string s = head + zoneName(z);
  for (int32_t i = 0; i < r.NSEGZ; ++i) {
    if (i % 10 == 0) s += '\n';
    s += fortran::formatI(r.MSPTRS[i], 8);
  }
  logLine(s);
}

}  // namespace

// Reads every segment twice: first for the windows and counts, which the header and section heads
// need, then to write the points. No used flags are set here; a segment is counted and written
// once for each listing, so both loops must walk the same lists.
void FC9X(int32_t& status, std::vector<std::string>& out) {
  SHWTTL(1, "OUTPUT TO GEOG DATA FILE");
  if (EXECOM.DBGLEV > 1) {
    logLine("0XXXXXXXX FC9X - OUTPUT DATA FILE");
    logLine("");
    logLine("");
  }
  DMPGHD();
  float win[4] = {1.7E38f, -1.7E38f, 1.7E38f, -1.7E38f};
  // One window per name at index z - 1. Names without segments keep the inside-out start values,
  // which are never printed.
  std::vector<std::array<float, 4>> own(static_cast<size_t>(BLDCOM.NNAMES), {1.7E38f, -1.7E38f, 1.7E38f, -1.7E38f});
  int32_t nline = 0, nseg = 0;
  for (int32_t z = 1; z <= BLDCOM.NNAMES; ++z) {
    const ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
    traceLine(" ZONE MASTER ", z);
    if (r.NSEGZ < 1) continue;
    ++nline;
    for (int32_t i = 0; i < r.NSEGZ; ++i) {
      if (EXECOM.DBGLEV > 3) logLine(fortran::line("(1X,'MSPTRS(',I2,') = ',I7)", {i + 1, r.MSPTRS[i]}));
      readPoints(segAt(r.MSPTRS[i]));
      ++nseg;
      widen(win);
      widen(own[static_cast<size_t>(z - 1)].data());
    }
  }
  // Taken from the window of all lines together, so the separate line windows and the points share
  // one number of decimals.
  const int32_t mode = text::coordinateMode(win);
  text::header(out, win, mode);
  out.push_back(fortran::line("(2I10)", {BLDCOM.proj, BLDCOM.ztype}));
  if (!text::section(out, "LINES", nline, "NO LINES GENERATED", 61, status)) return;
  for (int32_t z = 1; z <= BLDCOM.NNAMES; ++z) {
    const ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
    if (r.NSEGZ < 1) continue;
    out.push_back(zoneName(z) + fortran::formatI(r.NSEGZ, 10));
    out.push_back(text::reals(own[static_cast<size_t>(z - 1)].data(), 4, mode));
    text::ints8(out, r.MSPTRS);
  }
  if (!text::section(out, "SEGMENTS", nseg, "NO SEGMENTS ON OUTPUT FILE", 63, status)) return;
  for (int32_t z = 1; z <= BLDCOM.NNAMES; ++z) {
    const ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
    if (r.NSEGZ < 1) continue;
    traceLine(" SEGS ZONE MASTER ", z);
    for (int32_t i = 0; i < r.NSEGZ; ++i) {
      const int32_t ident = r.MSPTRS[i];
      const SegMst& m = segAt(ident);
      // Padded with two blanks to ten characters, the width of a name field.
      const std::string name = m.IZNLO == kOutside ? "NOT-USED  " : zoneName(m.IZNLO);
      readPoints(m);
      // Begins with the same five fields as a segment record of FC6X, with the line's name
      // standing on both sides, then adds ten blanks and the name once more.
      out.push_back(fortran::formatI(ident, 10) + name + name + fortran::formatI(GEOCUR.NPTS, 10) +
                    fortran::formatI(GEOCUR.NFCS, 10) + std::string(10, ' ') + name);
      if (GEOCUR.NFCS > 0) text::ints8(out, std::vector<int32_t>(GEOLST.FCSEG, GEOLST.FCSEG + GEOCUR.NFCS));
      text::points(out, mode);
    }
  }
  if (BLDCOM.zeroLength > 0)
    SHWMSG(fortran::line("(I8,' SEGMENTS OF ZERO LENGTH LEFT OUT')", {BLDCOM.zeroLength}));
}

}  // namespace bld
