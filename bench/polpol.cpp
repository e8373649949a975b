// POLPOL option 1 on two layers of 10,000 points each, beside the GEOS
// intersection (shapely's engine, through its C API) of the same pairs of
// polygons whose windows overlap, in the same run; the plain all-pairs core
// (no edge index) is timed too. Layer one: 100 rings of 100 points against
// the same shifted by 0.37 cell; layer two: 4 rings of 2,500 against 4.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "executive/dispatch.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "processing/overlay.h"

#ifdef TARVO_HAVE_GEOS
#include <geos_c.h>
#endif

namespace {

// Stands in for the user so that POLPOL runs unattended. A prompt that begins with TITLE gets
// BENCH and any other string prompt gets 1; rfind with position 0 is a prefix test, so TITLE
// further along in a prompt does not count.
struct Answers : ui::Dialogs {
  void askString(const std::string& prompt, std::string& t, int32_t& len) override {
    t = prompt.rfind("TITLE", 0) == 0 ? "BENCH" : "1";
    len = static_cast<int32_t>(t.size());
  }
  void askYesNo(const std::string&, int32_t& a) override { a = -1; }
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
};

// A closed ring: x and y have equal length and the last point repeats the first. The window w is
// ordered least x, greatest x, least y, greatest y, and both writeGeo and the GEOS pair test
// depend on that order.
struct Ring {
  std::vector<float> x, y;
  float w[4];
};

// N rings of M points on a square lattice of unit cells, each a wavy circle,
// moved by SHIFT cells.
std::vector<Ring> layer(int n, int m, double shift) {
  std::vector<Ring> rings;
  // The lattice is square only when n is a perfect square: 100 rings give a side of 10, 4 rings a
  // side of 2.
  int side = static_cast<int>(std::lround(std::sqrt(n)));
  for (int r = 0; r < n; ++r) {
    Ring g;
    // Ring 23 on a side of 10 falls in column 3, row 2, centred at (3.5, 2.5) before the shift.
    // The division is between integers, so the row is whole before the half is added.
    double cx = r % side + 0.5 + shift, cy = r / side + 0.5 + shift;
    for (int k = 0; k < m - 1; ++k) {
      double a = 6.283185307179586 * k / (m - 1);
      // The radius runs from 0.3864 to 0.4536, under half a cell, so rings of one layer never
      // touch while the layer shifted by 0.37 cuts across them.
      double rad = 0.42 * (1.0 + 0.08 * std::sin(7 * a));
      g.x.push_back(static_cast<float>(cx + rad * std::cos(a)));
      g.y.push_back(static_cast<float>(cy + rad * std::sin(a)));
    }
    // The stored floats are copied instead of computing the angle of a full turn, so both ends are
    // exactly equal and the ring is closed without rounding.
    g.x.push_back(g.x[0]);
    g.y.push_back(g.y[0]);
    PTSWND(g.w, m, g.x.data(), g.y.data());
    rings.push_back(std::move(g));
  }
  return rings;
}

// Fills a fixed field: short text is blank padded, long text is cut at n, and no terminator is
// written.
void text(char* f, size_t n, const std::string& s) {
  std::memset(f, ' ', n);
  std::memcpy(f, s.data(), std::min(n, s.size()));
}

// Writes the rings as fasts and then one window record per polygon. The address wa is noted in at
// before each fast goes out, because the polygon records written afterwards refer back to it
// through FSTWA.
void writeGeo(const std::string& path, const std::vector<Ring>& rings) {
  // The record block is shared, so without this the second file would start with values left from
  // the first.
  std::memset(&GEOCUR, 0, sizeof GEOCUR);
  text(GEOTXT.FTITLE, 80, "BENCH");
  WAOPEN(128, path, 2);
  int32_t wa = 1;
  GEOWHD(128, wa);
  GEOHDR h{};
  h.WAFAST = wa;
  std::vector<int32_t> at;
  // An inverted window, so that the first ring replaces all four limits.
  float win[4] = {1e30f, -1e30f, 1e30f, -1e30f};
  for (size_t i = 0; i < rings.size(); ++i) {
    at.push_back(wa);
    text(GEOTXT.FSTNAM, 10, std::to_string(i + 1).insert(0, 1, 'R'));
    GEOCUR.NPTF = static_cast<int32_t>(rings[i].x.size());
    GEOCUR.NFCF = 0;
    std::copy(rings[i].x.begin(), rings[i].x.end(), FSTXY.FX);
    std::copy(rings[i].y.begin(), rings[i].y.end(), FSTXY.FY);
    GEOWFP(128, wa);
    win[0] = std::min(win[0], rings[i].w[0]);
    win[1] = std::max(win[1], rings[i].w[1]);
    win[2] = std::min(win[2], rings[i].w[2]);
    win[3] = std::max(win[3], rings[i].w[3]);
  }
  h.NFAST = static_cast<int32_t>(rings.size());
  h.WAPWND = wa;
  for (size_t i = 0; i < rings.size(); ++i) {
    std::copy(rings[i].w, rings[i].w + 4, GEOCUR.PWWIND);
    GEOCUR.FSTWA = at[i];
    GEOWPW(128, wa);
  }
  // Copies four floats starting at WXMIN, which depends on the header's window fields lying side
  // by side in the order of w.
  std::copy(win, win + 4, &h.WXMIN);
  GEOCUR.HDR = h;
  GEOWHD(128, wa);
  WACLOS(128);
}

struct Layers {
  std::vector<Ring> a, b;
  std::string dir;
};

// Builds a layer's rings and files on first use and then hands back the same ones, so that the
// POLPOL and GEOS runs measure identical polygons. An empty dir marks a layer not yet built.
Layers& layers(int which) {
  static Layers l[2];
  Layers& x = l[which];
  if (x.dir.empty()) {
    int n = which == 0 ? 100 : 4, m = which == 0 ? 100 : 2500;
    x.a = layer(n, m, 0.0);
    x.b = layer(n, m, 0.37);
    // mkdtemp replaces the X's in place, hence the writable string instead of a temporary.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
    x.dir = mkdtemp(tmpl.data());
    common::resetExecom();
    writeGeo(x.dir + "/A.GEO", x.a);
    writeGeo(x.dir + "/B.GEO", x.b);
  }
  return x;
}

void runPolpol(benchmark::State& state, bool indexed) {
  Layers& l = layers(static_cast<int>(state.range(0)));
  Answers answers;
  ui::setDialogs(&answers);
  overlay::setEdgeIndex(indexed);
  std::filesystem::current_path(l.dir);
  text(filnam::inputFull(5), filnam::kFull, l.dir + "/A.GEO");
  text(filnam::inputFull(6), filnam::kFull, l.dir + "/B.GEO");
  text(filnam::outputFull(5), filnam::kFull, l.dir + "/OUT.GEO");
  for (auto _ : state) {
    // Each run makes its files afresh, as a user's run does: rewriting them
    // in place would time the file system's flush of a truncated file.
    state.PauseTiming();
    std::filesystem::remove(l.dir + "/OUT.GEO");
    std::filesystem::remove(l.dir + "/POLZONES.TMP");
    state.ResumeTiming();
    DOTASK("POLPOL", 1);
    if (EXECOM.TSKOK != 1) state.SkipWithError("POLPOL failed");
  }
  // The index switch and the dialogs are global: the switch goes back on for later benchmarks, and
  // answers must be detached before it leaves scope.
  overlay::setEdgeIndex(true);
  ui::setDialogs(nullptr);
}

void BM_Polpol(benchmark::State& state) { runPolpol(state, true); }
void BM_PolpolPlainCore(benchmark::State& state) { runPolpol(state, false); }
BENCHMARK(BM_Polpol)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolpolPlainCore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#ifdef TARVO_HAVE_GEOS
// The ring takes over the coordinate sequence and the polygon takes over the ring, so destroying
// the polygon frees all three.
GEOSGeometry* polygon(GEOSContextHandle_t h, const Ring& r) {
  GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, static_cast<unsigned>(r.x.size()), 2);
  for (size_t i = 0; i < r.x.size(); ++i) GEOSCoordSeq_setXY_r(h, s, static_cast<unsigned>(i), r.x[i], r.y[i]);
  return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, s), nullptr, 0);
}

