// The site catchment editor's outputs: the sites' zones as an areas file
// (92), the sites with their contours or their labels with leader lines as
// a geographic file (71, 72), and the points of the map inside a contour
// (100 to 102). A geographic output is never the file it is made from.
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/catfile.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "shell/gks.h"
#include "sites/catdef.h"

namespace catdef {

// Copies sites from the working records into an areas file or a geographic file, and lists map
// points that fall inside a contour. Both file writers put out a first header, then the records,
// then the header again at address 1, because counts and addresses are known only at the end. They
// load each site with readWork and so replace the current record in CATCOM. The point search
// instead works on the contour already there, which its caller must have read or built. On failure
// the units are left for CATDEF to deal with.
bool writeAreas(Editor&) {
  WAOPEN(cmbUnit(), std::string(filnam::outputFull(24), filnam::kFull), 2);
  int32_t wa = 1;
  std::memset(CMBCOM.CMBTTL, ' ', 80);
  CMBCOM.HDR.NAREAS = 0;
  CMBWHD(cmbUnit(), wa);
  int32_t nareas = 0;
  for (int32_t j = 1; j <= ncsite(); ++j) {
    readWork(j);
    const CATVAL& v = CATCOM.V;
    const std::string name(CATCOM.SITNAM, 10);
    // A site without zones ends the whole output; it is not skipped. A new site is in this state,
    // since newSite sets its zone count to zero.
    if (v.NSZONE < 1) return fail(" NO ZONES CALCULATED YET FOR SITE " + name);
    if (v.NSZONE > cmb::kMaxZones) return fail(" TOO MANY ZONES IN AREA " + name);
    std::memcpy(CMBCOM.ARNAME, CATCOM.SITNAM, 10);
    CMBCOM.NZONES = v.NSZONE;
    CMBCOM.ARZTYP = v.CZTYPE;
    for (int32_t z = 1; z <= v.NSZONE; ++z) {
      std::memset(CMBCOM.ZONES[z - 1], ' ', 16);
      // Zone names lie packed in SZNAME, 10 characters each, so the third starts at offset 20.
      // Entries in ZONES are 16 wide, hence the blanks put in first.
      std::memcpy(CMBCOM.ZONES[z - 1], CATCOM.SZNAME + 10 * (z - 1), 10);
      CMBCOM.WEIGHT[z - 1] = v.SZWT[z - 1];
    }
    ++nareas;
    CMBWAR(cmbUnit(), wa);
  }
  // Reached with zero only when there are no sites, as each site above is either counted or ends
  // the step.
  if (nareas == 0) return fail(" NO SITE ZONES LISTS OUTPUT");
  GETTTL("SITES COMBINE", CMBCOM.CMBTTL, "");
  CMBCOM.HDR.NAREAS = nareas;
  wa = 1;
  CMBWHD(cmbUnit(), wa);
  DMPCHD();
  WACLOS(cmbUnit());
  return true;
}

namespace {

// Compares resolved paths, so different spellings of one path, such as a/../x and x, count as the
// same file. The output need not exist yet. A name that does not resolve counts as different.
bool sameFile(const std::string& a, const std::string& b) {
  const files::ResolvedPath pa = files::resolvePath(a), pb = files::resolvePath(b);
  if (!pa.ok() || !pb.ok()) return false;
  std::error_code ec;
  return std::filesystem::weakly_canonical(pa.path, ec) == std::filesystem::weakly_canonical(pb.path, ec);
}

// Writes one line with the site's name as the zone on both sides, and moves wa past it. The
// header's XS keeps the largest point count so far: lines of 40 and then 25 points leave it at 40.
void segment(int32_t& wa, const char* name, int32_t n, const float* x, const float* y, GEOHDR& h) {
  std::memcpy(GEOTXT.LZONE, name, 10);
  std::memcpy(GEOTXT.RZONE, name, 10);
  std::memset(GEOTXT.LINNAM, ' ', 10);
  GEOCUR.SEGMRK = GEOCUR.LPOLWA = GEOCUR.RPOLWA = 0;
  GEOCUR.SEGID = 0;
  GEOCUR.NFCS = 0;
  GEOCUR.ADRFLG = 0;
  GEOCUR.NPTS = n;
  std::copy_n(x, n, XBUF);
  std::copy_n(y, n, YBUF);
  GEOWSG(geoUnit(), wa);
  DMPSEG();
  ++h.NSEG;
  h.XS = std::max(h.XS, n);
}

}  // namespace

bool writeGeographic(Editor&, bool labels) {
  const std::string out(filnam::outputFull(5), filnam::kFull);
  if (sameFile(out, std::string(filnam::inputFull(5), filnam::kFull)))
    return fail("OUTPUT GEOGRAPHIC FILE IS THE INPUT FILE");
  // GEOCUR.HDR is about to serve as the output's header, so the header of the map in use is set
  // aside and put back at the end.
  const GEOHDR keep = GEOCUR.HDR;
  WAOPEN(geoUnit(), out, 2);
  GEOHDR& h = GEOCUR.HDR;
  // The block still holds the input map's values; counts and addresses left standing would
  // describe parts this output does not have.
  h.NZONE = h.NPOLY = h.NSEG = h.NPNT = h.NNET = h.NFAST = h.NZNAM = h.NLNAM = h.NSNAM = 0;
  h.WAZONE = h.WAPOLY = h.WANET = h.WAFAST = h.WAPWND = h.WAZNAM = h.WALNAM = h.WASNAM = 0;
  h.MAXLEV = h.ZTYPE = h.AMALG = 0;
  h.PZ = h.SP = h.SL = h.XS = h.XF = 0;
  std::fill_n(h.FCMIN, 4, 0);
  std::fill_n(h.FCMAX, 4, 0);
  h.WXMIN = CURDEV.MAPWIN[0];
  h.WXMAX = CURDEV.MAPWIN[1];
  h.WYMIN = CURDEV.MAPWIN[2];
  h.WYMAX = CURDEV.MAPWIN[3];
  h.PROJ = MAPCOM.MAPPRJ;
  int32_t wa = 1;
  GEOWHD(geoUnit(), wa);
  // The first header write has moved wa past the header, so this is where the points begin.
  h.WAPNT = wa;
  h.NPNT = ncsite();
  GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
  std::vector<std::array<char, 16>> names;
  for (int32_t j = 1; j <= ncsite(); ++j) {
    readWork(j);
    std::memset(GEOTXT.PNTNAM, ' ', 40);
    std::memcpy(GEOTXT.PNTNAM, CATCOM.SITNAM, 10);
    // Choice 72 places the point at the label and choice 71 at the symbol.
    const float* p = labels ? CATCOM.V.LABEL : CATCOM.V.SYMB;
    GEOCUR.PX = p[0];
    GEOCUR.PY = p[1];
    GEOCUR.NFCP = 0;
    GEOWPT(geoUnit(), wa);
    DMPPNT();
    std::array<char, 16> n;
    NAM16(CATCOM.SITNAM, n.data());
    names.push_back(n);
  }
  h.WASEG = wa;
  for (int32_t j = 1; j <= ncsite(); ++j) {
    readWork(j);
    const CATVAL& v = CATCOM.V;
    if (!labels) {
      for (int32_t c = 0; c < v.NCONT; ++c) segment(wa, CATCOM.SITNAM, v.NCPTS[c], v.CX[c], v.CY[c], h);
    } else if (v.SYMB[0] != v.LOCN[0] || v.SYMB[1] != v.LOCN[1]) {
      const float x[2] = {v.LOCN[0], v.SYMB[0]}, y[2] = {v.LOCN[1], v.SYMB[1]};
      segment(wa, CATCOM.SITNAM, 2, x, y, h);
    }
  }
  if (!labels) {
    SHWTTL(1, "SET UP SITE NAMES LIST");
    h.WASNAM = wa;
    if (h.NPNT > EXECOM.MAXITM) return fail("TOO MANY SITES NAMES");
    int32_t n = static_cast<int32_t>(names.size());
    // The vector's 16-byte entries lie one after another, so they can be passed as a table of
    // 16-character names.
    auto* list = reinterpret_cast<char(*)[16]>(names.data());
    SRTNAM(list, n);
    UNQNAM(list, n);
    // Taken after both calls, so the header's count and the bytes written below agree with the
    // list as they leave it, even where sites share a name.
    h.NSNAM = n;
    if (n > 0) WAPUTC(geoUnit(), list[0], 16 * n, wa);
    if (EXECOM.DBGLEV >= 4) {
      logLine(" SITES NAMES");
      for (int32_t i = 0; i < n; i += 10) {
        std::string line;
        for (int32_t k = i; k < std::min(n, i + 10); ++k) line += std::string(list[k], 16);
        logLine(line);
      }
    }
  }
  wa = 1;
  GEOWHD(geoUnit(), wa);
  DMPGHD();
  WACLOS(geoUnit());
  // Later work depends on the map's own header; newSite, for one, takes its zone type from it.
  GEOCUR.HDR = keep;
  return true;
}

bool findPoints(Editor& e) {
  const files::ResolvedPath where = files::resolvePath(std::string(filnam::outputFull(8), filnam::kFull));
  if (!where.ok() || files::isSystemFile(std::string(filnam::outputFull(8), filnam::kFull)) ||
      !seq::open(textUnit(), where.path, seq::Mode::Write))
    return fail("CANNOT OPEN OUTPUT FILE");
  // Contours are numbered from 1 in the editor and from 0 in the arrays.
  const int32_t c = e.contour - 1;
  const CATVAL& v = CATCOM.V;
  const int32_t n = v.NCPTS[c];
  GSFACI(editorColour());
  // An area needs at least three points to be filled.
  if (n >= 3) GFA(n, v.CX[c], v.CY[c], 0);
  // Box around the contour, so that most far points are rejected without the costlier polygon
  // test. For a box of 0 to 10, a point at x = 12 is dropped at once, while one at x = 10 still
  // goes on to PNTINP.
  float x0 = 1.7E38f, x1 = -1.7E38f, y0 = 1.7E38f, y1 = -1.7E38f;
  for (int32_t i = 0; i < n; ++i) {
    x0 = std::min(x0, v.CX[c][i]);
    x1 = std::max(x1, v.CX[c][i]);
    y0 = std::min(y0, v.CY[c][i]);
    y1 = std::max(y1, v.CY[c][i]);
  }
  int32_t status = 0;
  GEORHD(geoUnit(), -1, std::string(filnam::inputFull(5), filnam::kFull), status);
  if (status != 0) return fail("");
  LSTOPN(0, 40);
  // Copied after GEORHD, so the point count and first address are those of the file being
  // searched.
  const GEOHDR h = GEOCUR.HDR;
  int32_t wa = h.WAPNT;
  for (int32_t p = 0; p < h.NPNT; ++p) {
    GEORPT(geoUnit(), wa);
    DMPPNT();
    const float x = GEOCUR.PX, y = GEOCUR.PY;
    if (x < x0 || x > x1 || y < y0 || y > y1 || !PNTINP(x, y, n, v.CX[c], v.CY[c])) continue;
    const std::string name(GEOTXT.PNTNAM, 40);
    LSTLIN(" FOUND SITE " + name);
    seq::write(textUnit(), name);
  }
  LSTSHW();
  WACLOS(geoUnit());
  seq::close(textUnit());
  return true;
}

}  // namespace catdef
