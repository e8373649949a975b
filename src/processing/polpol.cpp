// POLPOL: "INTERSECT POLYGONS & SIMPLE POLYGONS". Every pair of fast
// polygons of two files whose windows overlap is cut at its crossings by
// POLSEG, both ways round, and the boundary of the pair's intersection (or,
// above 1000, of its union) is written as segments; each output zone gets
// one zone record, kept meanwhile in the zone list file "POLZONES.TMP".
// Refuses an output that is one of its inputs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/filnam.h"
#include "files/geompred.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "processing/overlay.h"
#include "processing/ovlcmd.h"
#include "processing/ovlrun.h"
#include "processing/polpol.h"

namespace {

using overlay::kOutUnit;
using overlay::Range;

constexpr int32_t kZoneUnit = 124;
constexpr int16_t kUsed = 1234;

Range gRangeP, gRangeS;
int32_t gOutCode = 0;
GEOHDR gOut;

// One fast polygon as read.
struct Fast {
  char name[10];
  std::vector<int32_t> codes;
  std::vector<float> x, y;
  void read(int32_t unit, int32_t& wa) {
    GEORFP(unit, wa);
    std::memcpy(name, GEOTXT.FSTNAM, 10);
    codes.assign(GEOLST.FCFST, GEOLST.FCFST + GEOCUR.NFCF);
    x.assign(FSTXY.FX, FSTXY.FX + GEOCUR.NPTF);
    y.assign(FSTXY.FY, FSTXY.FY + GEOCUR.NPTF);
  }
  int32_t n() const { return static_cast<int32_t>(x.size()); }
};

struct Run {
  bool unionMode = false;
  bool transfer = false;
  double tolx = 0.0, toly = 0.0, x0 = 0.0, y0 = 0.0;
  int32_t wa = 0;
  overlay::Window window;
  bool produced = false;
  std::vector<int32_t> codes;  // the current segment's code list
  std::vector<char> keep;
  int32_t zoneEntries = 0;
};

void setText(char* field, const char* text, size_t n) {
  std::memset(field, ' ', 10);
  std::memcpy(field, text, n);
}

// Writes N points as a segment of zone NAME; false after the message when
// the piece is too long.
bool writeSegment(Run& r, const char* name, const float* xs, const float* ys, int32_t n) {
  if (n > EXECOM.MXSPTS) {
    SHWMSG("TOO MANY POINTS IN GENERATED LINE SEGMENT");
    return false;
  }
  r.produced = true;
  GEOHDR& out = gOut;
  ++out.NSEG;
  setText(GEOTXT.LZONE, name, 10);
  setText(GEOTXT.RZONE, "OUTSIDE", 7);
  setText(GEOTXT.LINNAM, "NONE", 4);
  GEOCUR.SEGMRK = GEOCUR.LPOLWA = GEOCUR.RPOLWA = 0;
  GEOCUR.ADRFLG = 0;
  GEOCUR.SEGID = out.NSEG;
  GEOCUR.NFCS = static_cast<int32_t>(r.codes.size());
  std::copy(r.codes.begin(), r.codes.end(), GEOLST.FCSEG);
  GEOCUR.NPTS = n;
  for (int32_t i = 0; i < n; ++i) {
    XBUF[i] = xs[i];
    YBUF[i] = ys[i];
    r.window.add(xs[i], ys[i]);
  }
  GEOWSG(kOutUnit, r.wa);
  out.XS = std::max(out.XS, n);
  return true;
}

// A polygon written whole, in chunks of at most 5000 points that share
// their end points.
bool writeWhole(Run& r, const Fast& f) {
  const int32_t n = f.n();
  const int32_t chunk = EXECOM.MXSPTS;
  for (int32_t at = 0; at + 1 < n;) {
    int32_t len = std::min(chunk, n - at);
    if (!writeSegment(r, f.name, f.x.data() + at, f.y.data() + at, len)) return false;
    at += len - 1;
  }
  return true;
}

void zoneEntry(Run& r, const char* name, const std::vector<int32_t>& codes) {
  std::string line(name, 10);
  char b[16];
  std::snprintf(b, sizeof b, "%10d", static_cast<int>(codes.size()));
  seq::write(kZoneUnit, line + b);
  line.clear();
  for (int32_t c : codes) {
    std::snprintf(b, sizeof b, "%11d", static_cast<int>(c));
    line += b;
  }
  seq::write(kZoneUnit, line);
  ++r.zoneEntries;
}

// The start list of a polygon: the output code, then (with transfer) its
// codes in its file's range.
std::vector<int32_t> startList(const Run& r, const Fast& f, const Range& range) {
  std::vector<int32_t> list{gOutCode};
  if (r.transfer) overlay::addCodes(list, f.codes.data(), static_cast<int32_t>(f.codes.size()), range);
  return list;
}

// Class 14 becomes -14 and every point goes onto the grid of the combined
// window (no snapping in a coordinate of tolerance 0).
void snapLine(const Run& r, float* xs, float* ys, int32_t* cls, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    if (cls[i] == 14) cls[i] = -14;
    if (r.tolx > 0.0) xs[i] = static_cast<float>(std::trunc((xs[i] - r.x0) / r.tolx + 0.5) * r.tolx + r.x0);
    if (r.toly > 0.0) ys[i] = static_cast<float>(std::trunc((ys[i] - r.y0) / r.toly + 0.5) * r.toly + r.y0);
  }
}

