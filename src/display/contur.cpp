// CONTUR: contour lines of the sites' variate over the sites of the open
// geographic file, the sites' names and values taken from one attribute file.
// The triangulation is kept with the key it was made for (both files' full
// names and stamps, the attribute number and the map's values) and only the
// level segments are drawn again while the key holds.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "attributes/colsrc.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "display/contur.h"
#include "files/attfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

struct Key {
  std::string geo, geoStamp, att, attStamp;
  int32_t attribute = 0;
  std::vector<float> values;
  bool operator==(const Key&) const = default;
};

// What is kept between calls.
struct Kept {
  bool valid = false;
  Key key;
  contur::Tin tin;
} kept;

std::string upper(const char* text, size_t n) {
  std::string s(text, strnlen(text, n));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The variate of the sites: the map's site variate, else the primary.
int32_t variate() {
  const int32_t v = state(st::SITVAR);
  return v == 2 ? 2 : 1;
}

// Classes whose inner limits are the levels; continuous shading uses 8.
int32_t classes(int32_t v) {
  const int32_t nc = MAPCOM.NCLASS[v - 1];
  if (nc == 121 || state(v == 1 ? st::QMETH1 : st::QMETH2) == 6) return 8;
  return std::clamp(nc, 1, 16);
}

// Palette number of class L, as the legends colour it.
int32_t classPixel(int32_t v, int32_t l) {
  if (v == 1 || state(st::NOVAR) == 2) return LEGPIX(l, 0);
  const bool colours = state(st::FILTYP) == 1 || state(st::FILTYP) == 5;
  int32_t j = l;
  if (state(st::QMETH2) == 6) j = static_cast<int32_t>((l - 1) * 17.142857 + 1.00001);
  const int32_t entry = 41 + j;
  return entry >= 1 && entry <= 256 ? (colours ? WSLUT.COLIDX : WSLUT.STYIDX)[entry - 1] : 0;
}

// Iw: right-justified, asterisks when too wide.
void putI(std::string& out, int32_t v, int w) {
  char b[16];
  int n = std::snprintf(b, sizeof b, "%*d", w, v);
  if (n > w) out.append(static_cast<size_t>(w), '*');
  else out.append(b, static_cast<size_t>(n));
}

// F10.3 as the formatted writer gives it, without its general path for
// the usual sizes: the float times 1000 is exact in a double, so rounding it
// to the nearest integer (ties to even) rounds as printf does.
void putF(std::string& out, float v) {
  const double a = std::fabs(static_cast<double>(v));
  if (!(a < 999999.0)) {
    out += fortran::formatF(v, 10, 3);
    return;
  }
  const auto m = static_cast<int64_t>(std::nearbyint(a * 1000.0));
  char digits[24];
  char* p = digits + sizeof digits;
  int64_t whole = m / 1000, frac = m % 1000;
  for (int k = 0; k < 3; ++k, frac /= 10) *--p = static_cast<char>('0' + frac % 10);
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  if (std::signbit(v)) *--p = '-';
  const size_t n = static_cast<size_t>(digits + sizeof digits - p);
  out.append(10 - n, ' ');
  out.append(p, n);
}

// Reads the sites with a value into the triangulation's points.
int32_t readSites(const std::vector<std::array<char, 16>>& names, const float* column, contur::Tin& t) {
  const GEOHDR& h = GEOCUR.HDR;
  SHWTTL(1, "READ DATA POINTS");
  if (h.NPNT > EXECOM.MAXITM) {
    SHWMSG("TOO MANY POINTS");
    return -1;
  }
  t = contur::Tin{};
  t.x.assign(1, 0), t.y.assign(1, 0), t.v.assign(1, 0);
  // A sorted copy of the item names, each with its item number.
  std::vector<std::array<char, 16>> sorted(names);
  std::vector<int16_t> item(names.size());
  for (size_t k = 0; k < item.size(); ++k) item[k] = static_cast<int16_t>(k + 1);
  const int32_t nn = static_cast<int32_t>(names.size());
  auto* list = reinterpret_cast<char(*)[16]>(sorted.data());
  SRTNMP(nn, list, item.data());
  int32_t wa = h.WAPNT;
  for (int32_t p = 0; p < h.NPNT; ++p) {
    GEORPT(EXECOM.LUNGEO, wa);
    DMPPNT();
    const int32_t at = NAMIDX(GEOTXT.PNTNAM, list, nn);
    if (at < 1) continue;
    const int32_t k = item[at - 1];
    t.x.push_back(GEOCUR.PX);
    t.y.push_back(GEOCUR.PY);
    t.v.push_back(column[k]);
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' DATA POINT=',3F10.3)", {GEOCUR.PX, GEOCUR.PY, column[k]}));
  }
  t.n = static_cast<int32_t>(t.x.size()) - 1;
  if (t.n == 0) {
    SHWMSG("NO SITES IN ATTRIBUTE FILE");
    return 99;
  }
  return 0;
}

