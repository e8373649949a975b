// CATPOL: the zones of each site of a catchment file and their weights. Each
// contour is intersected with every fast polygon whose window overlaps its
// own: the contour cut by the polygon and the polygon cut by the contour
// give open pieces, joined into rings whose trapezoid sums (with the edges
// that join ends lying apart) give the area of the overlap. A stretch that
// lies on both boundaries enters the rings once. A zone's weight is its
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
#include "common/outfile.h"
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
#include "files/pathres.h"
#include "files/wafile.h"
#include "processing/geoout.h"
#include "processing/overlay.h"

namespace catpol {

Work::Work()
    : xpol(kSecondPassRoom + 1), ypol(kSecondPassRoom + 1), xlin(kSecondPassRoom + 1), ylin(kSecondPassRoom + 1),
      sta(kSecondPassRoom + 1), cls(kSecondPassRoom + 1) {}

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
      // Ends 1 then 2; an end at the very point before one within the tolerances.
      for (int32_t t = 0; t < 4 && !moved && !closed; ++t) {
        const int32_t k = t % 2 + 1;
        const bool exact = t < 2;
        for (int32_t q = 1; q <= n; ++q) {
          if (q == p && k == e) continue;
          float qx, qy;
          endOf(s, q, k, qx, qy);
          if (exact ? (qx != ex || qy != ey) : !NEARPT(qx, qy, ex, ey, tx, ty)) continue;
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
  // Each piece signed by the way the ring runs through it, and each joining
  // edge between ends that match without being one point by its own
  // trapezoid term, so that the ring is closed.
  double sum = 0.0;
  for (const Store::Ring& r : s.rings) {
    int32_t cur = r.first, leave = 2;
    for (int32_t m = 0; m < r.count; ++m) {
      const float a = s.pieces[static_cast<size_t>(cur - 1)].area;
      sum += leave == 2 ? a : -a;
      const int32_t c = linkAt(s, cur, leave);
      if (c == 0) break;
      float x1, y1, x2, y2;
      endOf(s, cur, leave, x1, y1);
      cur = pieceOf(c);
      endOf(s, cur, endOfCode(c), x2, y2);
      sum += ((x1 - s.x0) + (x2 - s.x0)) * 0.5 * (static_cast<double>(y2) - y1);
      leave = 3 - endOfCode(c);
    }
  }
  area = static_cast<float>(sum);
}

namespace {

using overlay::EdgeIndex;

// The trapezoid sum along an open path, from the origin X0 in x (a closed
// ring's sum does not depend on it; an open path's keeps its digits).
double trapezoids(const float* x, const float* y, int32_t n, double x0) {
  double a = 0.0;
  for (int32_t i = 1; i < n; ++i) a += ((x[i - 1] - x0) + (x[i] - x0)) * 0.5 * (static_cast<double>(y[i]) - y[i - 1]);
  return a;
}

// True when (X, Y) lies on an edge of the polygon exactly.
bool onEdge(const EdgeIndex& index, const float* px, const float* py, float x, float y, std::vector<int32_t>& cand) {
  index.near(x, x, y, y, cand);
  for (int32_t j : cand) {
    const double ax = px[j], ay = py[j], bx = px[j + 1], by = py[j + 1];
    if (x < std::min(ax, bx) || x > std::max(ax, bx) || y < std::min(ay, by) || y > std::max(ay, by)) continue;
    if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) == 0.0) return true;
  }
  return false;
}

// True when the stretch A-B lies along the segment S-T: its middle within
// the tolerances of the segment, its ends within them of the segment's line
// (distances in units of the tolerances).
bool along(double ax, double ay, double bx, double by, double sx, double sy, double tx, double ty, double tolx,
           double toly) {
  if (!overlay::meetsBox(sx, sy, tx, ty, (ax + bx) * 0.5, (ay + by) * 0.5, tolx, toly)) return false;
  if (!(tolx > 0.0 && toly > 0.0)) {
    auto cross = [&](double x, double y) { return (tx - sx) * (y - sy) - (ty - sy) * (x - sx); };
    return cross(ax, ay) == 0.0 && cross(bx, by) == 0.0;
  }
  const double ux = (tx - sx) / tolx, uy = (ty - sy) / toly, len = std::hypot(ux, uy);
  if (len == 0.0) return false;
  auto off = [&](double x, double y) { return std::fabs(ux * (y - sy) / toly - uy * (x - sx) / tolx) / len; };
  return off(ax, ay) <= 1.0 && off(bx, by) <= 1.0;
}

// How a stretch of a classed line is cut: by the classes of its ends, or,
// between two points on the other boundary, taken or left as judged.
enum Stretch : char { Plain, Taken, Left };

// A shared stretch lies along the other boundary within this part of the
// tolerances: a few units of the last place of the coordinates, enough for
// crossings rounded to single precision and too little for the slivers
// where a contour runs close by an edge.
constexpr double kSharedTolerance = 0.125;

// The pieces of a classed line inside the other boundary, into the store:
// the runs of stretches whose ends are both inside or on the boundary, but
// for those left out.
bool cut(Work& w, const float* x, const float* y, const int32_t* cls, const std::vector<char>& kind, int32_t n,
         int32_t& pieces) {
  int32_t i = 0;
  while (i < n - 1) {
    while (i < n - 1 && cls[i] < 0) ++i;
    if (cls[i] < 0) break;
    w.bx.assign(1, x[i]);
    w.by.assign(1, y[i]);
    while (i + 1 < n && cls[i + 1] > 0 && kind[static_cast<size_t>(i)] != Left) {
      if (static_cast<int32_t>(w.bx.size()) >= EXECOM.MXSPTS) {
        SHWMSG("TOO MANY POINTS IN GENERATED LINE SEGMENT");
        return false;
      }
      ++i;
      w.bx.push_back(x[i]);
      w.by.push_back(y[i]);
    }
    ++i;
    if (w.bx.size() < 2) continue;
    const int32_t np = static_cast<int32_t>(w.bx.size());
    const float a = static_cast<float>(trapezoids(w.bx.data(), w.by.data(), np, w.store.x0));
    if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' SEG AREA',F10.3)", {a}));
    CATSEG(w.store, pieces, a, w.bx[0], w.by[0], w.bx[np - 1], w.by[np - 1]);
    if (pieces > kMaxPieces) {
      SHWMSG("TOO MANY SEGMENTS IN POLYGON");
      return false;
    }
  }
  return true;
}

