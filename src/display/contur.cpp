// CONTUR: contour lines of the sites' variate over the sites of the open
// geographic file. The triangulation is kept with the key it was made for
// (both files' full names and stamps, the attribute number and the values)
// and only the level segments are drawn again while the key holds.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

void put(std::string& out, const std::string& field) { out += field; }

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
  using fortran::formatF;
  using fortran::formatI;
  for (int32_t k = 1; k <= t.ntri; ++k) {
    put(out, formatI(k, 5) + formatF(t.cx[k], 10, 3) + formatF(t.cy[k], 10, 3) + formatF(t.r2[k], 10, 3) + "\n");
    put(out, formatI(k, 5) + formatI(t.a[k], 10) + formatI(t.b[k], 10) + formatI(t.c[k], 10) + "\n");
    if (!contur::drawn(t, k)) continue;
    for (size_t l = 0; l < levels.size(); ++l) {
      contur::Segment s;
      if (!contur::crossing(t, k, levels[l], s)) continue;
      float xs[2] = {s.x1 * t.d + t.xmin, s.x2 * t.d + t.xmin};
      float ys[2] = {s.y1 * t.d + t.ymin, s.y2 * t.d + t.ymin};
      put(out, formatI(pixel[l], 5) + formatF(s.x1, 10, 3) + formatF(s.y1, 10, 3) + formatF(s.x2, 10, 3) +
                   formatF(s.y2, 10, 3) + formatI(static_cast<int32_t>(l + 1), 5) + "\n");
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
    std::vector<std::array<char, 16>> names(nitems);
    int32_t wa = ATTCOM.HDR.ATWNAM;
    if (nitems > 0) WAGETC(unit, names[0].data(), 16 * nitems, wa);
    WACLOS(unit);
    status = readSites(names, column, kept.tin);
    if (status != 0) return;
    build(kept.tin);
    kept.key = std::move(key);
    kept.valid = true;
  } else {
    WACLOS(unit);
  }
  draw(kept.tin, v);
}
