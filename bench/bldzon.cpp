// Zone building of a 120 x 120 grid of zones whose boundaries are 8-point
// segments (14,400 zones, 29,040 segments): BLDLST 1 and BLDZON 2 on the
// imported segments, beside GEOS polygonize (the engine of shapely, through
// its C API) of the same segments in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"

#ifdef TARVO_HAVE_GEOS
#include <geos_c.h>
#endif

void BLDLST(int32_t& option);
void BLDZON(int32_t& option);

namespace {

constexpr int kCells = 120;
constexpr int kPoints = 8;

// Stands in for the user: questions take the queued replies in order and get "0" once the queue is
// empty, while messages are only counted, so that the benchmark can treat one as a failure.
struct Answers : ui::Dialogs {
  std::deque<std::string> replies;
  int32_t messages = 0;
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = replies.empty() ? "0" : replies.front();
    if (!replies.empty()) replies.pop_front();
    len = static_cast<int32_t>(text.size());
  }
  void showMessage(const std::string&, int32_t) override { ++messages; }
  void setTitle(const std::string&) override {}
  void showHelp5(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
};

// Names are exactly 10 characters, the width of the name columns in the import text: cell (3, 12)
// is "C003012" and three blanks. Indexes off the grid give the outside zone, so border segments
// need no special case.
std::string cell(int i, int j) {
  if (i < 0 || j < 0 || i >= kCells || j >= kCells) return "OUTSIDE   ";
  char b[16];
  std::snprintf(b, sizeof b, "C%03d%03d   ", i, j);
  return std::string(b, 10);
}

struct Segment {
  std::string left, right;
  std::vector<double> xy;
};

// Horizontal edges have the cell above on their left; vertical ones the cell
// to their left on their right.
std::vector<Segment> grid() {
  std::vector<Segment> s;
  for (int j = 0; j <= kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      // The points run towards larger x, so the cell above, (i, j), is on the left and the one
      // below on the right. At j = 0 the right side is outside, at j = 120 the left.
      Segment g{cell(i, j), cell(i, j - 1), {}};
      // At p = 7 the offset is 10.0 * 7 / 7, exactly 10, so segments that meet share identical end
      // coordinates.
      for (int p = 0; p < kPoints; ++p) g.xy.insert(g.xy.end(), {1000.0 + 10 * i + 10.0 * p / (kPoints - 1), 1000.0 + 10 * j});
      s.push_back(g);
    }
  for (int i = 0; i <= kCells; ++i)
    for (int j = 0; j < kCells; ++j) {
      // These run towards larger y, which puts cell (i - 1, j) on the left and cell (i, j) on the
      // right.
      Segment g{cell(i - 1, j), cell(i, j), {}};
      for (int p = 0; p < kPoints; ++p) g.xy.insert(g.xy.end(), {1000.0 + 10 * i, 1000.0 + 10 * j + 10.0 * p / (kPoints - 1)});
      s.push_back(g);
    }
  return s;
}

// Writes the fixed-column import text: a count, then for each segment a line with number, left and
// right zone and point count, followed by its coordinates.
std::string text(const std::vector<Segment>& segs) {
  std::string t = "GRID OF SEGMENTS\nMAP\n\n\nSEGMENTS\n";
  char b[64];
  std::snprintf(b, sizeof b, "%10zu\n", segs.size());
  t += b;
  int id = 0;
  for (const Segment& g : segs) {
    std::snprintf(b, sizeof b, "%10d", ++id);
    t += b + g.left + g.right;
    std::snprintf(b, sizeof b, "%10d%10d\n", kPoints, 0);
    t += b;
    for (size_t k = 0; k < g.xy.size(); ++k) {
      std::snprintf(b, sizeof b, "%10.4f", g.xy[k]);
      t += b;
      // Eight numbers, or four points, go on a line. The 16 numbers of a segment fill two lines,
      // and the test for the last number would close a shorter one.
      if (k % 8 == 7 || k + 1 == g.xy.size()) t += "\n";
    }
  }
  return t;
}

// The name is copied whole, so v must not be longer than n.
void slot(char* p, size_t n, const std::string& v) {
  std::memset(p, ' ', n);
  std::memcpy(p, v.data(), v.size());
}

struct Setup {
  std::vector<Segment> segs = grid();
  std::filesystem::path dir;
  Answers ui;
  Setup() {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string that ends in them.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    std::filesystem::current_path(dir);
    common::resetExecom();
    ui::setDialogs(&ui);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the import opens it.
    std::ofstream("GRID.DAT") << text(segs);
    exchange::importGeographic(1, "GRID.DAT", "GRID.GEO", exchange::geoReaderFor(1));
    if (EXECOM.TSKOK != 1) std::fprintf(stderr, "grid import failed\n");
    filnam::resetSlots();
    slot(filnam::inputFull(5), filnam::kFull, "GRID.GEO");
    slot(filnam::outputFull(8), filnam::kFull, "ZONES.DAT");
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void BuildZones(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state) {
    int32_t one = 1, two = 2;
    // Set before each pass, because the check below reads it as the outcome of both commands.
    EXECOM.TSKOK = 1;
    BLDLST(one);
    // BLDZON uses the replies up, so they are queued afresh for each pass. The message count is
    // not reset: one message also fails the passes after it.
    s.ui.replies = {"GRID ZONES", "100", "0"};
    BLDZON(two);
    if (EXECOM.TSKOK != 1 || s.ui.messages != 0) state.SkipWithError("building failed");
  }
  state.counters["zones"] = kCells * kCells;
  state.counters["segments"] = static_cast<double>(s.segs.size());
}
BENCHMARK(BuildZones)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef TARVO_HAVE_GEOS
void GeosPolygonize(benchmark::State& state) {
  Setup& s = setup();
  GEOSContextHandle_t h = GEOS_init_r();
  size_t faces = 0;
  for (auto _ : state) {
    std::vector<GEOSGeometry*> lines;
    lines.reserve(s.segs.size());
    for (const Segment& g : s.segs) {
      GEOSCoordSequence* cs = GEOSCoordSeq_create_r(h, kPoints, 2);
      for (int p = 0; p < kPoints; ++p) GEOSCoordSeq_setXY_r(h, cs, p, g.xy[2 * p], g.xy[2 * p + 1]);
      // The line string takes ownership of the coordinate sequence, so only the line is destroyed
      // later.
      lines.push_back(GEOSGeom_createLineString_r(h, cs));
    }
    GEOSGeometry* out = GEOSPolygonize_r(h, lines.data(), static_cast<unsigned>(lines.size()));
    faces = static_cast<size_t>(GEOSGetNumGeometries_r(h, out));
    GEOSGeom_destroy_r(h, out);
    // Polygonizing leaves the input lines with the caller. Creating and destroying them is part of
    // the timed pass.
    for (GEOSGeometry* l : lines) GEOSGeom_destroy_r(h, l);
  }
  GEOS_finish_r(h);
  // Polygonize returns bounded faces only, so the area around the grid adds none and the count
  // must be 14,400.
  if (faces != static_cast<size_t>(kCells * kCells)) state.SkipWithError("polygonize gave another count");
  state.counters["zones"] = static_cast<double>(faces);
}
BENCHMARK(GeosPolygonize)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

}  // namespace

BENCHMARK_MAIN();