// One pass: LINE (grown in W's line arrays) over POLY; false when the
// command fails. The contour's pass (CONTOUR true) finds the stretches that
// lie on both boundaries (both ends on the polygon's boundary, the stretch
// along one of its edges) and takes each when the two regions lie on the
// same side of it; the polygon's pass leaves to it every stretch lying
// along one of those, so that a shared stretch enters the rings once.
bool pass(Work& w, const float* polx, const float* poly, int32_t npol, const float* lx, const float* ly, int32_t nl,
          int32_t room, double tolx, double toly, bool contour, int32_t& pieces) {
  std::copy_n(polx, npol, w.xpol.data());
  std::copy_n(poly, npol, w.ypol.data());
  std::copy_n(lx, nl, w.xlin.data());
  std::copy_n(ly, nl, w.ylin.data());
  int32_t n = nl, status = 0;
  POLSEG(w.xpol.data(), w.ypol.data(), npol, w.xlin.data(), w.ylin.data(), n, w.sta.data(), w.cls.data(), tolx, toly,
         room, status);
  if (status == 99) {
    SHWMSG("TOO MANY SEGMENTS GENERATED - IGNORED");
    return true;
  }
  const float *px = w.xpol.data(), *py = w.ypol.data();
  float *x = w.xlin.data(), *y = w.ylin.data();
  int32_t* cls = w.cls.data();
  const EdgeIndex& index = overlay::indexFor(px, py, npol);
  // The copies inserted along collinear edges repeat their neighbours and
  // are left out; a point no crossing marked that lies on the boundary is
  // on it (class 10).
  int32_t m = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (cls[i] == 14) continue;
    x[m] = x[i];
    y[m] = y[i];
    cls[m] = cls[i];
    if (w.sta[static_cast<size_t>(i)] == 0 && onEdge(index, px, py, x[m], y[m], w.cand)) cls[m] = 10;
    ++m;
  }
  n = m;
  const bool sameTurn = contour && (trapezoids(lx, ly, nl, lx[0]) >= 0.0) == (trapezoids(px, py, npol, px[0]) >= 0.0);
  w.kind.assign(static_cast<size_t>(std::max(n, 1)), Plain);
  if (contour) w.shared.clear();
  const double sx = tolx * kSharedTolerance, sy = toly * kSharedTolerance;
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (cls[i] < 10 || cls[i + 1] < 10) continue;
    const double mx = (static_cast<double>(x[i]) + x[i + 1]) * 0.5, my = (static_cast<double>(y[i]) + y[i + 1]) * 0.5;
    char& k = w.kind[static_cast<size_t>(i)];
    // A chord between two boundary points goes by its middle.
    k = index.inside(static_cast<float>(mx), static_cast<float>(my)) ? Taken : Left;
    if (!contour) {
      for (size_t s = 0; s < w.shared.size(); s += 4)
        if (along(x[i], y[i], x[i + 1], y[i + 1], w.shared[s], w.shared[s + 1], w.shared[s + 2], w.shared[s + 3], sx,
                  sy)) {
          k = Left;
          break;
        }
      continue;
    }
    index.near(mx - sx, mx + sx, my - sy, my + sy, w.cand);
    int32_t j = -1;
    for (int32_t e : w.cand)
      if (along(x[i], y[i], x[i + 1], y[i + 1], px[e], py[e], px[e + 1], py[e + 1], sx, sy)) {
        j = e;
        break;
      }
    if (j < 0) continue;
    const double dot = (static_cast<double>(x[i + 1]) - x[i]) * (static_cast<double>(px[j + 1]) - px[j]) +
                       (static_cast<double>(y[i + 1]) - y[i]) * (static_cast<double>(py[j + 1]) - py[j]);
    k = (dot > 0.0) == sameTurn ? Taken : Left;
    w.shared.insert(w.shared.end(), {x[i], y[i], x[i + 1], y[i + 1]});
  }
  return cut(w, x, y, cls, w.kind, n, pieces);
}

}  // namespace