// Union compaction: -14 points dropped, 11 and 12 made negative.
void compact(float* xs, float* ys, int32_t* cls, int32_t& n) {
  int32_t m = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (cls[i] == -14) continue;
    xs[m] = xs[i];
    ys[m] = ys[i];
    cls[m] = cls[i] == 11 || cls[i] == 12 ? -cls[i] : cls[i];
    if (EXECOM.DBGLEV > 2) logLine(fortran::line("(2F15.2,2I6)", {xs[m], ys[m], i + 1, cls[m]}));
    ++m;
  }
  n = m;
}

// The pieces of a classed line against POLY (intersection: inside or on
// its boundary; union: outside, only when some stretch is outside and not
// all); false when a piece was too long.
bool writePieces(Run& r, const char* zone, const float* px, const float* py, int32_t pn, const float* xs,
                 const float* ys, const int32_t* cls, int32_t n, int16_t* secuse) {
  overlay::stretchKept(px, py, pn, xs, ys, cls, n, r.tolx, r.toly, !r.unionMode, r.keep);
  if (r.unionMode) {
    size_t kept = static_cast<size_t>(std::count(r.keep.begin(), r.keep.end(), 1));
    if (kept == 0 || kept == r.keep.size()) return true;
  }
  for (int32_t i = 0; i + 1 < n;) {
    if (!r.keep[i]) {
      ++i;
      continue;
    }
    int32_t j = i + 1;
    // A union piece is one outside run with the points either side of it.
    while (j + 1 < n && r.keep[j] && !(r.unionMode && cls[j] > 0)) ++j;
    if (!writeSegment(r, zone, xs + i, ys + i, j - i + 1)) return false;
    if (r.unionMode) *secuse = kUsed;
    i = j;
  }
  return true;
}

void zoneName(int32_t i, char* name) {
  char b[16];
  std::snprintf(b, sizeof b, "POLY%6d", static_cast<int>(i));
  for (int k = 4; k < 10; ++k)
    if (b[k] == ' ') b[k] = '0';
  std::memcpy(name, b, 10);
}

bool readZones(Run& r, const std::string& path) {
  GEOHDR& out = gOut;
  seq::close(kZoneUnit);
  if (!seq::open(kZoneUnit, path, seq::Mode::Read)) return false;
  out.WAZONE = r.wa;
  std::string head, list;
  while (seq::read(kZoneUnit, head) && seq::read(kZoneUnit, list)) {
    int32_t n;
    polpol::zoneEntry(head, list, GEOTXT.ZONNAM, n, GEOLST.FCZON);
    GEOCUR.NPOLZ = 0;
    GEOCUR.NFCZ = n;
    for (int32_t k = 0; k < n; ++k) {
      out.FCMIN[0] = std::min(out.FCMIN[0], GEOLST.FCZON[k]);
      out.FCMAX[0] = std::max(out.FCMAX[0], GEOLST.FCZON[k]);
    }
    ++out.NZONE;
    GEOWZN(kOutUnit, r.wa);
  }
  seq::close(kZoneUnit);
  return true;
}

