// FC6X: the built zones, their polygons and the segments those use, as
// standard geographic data text. A polygon listed by two zones, and a
// segment of two polygons, is written once.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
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

namespace text {

// Mode 1 prints five decimals, mode 2 one. Five decimals fit ten columns only up to four digits
// before the point, or three and a minus sign: 9997.12345 and -997.12345 both take exactly ten.
// The strict limits leave a little room for rounding.
int32_t coordinateMode(const float* w) {
  return w[0] > -998.0f && w[1] < 9998.0f && w[2] > -998.0f && w[3] < 9998.0f ? 1 : 2;
}

// Tries nine decimals first and drops one at a time until the text fits: 1234.5 fails down to six
// and comes out as 1234.50000. Values outside the range, or too wide even with no decimals, take
// the exponent form. That form fills ten columns for a positive value, and a minus sign would make
// it eleven, so callers pass the absolute area.
std::string area10(float v) {
  if (v == 0.0f || (v >= 1.0E-3f && v < 1.0E10f)) {
    for (int d = 9; d >= 0; --d) {
      std::string s = fortran::formatF(v, 10, d);
      if (s.find('*') == std::string::npos) return s;
    }
  }
  // Five significant digits with the exponent in its shortest form.
  char b[32];
  std::snprintf(b, sizeof b, "%10.4E", static_cast<double>(v));
  return b;
}

// Eight numbers of ten columns to a line: ten values give a line of eight and a line of two. An
// empty list adds no line at all.
void ints8(std::vector<std::string>& out, const std::vector<int32_t>& v) {
  static const fortran::Format f("(8(I10))");
  std::string line;
  for (size_t i = 0; i < v.size(); ++i) {
    line += fortran::formatI(v[i], 10);
    if (i % 8 == 7) {
      out.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) out.push_back(line);
}

// Meant for d of 5 or 1 only, as any other value is scaled by 10. For example -3.1 with d = 1
// scales to 31, splits into 3 and 1, and is padded on the left to ten columns.
std::string fixed10(float v, int d) {
  // Rounded through an integer, unless the value lies near a tie, where the
  // exact printer decides, so the digits are those of formatF.
  const double s = std::fabs(static_cast<double>(v)) * (d == 5 ? 1.0E5 : 10.0);
  // Written as a negated test so that NaN also goes to formatF, as infinity does, before the
  // conversion to an integer. With d = 1, 12.25 scales to 122.5, a tie, and goes there too.
  if (!(s < 1.0E12) || std::fabs(s - std::floor(s) - 0.5) < 1.0E-6) return fortran::formatF(v, 10, d);
  const uint64_t n = static_cast<uint64_t>(std::nearbyint(s));
  const uint64_t unit = d == 5 ? 100000u : 10u;
  char digits[32];
  int len = std::snprintf(digits, sizeof digits, "%s%llu.%0*llu", std::signbit(v) ? "-" : "",
                          static_cast<unsigned long long>(n / unit), d, static_cast<unsigned long long>(n % unit));
  if (len > 10) return fortran::formatF(v, 10, d);
  std::string out(static_cast<size_t>(10 - len), ' ');
  out.append(digits, static_cast<size_t>(len));
  return out;
}

// Prints whatever GEOCUR, XBUF and YBUF hold at the moment, so readPoints must have been called
// for the wanted segment. Four points, eight numbers, make a full line.
void points(std::vector<std::string>& out, int32_t mode) {
  const int d = mode == 1 ? 5 : 1;
  std::string line;
  for (int32_t i = 0; i < GEOCUR.NPTS; ++i) {
    line += fixed10(XBUF[i], d);
    line += fixed10(YBUF[i], d);
    if (i % 4 == 3) {
      out.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) out.push_back(line);
}

std::string reals(const float* v, int n, int mode) {
  std::string s;
  for (int i = 0; i < n; ++i) s += fixed10(v[i], mode == 1 ? 5 : 1);
  return s;
}

void header(std::vector<std::string>& out, const float* window, int32_t mode) {
  // The length is given because the title is a fixed field of 80 characters; the blanks at its end
  // are then cut off.
  out.emplace_back(BLDCOM.title, 80);
  while (!out.back().empty() && out.back().back() == ' ') out.back().pop_back();
  out.push_back("MAP");
  out.push_back(reals(window, 4, mode));
}

}  // namespace text

// The first pass only marks and counts, since each section's count is passed to text::section
// before its records are written. The later passes write what was marked. On an early return the
// lines already added stay in out.
void FC6X(int32_t& status, std::vector<std::string>& out) {
  SHWTTL(1, "OUTPUT TO GEOG DATA FILE");
  if (EXECOM.DBGLEV > 1) {
    logLine("0XXXXXXXX FC6X - OUTPUT DATA FILE");
    logLine("");
    logLine("");
  }
  DMPGHD();
  // A copy, so the header values hold while the reads below refill GEOCUR.
  const GEOHDR h = GEOCUR.HDR;
  const int32_t unit = geoUnit();
  // Starts inside out, so the first zone's limits replace all four values.
  float win[4] = {1.7E38f, -1.7E38f, 1.7E38f, -1.7E38f};
  int32_t nzone = 0, npoly = 0, nseg = 0, bare = 0;
  std::vector<int32_t> list;
  for (int32_t z = 1; z <= BLDCOM.NNAMES; ++z) {
    ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
    if (r.npoly < 1 || r.listwa == 0) {
      ++bare;
      continue;
    }
    ++nzone;
    win[0] = std::min(win[0], r.xmin);
    win[1] = std::max(win[1], r.xmax);
    win[2] = std::min(win[2], r.ymin);
    win[3] = std::max(win[3], r.ymax);
    int32_t count = r.npoly;
    RBLDPP(list, count, r.listwa);
    for (int32_t e : list) {
      BldPol& p = SCR.pol[static_cast<size_t>(e)];
      // The mark keeps a polygon shared by two zones from being counted twice; the used flag does
      // the same for segments.
      if (p.out) continue;
      p.out = true;
      ++npoly;
      for (int32_t ptr : p.PPTRS) {
        SegMst& m = segAt(ptr);
        if (!m.used) {
          m.used = true;
          ++nseg;
        }
      }
    }
  }
  // Chosen once from the window of all zones, so every coordinate in the output has the same
  // number of decimals.
  const int32_t mode = text::coordinateMode(win);
  text::header(out, win, mode);
  out.push_back(fortran::line("(5I10)", {BLDCOM.proj, BLDCOM.ztype, BLDCOM.JNTOL}));
  if (!text::section(out, "ZONES", nzone, "NO ZONES GENERATED", 61, status)) return;
  // Feature codes of the input's zones, by the first zone of each name.
  std::unordered_map<std::string, std::vector<int32_t>> codes;
  if (!(h.FCMIN[0] == 0 && h.FCMAX[0] == 0)) {
    int32_t wa = h.WAZONE;
    for (int32_t i = 0; i < h.NZONE; ++i) {
      GEORZN(unit, wa);
      // The key is the full ten characters with any blanks, and must equal zoneName(z) exactly for
      // the lookup below to find it.
      codes.emplace(std::string(GEOTXT.ZONNAM, 10), std::vector<int32_t>(GEOLST.FCZON, GEOLST.FCZON + GEOCUR.NFCZ));
    }
  }
  static const std::vector<int32_t> none;
  for (int32_t z = 1; z <= BLDCOM.NNAMES; ++z) {
    ZonMst& r = SCR.zon[static_cast<size_t>(z - 1)];
    if (r.npoly < 1 || r.listwa == 0) continue;
    int32_t count = r.npoly;
    RBLDPP(list, count, r.listwa);
    const std::string name = zoneName(z);
    auto it = codes.find(name);
    const std::vector<int32_t>& fc = it == codes.end() ? none : it->second;
    out.push_back(name + fortran::formatI(count, 10) + fortran::formatI(static_cast<int32_t>(fc.size()), 10));
    if (!fc.empty()) text::ints8(out, fc);
    // Entries are record numbers, the same numbers the POLYGONS section prints, which ties the two
    // sections together.
    text::ints8(out, list);
  }
  if (!text::section(out, "POLYGONS", npoly, "NO POLYGONS ON OUTPUT FILE", 62, status)) return;
  for (int32_t n = 1; n <= BLDCOM.npolrec; ++n) {
    const BldPol& p = SCR.pol[static_cast<size_t>(n)];
    if (!p.out) continue;
    // FCELIM leaves the number of a shared polygon negative as its mark, hence the absolute value.
    out.push_back(fortran::formatI(std::abs(p.PNUMBR), 10) + std::string(p.PZONE, 10) + fortran::formatI(p.NSEGIP, 10) +
                  fortran::formatI(p.PDEPTH, 10));
    const float g[6] = {p.win[0], p.win[1], p.win[2], p.win[3], p.PAXX, p.PAYY};
    out.push_back(text::reals(g, 6, mode) + text::area10(std::fabs(p.POLARE)));
    text::ints8(out, p.PPTRS);
  }
  if (!text::section(out, "SEGMENTS", nseg, "NO SEGMENTS ON OUTPUT FILE", 63, status)) return;
  int32_t unused = 0;
  for (size_t s = 0; s < SCR.seg.size(); ++s) {
    const SegMst& m = SCR.seg[s];
    if (!m.used) {
      ++unused;
      continue;
    }
    // Must come before the record is put together: the point and code counts, the codes and the
    // coordinates all come from the buffers it fills.
    readPoints(m);
    out.push_back(fortran::formatI(segWa(static_cast<int32_t>(s) + 1), 10) + zoneName(m.IZNLO) + zoneName(m.IZNHI) +
                  fortran::formatI(GEOCUR.NPTS, 10) + fortran::formatI(GEOCUR.NFCS, 10));
    if (GEOCUR.NFCS > 0) text::ints8(out, std::vector<int32_t>(GEOLST.FCSEG, GEOLST.FCSEG + GEOCUR.NFCS));
    text::points(out, mode);
  }
  // Building succeeds without them, so say what was left out.
  if (unused > 0 || bare > 0)
    SHWMSG(fortran::line("(I8,' SEGMENTS IN NO POLYGON,',I8,' ZONES WITHOUT POLYGONS')", {unused, bare}));
}

}  // namespace bld