// The same pairs as POLPOL takes: windows that overlap with a positive extent.
void BM_GeosIntersection(benchmark::State& state) {
  Layers& l = layers(static_cast<int>(state.range(0)));
  GEOSContextHandle_t h = GEOS_init_r();
  std::vector<GEOSGeometry*> ga, gb;
  for (const Ring& r : l.a) ga.push_back(polygon(h, r));
  for (const Ring& r : l.b) gb.push_back(polygon(h, r));
  // Pairs are found before the timed loop, so only making and destroying the intersections is
  // measured.
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t i = 0; i < l.a.size(); ++i)
    for (size_t j = 0; j < l.b.size(); ++j) {
      const float *p = l.a[i].w, *q = l.b[j].w;
      if (p[0] < q[1] && p[1] > q[0] && p[2] < q[3] && p[3] > q[2]) pairs.push_back({i, j});
    }
  for (auto _ : state) {
    for (auto [i, j] : pairs) {
      GEOSGeometry* g = GEOSIntersection_r(h, ga[i], gb[j]);
      benchmark::DoNotOptimize(g);
      GEOSGeom_destroy_r(h, g);
    }
  }
  state.counters["pairs"] = static_cast<double>(pairs.size());
  // The geometries belong to the context, so they go before it is finished.
  for (GEOSGeometry* g : ga) GEOSGeom_destroy_r(h, g);
  for (GEOSGeometry* g : gb) GEOSGeom_destroy_r(h, g);
  GEOS_finish_r(h);
}
BENCHMARK(BM_GeosIntersection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