float intersect(Work& w, const float* cx, const float* cy, int32_t nc, const float* px, const float* py, int32_t np,
                double tolx, double toly, int32_t& status) {
  status = 0;
  int32_t pieces = 0;
  w.store.x0 = nc > 0 ? cx[0] : 0.0;
  if (!pass(w, px, py, np, cx, cy, nc, std::min(10000, kSecondPassRoom), tolx, toly, true, pieces) ||
      !pass(w, cx, cy, nc, px, py, np, kSecondPassRoom, tolx, toly, false, pieces)) {
    status = 99;
    return 0.0f;
  }
  float area = 0.0f;
  int32_t st = 0;
  const int32_t extra = w.store.extra;
  CATGON(w.store, pieces, area, st, tolx, toly);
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

struct Entry {
  float w[4];
  int32_t wa;
};

enum class Outcome { Failed, Done, SitesWithoutZones };

// COPY gets the host path of the catchment file's copy that is updated.
Outcome run(const std::string& catName, std::string& copy) {
  constexpr Outcome failed = Outcome::Failed;
  const int32_t gu = EXECOM.LUNDAT[1], cu = EXECOM.LUNDAT[4];
  int32_t status = 0;
  GEORHD(gu, -1, std::string(filnam::inputFull(5), filnam::kFull), status);
  if (status != 0) return failed;
  DMPGHD();
  const GEOHDR h = GEOCUR.HDR;
  if (h.NFAST < 1) return SHWMSG("NO POLYGONS IN GEOGRAPHIC FILE"), failed;
  if (h.NFAST > EXECOM.MXFAST) return SHWMSG("TOO MANY POLYGONS"), failed;
  const double tolx = overlay::windowTolerance(h.WXMIN, h.WXMAX), toly = overlay::windowTolerance(h.WYMIN, h.WYMAX);
  const bool trace = EXECOM.DBGLEV > 2;
  if (trace) logLine(fortran::line("('TOLERANCES',2F15.7)", {tolx, toly}));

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
    const double a = std::fabs(catpol::trapezoids(FSTXY.FX, FSTXY.FY, GEOCUR.NPTF, FSTXY.FX[0]));
    zoneArea[static_cast<size_t>(item)] += a;
    if (trace) logLine("BASIC ZONE AREA " + std::string(GEOTXT.FSTNAM, 10) + fortran::line("(2F10.5,I4)", {a, zoneArea[static_cast<size_t>(item)], item}));
  }

  // The records are rewritten in a copy beside the file, which takes its
  // name when the command ends (the dispatcher's task scope).
  const files::ResolvedPath where = files::resolvePath(catName);
  if (where.ok()) {
    copy = outfile::startCopy(where.path, status);
    if (copy.empty()) return SHWMSG(prompts::trimmed(catName, filnam::kFull) + ": " + std::strerror(status)), failed;
  }
  RCATHD(cu, catName, status, 1);
  if (status != 0) return failed;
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
        const float a = catpol::intersect(work, v.CX[c], v.CY[c], nc, FSTXY.FX, FSTXY.FY, GEOCUR.NPTF, tolx, toly, st);
        if (st == 99) return failed;
        scra[static_cast<size_t>(item)] += a;
      }
      for (int32_t i = 1; i <= ndisp; ++i) scrb[static_cast<size_t>(i)] += scra[static_cast<size_t>(i)] * d[c];
      if (trace) logLine(fortran::line("(' WEIGHT',I4,F10.3)", {c + 1, d[c]}));
    }
    int32_t nz = 0;
    for (int32_t i = 1; i <= ndisp; ++i) {
      const double b = scrb[static_cast<size_t>(i)], z = zoneArea[static_cast<size_t>(i)];
      if (!(b > 0.0 && z > 0.0)) continue;
      if (++nz > cat::kMaxZones) return SHWMSG(" TOO MANY ZONES IN CONTOUR " + name), failed;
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
  if (without > 0)
    return SHWMSG(fortran::line("(I6,' SITES DO NOT OVERLAY BASE MAP ')", {without})), Outcome::SitesWithoutZones;
  return Outcome::Done;
}

}  // namespace

// The option is not examined. A system catchment file is refused before
// anything is read. The updated file takes its name on success and when
// some sites meet no zone (their records are written all the same); on any
// other failure the old file stays as it was.
void CATPOL(int32_t&) {
  TSKBAN("CATPOL");
  SHWTTL(0, "INTERSECT CATCHMENTS & BASE POLYGONS");
  const std::string catName(filnam::inputFull(30), filnam::kFull);
  if (!processing::inputWritable(catName)) {
    EXECOM.TSKOK = 0;
    return;
  }
  Outcome outcome = Outcome::Failed;
  std::string copy;
  try {
    outcome = run(catName, copy);
  } catch (const WaError& e) {
    SHWMSG(e.what());
    outcome = Outcome::Failed;
  }
  WACLOS(EXECOM.LUNDAT[1]);
  WACLOS(EXECOM.LUNDAT[4]);
  if (outcome == Outcome::SitesWithoutZones && !copy.empty()) outfile::keep(copy);
  EXECOM.TSKOK = outcome == Outcome::Done ? 1 : 0;
}
