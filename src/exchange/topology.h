// What the readers of the topology formats (TIGER/Line, GINA, AUSLIG,
// DLG-3, Digital Chart of the World, DIME) share: fixed-column fields of
// lines held in memory, names, the map window, feature-code ranges and the
// writing of long lines as segments of at most 5000 points.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "exchange/textlines.h"
#include "files/dumps.h"
#include "files/geofile.h"
#include "files/pathres.h"

namespace exchange::topo {

constexpr int32_t kZones = 0, kSegments = 1, kPoints = 2;
constexpr int32_t kMaxImportPoints = 50000;

// Columns FIRST (from 1) to FIRST + WIDTH - 1 of LINE; the part beyond
// the line's end is missing (fields read as if blank-padded).
inline std::string_view field(std::string_view line, size_t first, size_t width) {
  if (first == 0 || first > line.size()) return {};
  return line.substr(first - 1, std::min(width, line.size() - first + 1));
}

// The field starting at column FIRST has at least one column in LINE. A
// field the record needs that is wholly missing does not read as blank.
inline bool present(std::string_view line, size_t first) { return first >= 1 && first <= line.size(); }

// TEXT cut or blank-padded to N characters.
inline std::string padded(std::string_view text, size_t n) {
  std::string s(text.substr(0, std::min(n, text.size())));
  s.resize(n, ' ');
  return s;
}

inline void setText(char* to, std::string_view text, size_t n) {
  std::string s = padded(text, n);
  std::memcpy(to, s.data(), n);
}

// VALUE written left-justified in 10 characters.
inline std::string intText(int64_t value) { return padded(std::to_string(value), 10); }

inline bool readInt(std::string_view f, int32_t& v) { return fortran::readInt(f, v) == fortran::kOk; }
inline bool readReal(std::string_view f, int d, float& v) { return fortran::readReal(f, d, v) == fortran::kOk; }
inline bool readReal(std::string_view f, int d, double& v) { return fortran::readReal(f, d, v) == fortran::kOk; }

// The lines of a text: a line ends at LF, CR LF or CR; a last line without
// its end is a line all the same.
inline std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t p = 0;
  while (p < text.size()) {
    size_t e = p;
    while (e < text.size() && text[e] != '\n' && text[e] != '\r') ++e;
    lines.push_back(text.substr(p, e - p));
    if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ++e;
    p = e + 1;
  }
  return lines;
}

// Reads the file NAME (a program file name) whole; false when it cannot.
inline bool loadFile(const std::string& name, std::string& text) {
  files::ResolvedPath path = files::resolvePath(name);
  return path.ok() && readWholeFile(path.path, text);
}

struct Window {
  float xmin, xmax, ymin, ymax;
  explicit Window(float big) : xmin(big), xmax(-big), ymin(big), ymax(-big) {}
  void add(float x, float y) {
    if (x > xmax) xmax = x;
    if (x < xmin) xmin = x;
    if (y > ymax) ymax = y;
    if (y < ymin) ymin = y;
  }
  void store() const {
    GEOHDR& h = GEOCUR.HDR;
    h.WXMIN = xmin;
    h.WXMAX = xmax;
    h.WYMIN = ymin;
    h.WYMAX = ymax;
  }
};

inline void widenCode(int32_t kind, int32_t code) {
  GEOHDR& h = GEOCUR.HDR;
  h.FCMIN[kind] = std::min(h.FCMIN[kind], code);
  h.FCMAX[kind] = std::max(h.FCMAX[kind], code);
}

// Writes the N points X, Y as segments of at most 5000 points, each
// starting at the last point of the one before, all with the names and
// codes in the current segment; every one is counted in NSEG and widens
// the window and the segments' code range. AFTER, when given, is called
// after each segment is written.
template <typename After = std::nullptr_t>
void writeLine(const float* x, const float* y, int32_t n, int32_t& wa, Window& w, After after = nullptr) {
  GEOHDR& h = GEOCUR.HDR;
  int32_t at = 0;
  do {
    const int32_t m = std::min(n - at, geo::kMaxPointsInSeg);
    std::copy(x + at, x + at + m, XBUF);
    std::copy(y + at, y + at + m, YBUF);
    GEOCUR.NPTS = m;
    if (h.NSEG == 0) h.WASEG = wa;
    ++h.NSEG;
    for (int32_t k = 0; k < GEOCUR.NFCS; ++k) widenCode(kSegments, GEOLST.FCSEG[k]);
    GEOWSG(EXECOM.LUNGEO, wa);
    DMPSEG();
    for (int32_t k = 0; k < m; ++k) w.add(XBUF[k], YBUF[k]);
    if constexpr (!std::is_same_v<After, std::nullptr_t>) after();
    at += m - 1;
  } while (at < n - 1);
}

// Writes the current point (name, PX, PY, codes) and widens the window and
// the points' code range.
inline void writePoint(int32_t& wa, Window& w) {
  GEOHDR& h = GEOCUR.HDR;
  if (h.NPNT == 0) h.WAPNT = wa;
  ++h.NPNT;
  for (int32_t k = 0; k < GEOCUR.NFCP; ++k) widenCode(kPoints, GEOLST.FCPNT[k]);
  GEOWPT(EXECOM.LUNGEO, wa);
  DMPPNT();
  w.add(GEOCUR.PX, GEOCUR.PY);
}

// Writes the current zone record (name, codes, no polygons).
inline void writeZone(int32_t& wa) {
  GEOHDR& h = GEOCUR.HDR;
  if (h.NZONE == 0) h.WAZONE = wa;
  ++h.NZONE;
  GEOCUR.NPOLZ = 0;
  for (int32_t k = 0; k < GEOCUR.NFCZ; ++k) widenCode(kZones, GEOLST.FCZON[k]);
  GEOWZN(EXECOM.LUNGEO, wa);
  DMPZON();
}

// What a reader throws at its first fault, with the text shown.
struct ReadFailed {
  std::string message;
};

// STATUS 0 once READ is done; 99 where it throws ReadFailed, its text shown.
template <class Read>
void runReader(int32_t& status, Read read) {
  status = 99;
  try {
    read();
    status = 0;
  } catch (const ReadFailed& f) {
    SHWMSG(f.message);
  }
}

}  // namespace exchange::topo

// The readers of the topology formats, as ENTGEO calls them.
void TIGER(int32_t& status, int32_t option, int32_t& wa);
void GINA(int32_t& status, int32_t option, int32_t& wa);
void AUSSEG(int32_t& status, int32_t option, int32_t& wa);
void DLG3(int32_t& status, int32_t option, int32_t& wa);
void ENTDCW(int32_t& status, int32_t option, int32_t& wa);
void DIMGEO(int32_t& status, int32_t option, int32_t& wa);

namespace exchange {
namespace gina {
std::vector<std::string> tokens(std::string_view text);
}
namespace dlg3 {
std::vector<std::string> records(std::string_view text);
void transform(double& x, double& y, const double a[4]);
}
namespace dcw {
std::string zoneOf(std::string_view ref);
bool intValue(std::string_view line, int32_t& v);
}
}  // namespace exchange
