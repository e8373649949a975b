// CATPOL: the zones of each site of a catchment file and their weights. Each
// contour is intersected with every fast polygon whose window overlaps its
// own: the contour cut by the polygon and the polygon cut by the contour
// (both snapped to one grid) give open pieces, joined into rings whose
// trapezoid sums give the area of the overlap. A zone's weight is its
// band-weighted overlap over its area, at most 1. The piece, link and ring
// stores are the command's own; tolerances are the shared window rule.
#include "sites/catpol.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/catfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "processing/overlay.h"

namespace catpol {

Work::Work()
    : xpol(kSecondPassRoom + 1), ypol(kSecondPassRoom + 1), xlin(kSecondPassRoom + 1), ylin(kSecondPassRoom + 1),
      sta(kSecondPassRoom + 1), cls(kSecondPassRoom + 1) {}

float Grid::snapX(double x) const {
  if (tolx == 0.0) return static_cast<float>(x);
  return static_cast<float>(std::trunc((x - x0) / tolx + 0.5) * tolx + x0);
}
float Grid::snapY(double y) const {
  if (toly == 0.0) return static_cast<float>(y);
  return static_cast<float>(std::trunc((y - y0) / toly + 0.5) * toly + y0);
}

void CATSEG(Store& s, int32_t& n, float area, float x1, float y1, float xn, float yn) {
  ++n;
  if (static_cast<int32_t>(s.pieces.size()) < n) s.pieces.resize(static_cast<size_t>(n));
  s.pieces[static_cast<size_t>(n - 1)] = {area, x1, y1, xn, yn};
}

namespace {

// End E (1 or 2) of piece P (from 1).
void endOf(const Store& s, int32_t p, int32_t e, float& x, float& y) {
  const Store::Piece& q = s.pieces[static_cast<size_t>(p - 1)];
  x = e == 1 ? q.x1 : q.xn;
  y = e == 1 ? q.y1 : q.yn;
}

int32_t& linkAt(Store& s, int32_t p, int32_t e) { return s.link[static_cast<size_t>(2 * (p - 1) + (e - 1))]; }
int32_t code(int32_t p, int32_t e) { return 2 * (p - 1) + (e - 1) + 1; }
int32_t pieceOf(int32_t c) { return (c - 1) / 2 + 1; }
int32_t endOfCode(int32_t c) { return (c - 1) % 2 + 1; }

void join(Store& s, int32_t p, int32_t e, int32_t q, int32_t k) {
  linkAt(s, p, e) = code(q, k);
  linkAt(s, q, k) = code(p, e);
}

}  // namespace

void CATGON(Store& s, int32_t n, float& area, int32_t& status, double tolx, double toly) {
  status = 0;
  area = 0.0f;
  s.link.assign(static_cast<size_t>(2 * n), 0);
  s.rings.clear();
  const float tx = static_cast<float>(2.0 * std::fabs(tolx)), ty = static_cast<float>(2.0 * std::fabs(toly));
  const bool trace = EXECOM.DBGLEV > 2;
  if (trace) {
    logLine(fortran::line("('CATGON TOLERANCE',2F10.3)", {tolx, toly}));
    for (int32_t p = 1; p <= n; ++p) {
      const Store::Piece& q = s.pieces[static_cast<size_t>(p - 1)];
      logLine(fortran::line("('CATGON ENDPOINTS AREA',5F13.7)", {q.x1, q.y1, q.xn, q.yn, q.area}));
    }
  }
  int32_t S = 1;
  for (;;) {
    int32_t j = S;
    while (j <= n && linkAt(s, j, 1) != 0) ++j;
    if (j > n) break;
    S = j;
    int32_t p = j, e = 2, length = 1;
    bool closed = false;
    for (;;) {
      float ex, ey;
      endOf(s, p, e, ex, ey);
      bool moved = false;
      for (int32_t k = 1; k <= 2 && !moved && !closed; ++k)
        for (int32_t q = 1; q <= n; ++q) {
          if (q == p && k == e) continue;
          float qx, qy;
          endOf(s, q, k, qx, qy);
          if (!NEARPT(qx, qy, ex, ey, tx, ty)) continue;
          if (linkAt(s, q, k) == 0) {
            join(s, p, e, q, k);
            if (q == S && k == 1) {
              if (static_cast<int32_t>(s.rings.size()) >= kMaxRings) {
                status = 99;
                area = 0.0f;
                return;
              }
              s.rings.push_back({S, 1, length});
              closed = true;
            } else {
              p = q;
              e = 3 - k;
              ++length;
              moved = true;
            }
            break;
          }
          // Linked already: usable only when it is a piece of this chain after its first.
          int32_t cur = S, leave = 2, t = 0, w = 0, ew = 0, entered = 0;
          bool met = false;
          for (int32_t step = 1; step <= length - 1; ++step) {
            const int32_t c = linkAt(s, cur, leave);
            if (c == 0) break;
            w = cur;
            ew = leave;
            cur = pieceOf(c);
            entered = endOfCode(c);
            leave = 3 - entered;
            if (cur == q) {
              t = step;
              met = true;
              break;
            }
          }
          if (!met) continue;
          int32_t rq = q, rk = k;
          if (entered != k) {
            // The loop closes at what end K of Q leads to; the chain keeps Q.
            const int32_t c = linkAt(s, q, k);
            w = q;
            ew = k;
            ++t;
            rq = pieceOf(c);
            rk = endOfCode(c);
          }
          linkAt(s, w, ew) = 0;
          join(s, p, e, rq, rk);
          if (static_cast<int32_t>(s.rings.size()) >= kMaxRings) {
            status = 99;
            area = 0.0f;
            return;
          }
          s.rings.push_back({p, 1, length - t});
          length = t;
          p = w;
          e = ew;
          moved = true;
          break;
        }
      if (closed) break;
      if (!moved) {
        if (trace) logLine(fortran::line("(' EXTRA SEGMENT',I6)", {p}));
        ++s.extra;
        ++S;
        break;
      }
    }
  }
  if (trace) {
    for (int32_t p = 1; p <= n; ++p)
      logLine(fortran::line("('CATGON JOIN',4I5)", {pieceOf(std::max(linkAt(s, p, 1), 1)), endOfCode(std::max(linkAt(s, p, 1), 1)),
                                                    pieceOf(std::max(linkAt(s, p, 2), 1)), endOfCode(std::max(linkAt(s, p, 2), 1))}));
    for (const Store::Ring& r : s.rings) logLine(fortran::line("('RING',3I5)", {r.first, r.end, r.count}));
  }
  double sum = 0.0;
  for (const Store::Ring& r : s.rings) {
    int32_t cur = r.first, leave = 2;
    for (int32_t m = 0; m < r.count; ++m) {
      const float a = s.pieces[static_cast<size_t>(cur - 1)].area;
      sum += leave == 2 ? a : -a;
      const int32_t c = linkAt(s, cur, leave);
      if (c == 0) break;
      cur = pieceOf(c);
      leave = 3 - endOfCode(c);
    }
  }
  area = static_cast<float>(sum);
}

namespace {

// The pieces of a classed line inside the other boundary, into the store.
bool cut(Work& w, const float* x, const float* y, const int32_t* cls, int32_t n, int32_t& pieces) {
  int32_t i = 0;
  while (i < n - 1) {
    while (i < n - 1 && cls[i] < 0) ++i;
    w.bx.clear();
    w.by.clear();
    while (i < n && cls[i] > 0) {
      if (static_cast<int32_t>(w.bx.size()) >= EXECOM.MXSPTS) {
        SHWMSG("TOO MANY POINTS IN GENERATED LINE SEGMENT");
        return false;
      }
      w.bx.push_back(x[i]);
      w.by.push_back(y[i]);
      const bool twoCrossings = i + 1 < n && cls[i] == 13 && cls[i + 1] == 13;
      ++i;
      if (twoCrossings && w.bx.size() >= 2) break;
    }
    if (w.bx.size() < 2) continue;
    const int32_t np = static_cast<int32_t>(w.bx.size());
    const float a = PARSGN(np, w.bx.data(), w.by.data());
    if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' SEG AREA',F10.3)", {a}));
    CATSEG(w.store, pieces, a, w.bx[0], w.by[0], w.bx[np - 1], w.by[np - 1]);
    if (pieces > kMaxPieces) {
      SHWMSG("TOO MANY SEGMENTS IN POLYGON");
      return false;
    }
  }
  return true;
}

// One pass: LINE (grown in W's line arrays) over POLY; false when the command fails.
bool pass(Work& w, const float* polx, const float* poly, int32_t npol, const float* lx, const float* ly, int32_t nl,
          int32_t room, const Grid& g, int32_t& pieces) {
  std::copy_n(polx, npol, w.xpol.data());
  std::copy_n(poly, npol, w.ypol.data());
  std::copy_n(lx, nl, w.xlin.data());
  std::copy_n(ly, nl, w.ylin.data());
  int32_t n = nl, status = 0;
  POLSEG(w.xpol.data(), w.ypol.data(), npol, w.xlin.data(), w.ylin.data(), n, w.sta.data(), w.cls.data(), g.tolx,
         g.toly, room, status);
  if (status == 99) {
    SHWMSG("TOO MANY SEGMENTS GENERATED - IGNORED");
    return true;
  }
  for (int32_t i = 0; i < n; ++i) {
    if (w.cls[static_cast<size_t>(i)] == 14) w.cls[static_cast<size_t>(i)] = -14;
    w.xlin[static_cast<size_t>(i)] = g.snapX(w.xlin[static_cast<size_t>(i)]);
    w.ylin[static_cast<size_t>(i)] = g.snapY(w.ylin[static_cast<size_t>(i)]);
  }
  return cut(w, w.xlin.data(), w.ylin.data(), w.cls.data(), n, pieces);
}

}  // namespace