// One step of a pair: the line (LX, LY, LN) cut by the polygon (PX, PY,
// PN), snapped, compacted for a union, and its pieces written. A line the
// cut takes past CAP points is passed over after the message. False when
// writing fails.
bool cutAndWrite(Run& r, const char* zone, int16_t* secuse, int32_t cap, const float* px, const float* py,
                 int32_t pn, float* lx, float* ly, int32_t& ln) {
  OVLWRK_t& w = OVLWRK;
  int32_t status = 0;
  POLSEG(px, py, pn, lx, ly, ln, w.LINSTA.data(), w.LINCLS.data(), r.tolx, r.toly, cap, status);
  if (status == 99) {
    SHWMSG("TOO MANY SEGMENTS GENERATED - IGNORED");
    return true;
  }
  snapLine(r, lx, ly, w.LINCLS.data(), ln);
  if (r.unionMode) compact(lx, ly, w.LINCLS.data(), ln);
  return writePieces(r, zone, px, py, pn, lx, ly, w.LINCLS.data(), ln, secuse);
}

void run(int32_t option) {
  TSKBAN("POLPOL");
  SHWTTL(0, "INTERSECT POLYGONS & SIMPLE POLYGONS");
  SHWMSG("WARNING - Sorvek is not fully tested");
  const int32_t base = option >= 1000 ? option - 1000 : option;
  if (base != 1 && base != 11 && base != 101 && base != 111) {
    SHWMSG("PARAM POLPOL");
    return overlay::failExit(nullptr);
  }
  Run r;
  r.unionMode = option > 1000;
  const bool ranges = base == 11 || base == 111;
  const bool pairs = base < 100;
  const char* outName = filnam::outputFull(5);
  const char* primName = filnam::inputFull(5);
  const char* secName = filnam::inputFull(6);
  if (overlay::outputIsInput(outName, {primName, secName})) return overlay::failExit(nullptr);

  GEOHDR prim{}, sec{};
  if (!overlay::openHolding(overlay::kUnitB, primName, prim, &GEOHDR::NFAST,
                            "NO POLYGONS IN GEOGRAPHIC FILE"))
    return overlay::failExit(nullptr);
  Range rangeP, rangeS;
  if (ranges) {
    overlay::askRange("FIRST PRIMARY POLYGON FEATURE CODE", "LAST PRIMARY POLYGON FEATURE CODE", gRangeP);
    rangeP = gRangeP;
  }
  if (!overlay::openHolding(overlay::kUnitC, secName, sec, &GEOHDR::NFAST, "NO POLYGONS IN GEOGRAPHIC FILE"))
    return overlay::failExit(nullptr);
  if (ranges) {
    overlay::askRange("FIRST SECONDARY POLYGONS FEATURE CODE", "LAST SECONDARY POLYGONS FEATURE CODE", gRangeS);
    rangeS = gRangeS;
  }
  const float cx0 = std::min(prim.WXMIN, sec.WXMIN), cx1 = std::max(prim.WXMAX, sec.WXMAX);
  const float cy0 = std::min(prim.WYMIN, sec.WYMIN), cy1 = std::max(prim.WYMAX, sec.WYMAX);
  r.tolx = overlay::windowTolerance(cx0, cx1);
  r.toly = overlay::windowTolerance(cy0, cy1);
  r.x0 = cx0;
  r.y0 = cy0;
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("('TOLERANCES',2F15.7)", {r.tolx, r.toly}));
  // A is the file with more fast polygons; its polygons are visited one by
  // one and name the zones.
  const bool exchange = prim.NFAST < sec.NFAST;
  const int32_t unitA = exchange ? overlay::kUnitC : overlay::kUnitB;
  const int32_t unitB = exchange ? overlay::kUnitB : overlay::kUnitC;
  const GEOHDR& hA = exchange ? sec : prim;
  const GEOHDR& hB = exchange ? prim : sec;
  const Range& rangeA = exchange ? rangeS : rangeP;
  const Range& rangeB = exchange ? rangeP : rangeS;
  if (EXECOM.DBGLEV > 2) {
    logLine(" LUNDA,LUNDB,NUMA,NUMB,WAPOLA,WAPOLB,WAFWA,WAFWAB");
    logLine(fortran::line("(10I8)", {unitA, unitB, hA.NFAST, hB.NFAST, hA.WAFAST, hB.WAFAST, hA.WAPWND, hB.WAPWND}));
  }
  if (hB.NFAST > static_cast<int32_t>(OVLWRK.SECUSE.size())) {
    SHWMSG("TOO MANY POLYGONS");
    return overlay::failExit(nullptr);
  }
  std::fill(OVLWRK.SECUSE.begin(), OVLWRK.SECUSE.end(), 0);

  GEOHDR& out = gOut;
  out = sec;
  r.wa = 1;
  overlay::openOutput(outName, out, r.wa);
  const std::string zonePath = polpol::zoneListPath();
  if (!seq::open(kZoneUnit, zonePath, seq::Mode::Write)) {
    SHWMSG("CANNOT OPEN ZONE LIST FILE " + std::string(polpol::kZoneList));
    return overlay::failExit(&out);
  }
  overlay::askPositive("FEATURE CODE OF OUTPUT POLYGONS", gOutCode);
  int32_t yn;
  r.transfer = ASKYN("TRANSFER EXISTING FEATURE CODES TO OUTPUT [Y/N]: ", yn) == 1;
  overlay::zeroCounts(out);
  out.WASEG = r.wa;

  OVLWRK_t& w = OVLWRK;
  const int32_t cap = EXECOM.MXOPTS;
  Fast a, b;
  int32_t awa = hA.WAFAST;
  auto fail = [&]() {
    seq::close(kZoneUnit);
    overlay::failExit(&out);
  };
  for (int32_t i = 1; i <= hA.NFAST; ++i) {
    a.read(unitA, awa);
    SHWTTL(1, fortran::line("('PROCESS POLYGON NO',I6,' OF',I6)", {i, hA.NFAST}));
    if (EXECOM.DBGLEV > 2) logLine("PROCESS-FAST-POLYGON");
    r.produced = false;
    const int32_t na = a.n();
    const bool selected = !ranges || rangeA.holdsAny(a.codes.data(), static_cast<int32_t>(a.codes.size()));
    char zone[10];
    zoneName(i, zone);
    if (selected && pairs) {
      float aw[4];
      PTSWND(aw, na, a.x.data(), a.y.data());
      if (EXECOM.DBGLEV > 2) {
        logLine(fortran::line("(' CALCULATED POLY-MBR FSTWND',4F10.3)", {aw[0], aw[1], aw[2], aw[3]}));
        logLine("START-FEATURE-CODES");
      }
      const std::vector<int32_t> start = startList(r, a, rangeA);
      int32_t pwa = hB.WAPWND;
      for (int32_t e = 0; e < hB.NFAST; ++e) {
        GEORPW(unitB, pwa);
        const float* pw = GEOCUR.PWWIND;
        if (!BOXOVL(aw[0], aw[2], aw[1], aw[3], pw[0], pw[2], pw[1], pw[3])) continue;
        int32_t fwa = GEOCUR.FSTWA;
        b.read(unitB, fwa);
        if (overlay::unusedName(b.name)) continue;
        if (ranges && !rangeB.holdsAny(b.codes.data(), static_cast<int32_t>(b.codes.size()))) continue;
        if (EXECOM.DBGLEV > 2) logLine("PROCESS-CURRENT-POLYGON");
        r.codes.clear();
        if (r.transfer) overlay::addCodes(r.codes, b.codes.data(), static_cast<int32_t>(b.codes.size()), rangeB);
        for (int32_t c : start)
          if (r.codes.size() < 10) r.codes.push_back(c);
        if (EXECOM.DBGLEV > 2) logLine(r.unionMode ? "UNION-SEGS-1" : "INTERSECTING-SEGS");
        // First step: A's boundary cut by B.
        w.NPOLA = b.n();
        std::copy(b.x.begin(), b.x.end(), w.XPOLA.begin());
        std::copy(b.y.begin(), b.y.end(), w.YPOLA.begin());
        w.NLINB = na;
        std::copy(a.x.begin(), a.x.end(), w.XLINB.begin());
        std::copy(a.y.begin(), a.y.end(), w.YLINB.begin());
        if (!cutAndWrite(r, zone, &w.SECUSE[e], cap, w.XPOLA.data(), w.YPOLA.data(), w.NPOLA, w.XLINB.data(),
                         w.YLINB.data(), w.NLINB))
          return fail();
        // Second step: B's boundary cut by A; the arrays change roles.
        if (EXECOM.DBGLEV > 2 && r.unionMode) logLine("UNION-SEGS-2");
        w.NLINB = na;
        std::copy(a.x.begin(), a.x.end(), w.XLINB.begin());
        std::copy(a.y.begin(), a.y.end(), w.YLINB.begin());
        if (!cutAndWrite(r, zone, &w.SECUSE[e], cap, w.XLINB.data(), w.YLINB.data(), w.NLINB, w.XPOLA.data(),
                         w.YPOLA.data(), w.NPOLA))
          return fail();
      }
    }
    if (r.produced) {
      if (EXECOM.DBGLEV > 2) logLine(fortran::line("('PROCESSED',2I6)", {i, static_cast<int32_t>(r.codes.size())}));
      zoneEntry(r, zone, r.codes);
    } else if (r.unionMode) {
      // Written whole under its own name, with its own start list.
      if (EXECOM.DBGLEV > 2) {
        logLine(fortran::line("('UNION NOT PROCESSED',2I6)", {i, static_cast<int32_t>(r.codes.size())}));
        logLine("FAST POL TO SEGS");
      }
      r.codes = startList(r, a, rangeA);
      if (!writeWhole(r, a)) return fail();
      zoneEntry(r, a.name, r.codes);
    }
  }
  if (out.NSEG == 0) {
    SHWMSG("NO POLYGON SEGMENTS GENERATED");
    return fail();
  }
  if (r.unionMode) {
    if (EXECOM.DBGLEV > 2) logLine("UNUSED-POLYS TO SEGS");
    int32_t pwa = hB.WAPWND;
    for (int32_t e = 0; e < hB.NFAST; ++e) {
      GEORPW(unitB, pwa);
      if (w.SECUSE[e] != 0) continue;
      int32_t fwa = GEOCUR.FSTWA;
      b.read(unitB, fwa);
      if (ranges && !rangeB.holdsAny(b.codes.data(), static_cast<int32_t>(b.codes.size()))) continue;
      r.codes = startList(r, b, rangeB);
      if (!writeWhole(r, b)) return fail();
      zoneEntry(r, b.name, r.codes);
    }
  }
  if (EXECOM.DBGLEV > 2) logLine("ZONE-RECORDS");
  if (!readZones(r, zonePath)) {
    SHWMSG("CANNOT OPEN ZONE LIST FILE " + std::string(polpol::kZoneList));
    return fail();
  }
  overlay::finishOutput("POLYGONS GEOGRAPHIC", r.window, out);
}

}  // namespace

namespace polpol {

void zoneEntry(const std::string& head, const std::string& list, char* name, int32_t& n, int32_t* codes) {
  std::string h = head;
  h.resize(20, ' ');
  std::memcpy(name, h.data(), 10);
  long count = std::strtol(h.substr(10, 10).c_str(), nullptr, 10);
  n = static_cast<int32_t>(std::clamp(count, 0L, 10L));
  for (int32_t k = 0; k < n; ++k) {
    size_t at = static_cast<size_t>(11 * k);
    std::string f = at < list.size() ? list.substr(at, 11) : std::string();
    long c = std::strtol(f.c_str(), nullptr, 10);
    codes[k] = static_cast<int32_t>(std::clamp(c, -2147483647L, 2147483647L));
  }
}

std::string zoneListPath() {
  files::ResolvedPath p = files::resolvePath(kZoneList);
  return p.ok() ? p.path : std::string(kZoneList);
}

}  // namespace polpol

void POLPOL(int32_t& op) {
  gOut = GEOHDR{};
  overlay::runCommand(run, op, gOut, [] { seq::close(kZoneUnit); });
}