bool build(contur::Tin& t) {
  SHWTTL(1, "CREATE TRIPLES");
  const float* w = CURDEV.MAPWIN;
  const float d = 0.0001f * std::max(w[1] - w[0], w[3] - w[2]);
  char title[32];
  const bool ok = contur::triangulate(t, d, [&](int32_t p) {
    std::snprintf(title, sizeof title, "TRIPLE%6d OF%7d", p, t.n);
    SHWTTL(1, title);
  });
  if (EXECOM.DBGLEV > 2)
    logLine(fortran::line("(' EXTREMES',5F10.3)", {t.xmin, t.xmax, t.ymin, t.ymax, t.d}));
  if (EXECOM.DBGLEV > 3)
    for (int32_t i = 1; i <= t.n; ++i) logLine(fortran::line("(3F10.3)", {t.x[i], t.y[i], t.v[i]}));
  if (!ok) t.ntri = 0;
  return ok;
}

void draw(const contur::Tin& t, int32_t v) {
  SHWTTL(1, "DISPLAY CONTOURS");
  GSLN(1);
  const int32_t nlev = classes(v) - 1;
  std::vector<float> levels(std::max(nlev, 0));
  for (int32_t i = 1; i <= nlev; ++i) {
    levels[i - 1] = MAPCOM.RANGES[v - 1][i];
    if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' CONTOUR LEVEL',F10.3)", {levels[i - 1]}));
  }
  std::vector<int32_t> pixel(levels.size());
  for (size_t l = 0; l < levels.size(); ++l) pixel[l] = classPixel(v, static_cast<int32_t>(l + 1));
  // The lines of every triangle and segment go out as one record stream.
  std::string out;
  out.reserve(static_cast<size_t>(t.ntri) * 72);
  auto flush = [&] {
    if (out.empty()) return;
    out.pop_back();
    logLine(out);
    out.clear();
  };
  for (int32_t k = 1; k <= t.ntri; ++k) {
    putI(out, k, 5), putF(out, t.cx[k]), putF(out, t.cy[k]), putF(out, t.r2[k]), out += '\n';
    putI(out, k, 5), putI(out, t.a[k], 10), putI(out, t.b[k], 10), putI(out, t.c[k], 10), out += '\n';
    if (!contur::drawn(t, k)) continue;
    for (size_t l = 0; l < levels.size(); ++l) {
      contur::Segment s;
      if (!contur::crossing(t, k, levels[l], s)) continue;
      float xs[2] = {s.x1 * t.d + t.xmin, s.x2 * t.d + t.xmin};
      float ys[2] = {s.y1 * t.d + t.ymin, s.y2 * t.d + t.ymin};
      putI(out, pixel[l], 5), putF(out, s.x1), putF(out, s.y1), putF(out, s.x2), putF(out, s.y2);
      putI(out, static_cast<int32_t>(l + 1), 5), out += '\n';
      GSPLCI(pixel[l] - 1);
      GPL(2, xs, ys);
    }
    if (out.size() > (1u << 20)) flush();
  }
  flush();
}

}  // namespace

namespace contur {
const Tin& keptTriangulation() { return kept.tin; }
void forget() { kept.valid = false; }
}  // namespace contur

void CONTUR(const char* file, int32_t& status) {
  SHWTTL(1, "DISPLAY CONTOURS");
  status = 0;
  const int32_t v = variate();
  const int32_t unit = EXECOM.LUNDAT[1];  // the geographic file holds LUNGEO
  ATTRHD(unit, std::string(filnam::inputFull(2 + v), filnam::kFull), status, -1);
  if (status != 0) {
    WACLOS(unit);
    return;
  }
  DMPAHD();
  const int32_t nitems = std::clamp(ATTCOM.HDR.NITEMS, 0, att::kMaxItems);
  const float* column = ATTARR.ATTCOL[v - 1];
  Key key{upper(file, filnam::kFull), std::string(GEOTXT.FIDENT, 20), upper(filnam::inputFull(2 + v), filnam::kFull),
          std::string(ATTCOM.ATTIDT, 20), MAPCOM.ATTNUM[v - 1],
          std::vector<float>(column + 1, column + 1 + nitems)};
  if (!(kept.valid && kept.key == key)) {
    kept.valid = false;
    // The names come from the file open now, and so do the values unless
    // the map's column was made from what the file still holds (an
    // attribute derived in memory is then contoured as it stands).
    std::vector<std::array<char, 16>> names(nitems);
    std::vector<float> values(column, column + 1 + nitems);
    try {
      int32_t wa = ATTCOM.HDR.ATWNAM;
      if (nitems > 0) WAGETC(unit, names[0].data(), 16 * nitems, wa);
      const int32_t n = MAPCOM.ATTNUM[v - 1];
      if (n >= 1 && n <= ATTCOM.HDR.NATTR) {
        std::vector<float> record(static_cast<size_t>(nitems) + 1);
        ATTRRC(unit, n, record.data() + 1);
        if (!attributes::columnOf(v, record.data() + 1, nitems)) values = std::move(record);
      }
    } catch (const WaError& e) {
      SHWMSG(e.what());
      WACLOS(unit);
      status = 99;
      return;
    }
    WACLOS(unit);
    status = readSites(names, values.data(), kept.tin);
    if (status != 0) return;
    build(kept.tin);
    kept.key = std::move(key);
    kept.valid = true;
  } else {
    WACLOS(unit);
  }
  draw(kept.tin, v);
}