float intersect(Work& w, const float* cx, const float* cy, int32_t nc, const float* px, const float* py, int32_t np,
                const Grid& g, int32_t& status) {
  status = 0;
  int32_t pieces = 0;
  if (!pass(w, px, py, np, cx, cy, nc, std::min(10000, kSecondPassRoom), g, pieces) ||
      !pass(w, cx, cy, nc, px, py, np, kSecondPassRoom, g, pieces)) {
    status = 99;
    return 0.0f;
  }
  float area = 0.0f;
  int32_t st = 0;
  const int32_t extra = w.store.extra;
  CATGON(w.store, pieces, area, st, g.tolx, g.toly);
  if (w.store.extra != extra) ++w.unclosed;
  if (st == 99) {
    SHWMSG("TOO MANY POLYGONS - IGNORED");
    return 0.0f;
  }
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("('FINAL INTERSECT AREA',F10.5)", {std::fabs(area)}));
  return std::fabs(area);
}

}  // namespace catpol

namespace {

using catpol::Grid;

struct Entry {
  float w[4];
  int32_t wa;
};

bool run() {
  const int32_t gu = EXECOM.LUNDAT[1], cu = EXECOM.LUNDAT[4];
  int32_t status = 0;
  GEORHD(gu, -1, std::string(filnam::inputFull(5), filnam::kFull), status);
  if (status != 0) return false;
  DMPGHD();
  const GEOHDR h = GEOCUR.HDR;
  if (h.NFAST < 1) return SHWMSG("NO POLYGONS IN GEOGRAPHIC FILE"), false;
  if (h.NFAST > EXECOM.MXFAST) return SHWMSG("TOO MANY POLYGONS"), false;
  Grid g;
  g.tolx = overlay::windowTolerance(h.WXMIN, h.WXMAX);
  g.toly = overlay::windowTolerance(h.WYMIN, h.WYMAX);
  g.x0 = h.WXMIN;
  g.y0 = h.WYMIN;
  const bool trace = EXECOM.DBGLEV > 2;
  if (trace) logLine(fortran::line("('TOLERANCES',2F15.7)", {g.tolx, g.toly}));

  const int32_t ndisp = std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1);
  std::vector<double> zoneArea(static_cast<size_t>(ndisp) + 1, 0.0);
  std::vector<Entry> entries;
  std::vector<int32_t> itemOf;
  entries.reserve(static_cast<size_t>(h.NFAST));
  int32_t wa = h.WAPWND;
  for (int32_t f = 0; f < h.NFAST; ++f) {
    GEORPW(gu, wa);
    Entry e;
    std::copy_n(GEOCUR.PWWIND, 4, e.w);
    e.wa = GEOCUR.FSTWA;
    entries.push_back(e);
  }
  wa = h.WAFAST;
  for (int32_t f = 0; f < h.NFAST; ++f) {
    GEORFP(gu, wa);
    const int32_t item = NAMIDX(GEOTXT.FSTNAM, MAPLST, ndisp);
    if (item < 1) continue;
    const float a = PARABS(GEOCUR.NPTF, FSTXY.FX, FSTXY.FY);
    zoneArea[static_cast<size_t>(item)] += a;
    if (trace) logLine("BASIC ZONE AREA " + std::string(GEOTXT.FSTNAM, 10) + fortran::line("(2F10.5,I4)", {a, zoneArea[static_cast<size_t>(item)], item}));
  }

