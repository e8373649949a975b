// The catchment overlay on a generated map of 173 x 173 square zones
// (29,929, the item capacity being 30,000) with 500 sites of two circles of
// 181 points (radii 2 and 3 cells, about 30,000 contour-zone pairs): CATPOL
// beside shapely (STRtree, intersection areas) on the same rings, in the
// same run (bench/catpol_shapely.py under Debian's python3).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "files/catfile.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"

void CATPOL(int32_t&);

namespace {

constexpr int kCells = 173;
constexpr int kSites = 500;

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
};

// The slot has a fixed width, padded with blanks and without a terminator; the name must fit into
// kFull characters.
void slot(char* to, const std::string& name) {
  std::memset(to, ' ', filnam::kFull);
  std::memcpy(to, name.data(), name.size());
}

// Numbers start at 1 and five digits hold the largest, 29929, so every name is 6 characters long.
// The callers rely on that when they pad or copy it.
std::string zoneName(int k) {
  char b[16];
  std::snprintf(b, sizeof b, "Z%05d", k);
  return b;
}

// Writes the map once and keeps the circles in memory. RINGS.TXT receives the same zones and
// circles as text for the python script.
struct Fixture {
  std::filesystem::path dir;
  // Indexed by site, then by circle. Coordinates alternate x and y, 362 floats for the 181 points.
  std::vector<std::vector<std::pair<float, std::vector<float>>>> sites;  // weight, x y ...
  Fixture() {
    common::resetExecom();
    dir = std::filesystem::temp_directory_path() / ("tarvo-bench-catpol-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    std::ofstream rings("RINGS.TXT");
    // The zones: one fast polygon each, with its window.
    const int32_t unit = EXECOM.LUNDAT[7];
    WAOPEN(unit, "MAP.GEO", 2);
    GEOCUR.HDR = GEOHDR{};
    std::memset(GEOTXT.FTITLE, ' ', 80);
    GEOHDR& h = GEOCUR.HDR;
    h.WXMIN = h.WYMIN = 0.0f;
    h.WXMAX = h.WYMAX = static_cast<float>(kCells);
    int32_t wa = 1;
    // This first header reserves the space and moves wa to where the polygons start; its addresses
    // are not known yet.
    GEOWHD(unit, wa);
    h.WAFAST = wa;
    h.NFAST = kCells * kCells;
    std::vector<int32_t> at;
    for (int j = 0; j < kCells; ++j)
      for (int i = 0; i < kCells; ++i) {
        // Zones count along a row first: i = 2, j = 1 gives 173 + 2 + 1 = 176.
        const int k = j * kCells + i + 1;
        const float x0 = static_cast<float>(i), y0 = static_cast<float>(j), x1 = x0 + 1, y1 = y0 + 1;
        // Five points run counterclockwise, the last repeating the first to close the ring.
        const float xs[5] = {x0, x1, x1, x0, x0}, ys[5] = {y0, y0, y1, y1, y0};
        // Taken before GEOWFP moves wa on, so it is the address where this polygon's record
        // starts.
        at.push_back(wa);
        std::memcpy(GEOTXT.FSTNAM, (zoneName(k) + "    ").data(), 10);
        GEOCUR.NPTF = 5;
        GEOCUR.NFCF = 0;
        GEOCUR.FVAL = 0;
        std::copy(xs, xs + 5, FSTXY.FX);
        std::copy(ys, ys + 5, FSTXY.FY);
        GEOWFP(unit, wa);
        rings << "Z " << k;
        for (int p = 0; p < 5; ++p) rings << " " << xs[p] << " " << ys[p];
        rings << "\n";
      }
    h.WAPWND = wa;
    for (int j = 0; j < kCells; ++j)
      for (int i = 0; i < kCells; ++i) {
        // The window order is x minimum, x maximum, y minimum, y maximum.
        GEOCUR.PWWIND[0] = static_cast<float>(i);
        GEOCUR.PWWIND[1] = static_cast<float>(i + 1);
        GEOCUR.PWWIND[2] = static_cast<float>(j);
        GEOCUR.PWWIND[3] = static_cast<float>(j + 1);
        // Links the window to its polygon. The index is zero-based, so zone 176 finds its address
        // in at[175].
        GEOCUR.FSTWA = at[static_cast<size_t>(j * kCells + i)];
        GEOWPW(unit, wa);
      }
    wa = 1;
    // Writes the header again at the start of the file, now that WAFAST, NFAST and WAPWND are
    // filled in. h refers to GEOCUR.HDR, so those changes are what GEOWHD sees.
    GEOWHD(unit, wa);
    WACLOS(unit);
    // The display list: every zone.
    MAPCOM.NDISP = kCells * kCells;
    for (int k = 1; k <= MAPCOM.NDISP; ++k) {
      std::memset(MAPLST[k - 1], ' ', 16);
      std::memcpy(MAPLST[k - 1], zoneName(k).data(), 6);
    }
    // The sites: two circles each, at positions of a fixed sequence.
    uint32_t seed = 12345;
    auto next = [&seed]() {
      // The unsigned product wraps modulo 2^32 by design. Bits 8 to 23 give a fraction from 0 up
      // to but not including 1, and the fixed seed puts the sites in the same places in every run.
      seed = seed * 1103515245u + 12345u;
      return static_cast<double>((seed >> 8) & 0xFFFF) / 65536.0;
    };
    const double pi = 4.0 * std::atan(1.0);
    for (int s = 0; s < kSites; ++s) {
      // Centres lie from 4 to just under 169, so even the circle of radius 3 stays inside the map
      // of 173 cells.
      const double cx = 4.0 + next() * (kCells - 8), cy = 4.0 + next() * (kCells - 8);
      sites.push_back({});
      rings << "S " << s << "\n";
      for (int c = 0; c < 2; ++c) {
        const double r = c == 0 ? 2.0 : 3.0;
        std::vector<float> pts;
        for (int i = 0; i < 180; ++i) {
          // Points are 2 degrees apart. The outer circle starts a quarter turn further on, so the
          // two rings do not begin in the same direction.
          const double t = c * pi / 2 + i * pi / 90;
          pts.push_back(static_cast<float>(cx + r * std::cos(t)));
          pts.push_back(static_cast<float>(cy + r * std::sin(t)));
        }
        // The closing point copies the first one instead of computing it again, so the ring closes
        // exactly.
        pts.push_back(pts[0]);
        pts.push_back(pts[1]);
        const float w = c == 0 ? 1.0f : 0.5f;
        sites.back().push_back({w, pts});
        rings << "C " << w;
        for (float v : pts) rings << " " << v;
        rings << "\n";
      }
    }
  }
  // Writes the site file anew with no zones attached, so the benchmark does not start from results
  // of an earlier call. The title, names and contours pass through the shared CATCOM block, which
  // is refilled for each site.
  void writeCat() {
    const int32_t unit = EXECOM.LUNDAT[7];
    WAOPEN(unit, "SITES.CAT", 2);
    std::memset(&CATCOM, 0, sizeof CATCOM);
    std::memset(CATCOM.FTITLE, ' ', 80);
    CATCOM.NOSITES = kSites;
    CATCOM.RECSIZE = cat::kRecordWords;
    WCATHD(unit);
    for (int s = 0; s < kSites; ++s) {
      char name[13];
      // S and a left-aligned number fill 12 characters; the thirteenth byte is only for the
      // terminator, which is not copied.
      std::snprintf(name, sizeof name, "S%-11d", s);
      std::memcpy(CATCOM.SITNAM, name, 12);
      std::memset(CATCOM.SZNAME, ' ', 1000);
      CATVAL& v = CATCOM.V;
      v.NCONT = 2;
      v.NSZONE = 0;
      for (int c = 0; c < 2; ++c) {
        const auto& [w, pts] = sites[static_cast<size_t>(s)][static_cast<size_t>(c)];
        v.CWT[c] = w;
        v.NCPTS[c] = static_cast<int32_t>(pts.size() / 2);
        // Splits the alternating coordinates into the separate x and y arrays of contour c.
        for (size_t i = 0; i < pts.size() / 2; ++i) v.CX[c][i] = pts[2 * i], v.CY[c][i] = pts[2 * i + 1];
      }
      WCATRC(unit, s + 1);
    }
    WCATHD(unit);
    WACLOS(unit);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_Catpol(benchmark::State& state) {
  static Quiet quiet;
  ui::setDialogs(&quiet);
  Fixture& f = fixture();
  f.writeCat();
  slot(filnam::inputFull(5), "MAP.GEO");
  slot(filnam::inputFull(30), "SITES.CAT");
  for (auto _ : state) {
    int32_t op = 0;
    CATPOL(op);
    if (EXECOM.TSKOK != 1) state.SkipWithError("CATPOL failed");
  }
  int32_t status = 0, zones = 0;
  RCATHD(EXECOM.LUNDAT[7], "SITES.CAT", status, -1);
  // After the timing, adds up the zones that CATPOL recorded for each site; every RCATRC replaces
  // the record held in CATCOM.
  for (int s = 1; s <= kSites; ++s) {
    RCATRC(EXECOM.LUNDAT[7], s);
    zones += CATCOM.V.NSZONE;
  }
  WACLOS(EXECOM.LUNDAT[7]);
  state.counters["site_zones"] = zones;
}
BENCHMARK(BM_Catpol)->Unit(benchmark::kMillisecond)->Iterations(3);

// shapely's STRtree and intersections on the same rings, timed inside python.
void BM_ShapelyStrtree(benchmark::State& state) {
  // Makes sure RINGS.TXT exists even when this benchmark runs alone.
  Fixture& f = fixture();
  const std::string script = std::string(TARVO_BENCH_SOURCE_DIR) + "/catpol_shapely.py";
  for (auto _ : state) {
    const std::string cmd = "/usr/bin/python3 '" + script + "' '" + (f.dir / "RINGS.TXT").string() + "'";
    FILE* p = popen(cmd.c_str(), "r");
    double seconds = 0, pairs = 0;
    // The script must print its seconds and its pair count. Anything else, such as a failed
    // import, skips the benchmark after the pipe is closed.
    if (!p || std::fscanf(p, "%lf %lf", &seconds, &pairs) != 2) {
      if (p) pclose(p);
      state.SkipWithError("no shapely at hand");
      return;
    }
    pclose(p);
    // Only the time the script measured counts, so starting python and the shell stays out of the
    // result.
    state.SetIterationTime(seconds);
    state.counters["pairs"] = pairs;
  }
}
BENCHMARK(BM_ShapelyStrtree)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