  RCATHD(cu, std::string(filnam::inputFull(30), filnam::kFull), status, 1);
  if (status != 0) return false;
  DCATHD();
  catpol::Work work;
  std::vector<double> scra(static_cast<size_t>(ndisp) + 1), scrb(static_cast<size_t>(ndisp) + 1);
  int32_t without = 0;
  for (int32_t s = 1; s <= CATCOM.NOSITES; ++s) {
    RCATRC(cu, s);
    CATVAL& v = CATCOM.V;
    const std::string name(CATCOM.SITNAM, 10);
    std::fill(scrb.begin(), scrb.end(), 0.0);
    float d[cat::kMaxContours];
    for (int32_t c = 0; c < v.NCONT; ++c) d[c] = c + 1 < v.NCONT ? v.CWT[c] - v.CWT[c + 1] : v.CWT[c];
    for (int32_t c = 0; c < v.NCONT; ++c) {
      const int32_t nc = v.NCPTS[c];
      float cw[4] = {1.7E38f, -1.7E38f, 1.7E38f, -1.7E38f};
      for (int32_t i = 0; i < nc; ++i) {
        cw[0] = std::min(cw[0], v.CX[c][i]);
        cw[1] = std::max(cw[1], v.CX[c][i]);
        cw[2] = std::min(cw[2], v.CY[c][i]);
        cw[3] = std::max(cw[3], v.CY[c][i]);
      }
      std::fill(scra.begin(), scra.end(), 0.0);
      for (const Entry& e : entries) {
        if (!BOXOVL(cw[0], cw[2], cw[1], cw[3], e.w[0], e.w[2], e.w[1], e.w[3])) continue;
        int32_t fa = e.wa;
        GEORFP(gu, fa);
        const int32_t item = NAMIDX(GEOTXT.FSTNAM, MAPLST, ndisp);
        if (EXECOM.TRCLEV > 1)
          SHWTTL(1, fortran::line("('SITE: ',A10,' CONTOUR:',I2,' ZONE: ',A10)",
                                  {std::string_view(name), c + 1, std::string_view(GEOTXT.FSTNAM, 10)}));
        if (item < 1) continue;
        if (trace) logLine("&&&&&&&PROCESS-CURRENT-POLYGON");
        int32_t st = 0;
        const float a = catpol::intersect(work, v.CX[c], v.CY[c], nc, FSTXY.FX, FSTXY.FY, GEOCUR.NPTF, g, st);
        if (st == 99) return false;
        scra[static_cast<size_t>(item)] += a;
      }
      for (int32_t i = 1; i <= ndisp; ++i) scrb[static_cast<size_t>(i)] += scra[static_cast<size_t>(i)] * d[c];
      if (trace) logLine(fortran::line("(' WEIGHT',I4,F10.3)", {c + 1, d[c]}));
    }
    int32_t nz = 0;
    for (int32_t i = 1; i <= ndisp; ++i) {
      const double b = scrb[static_cast<size_t>(i)], z = zoneArea[static_cast<size_t>(i)];
      if (!(b > 0.0 && z > 0.0)) continue;
      if (++nz > cat::kMaxZones) return SHWMSG(" TOO MANY ZONES IN CONTOUR " + name), false;
      const double wt = b / z;
      if (trace) logLine(fortran::line("('CALC WT',F12.6)", {wt}));
      v.SZWT[nz - 1] = static_cast<float>(std::min(wt, 1.0));
      cat::setZoneName(nz, MAPLST[i - 1]);
    }
    v.NSZONE = nz;
    if (nz == 0) {
      ++without;
      SHWTTL(1, " SITE DOES NOT OVERLAY BASE MAP: " + name);
    }
    WCATRC(cu, s);
    DCATRC();
  }
  if (work.unclosed > 0)
    SHWMSG(fortran::line("(I6,' PAIRS WITH AN EXTRA SEGMENT')", {work.unclosed}));
  if (without > 0) return SHWMSG(fortran::line("(I6,' SITES DO NOT OVERLAY BASE MAP ')", {without})), false;
  return true;
}

}  // namespace

// The option is not examined.
void CATPOL(int32_t&) {
  TSKBAN("CATPOL");
  SHWTTL(0, "INTERSECT CATCHMENTS & BASE POLYGONS");
  bool ok = false;
  try {
    ok = run();
  } catch (const WaError& e) {
    SHWMSG(e.what());
  }
  WACLOS(EXECOM.LUNDAT[1]);
  WACLOS(EXECOM.LUNDAT[4]);
  EXECOM.TSKOK = ok ? 1 : 0;
}
