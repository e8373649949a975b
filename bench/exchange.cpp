// The exchange-format readers importing a generated file of 30,000 polygons
// and 1,000,000 points each (DXF closed polylines, MIF regions with their
// MID, ATLAS and IDRISI polygon records, SAS vertices in both layouts),
// beside ogr2ogr reading the same DXF and MIF/MID, and the same rings as
// GeoJSON for ATLAS, IDRISI and SAS, into a GeoPackage in the same run.
// Wall times; the ratios (reader over ogr2ogr) are printed at the end. The
// peer is skipped with a message when ogr2ogr is missing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"

#include "ratios.h"
#include "scratch.h"

namespace {

constexpr int kPolygons = 30000;

// Lets an import run unattended: messages are dropped, waits return at once, and a question is
// answered "1", blank-padded to 80 characters with a length of 1.
struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void waitResponse() override {}
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = "1";
    text.resize(80, ' ');
    len = 1;
  }
};

// Polygon I's distinct vertices: 33 or 34, 1,000,000 in all.
int vertices(int i) { return 33 + (i % 3 == 0 ? 1 : 0); }

void vertex(int i, int k, double& x, double& y) {
  const double a = 2.0 * M_PI * k / vertices(i);
  const double r = 0.4 * (1.0 + 0.1 * std::sin(3.0 * a + i));
  x = -150.0 + (i % 200) * 1.5 + r * std::cos(a);
  y = -60.0 + (i / 200) * 0.8 + r * std::sin(a) * 0.9;
}

// Closes its stream when the scope ends, which flushes the text before a reader opens the file.
struct File {
  FILE* f;
  explicit File(const char* name) : f(std::fopen(name, "wb")) {}
  ~File() { std::fclose(f); }
};

// Writes every input once, in its constructor, under relative names that the imports and ogr2ogr
// use later. The inner blocks make sure the files are closed before the constructor returns.
struct Scratch : ScratchDir {
  bool ogr = false;
  Scratch() : ScratchDir("exchange") {
    // An exit status of 0 is the test for the tool being present; the result decides whether the
    // peer benchmarks run or skip.
    ogr = std::system("ogr2ogr --version > /dev/null 2>&1") == 0;
    double x, y;
    {
      File d("POLYS.DXF");
      std::fputs("  0\nSECTION\n  2\nENTITIES\n", d.f);
      for (int i = 0; i < kPolygons; ++i) {
        // Each polyline gets its own hexadecimal handle, from 100 up. The flag 70 = 1 marks it
        // closed, so its vertices are written without repeating the first.
        std::fprintf(d.f, "  0\nPOLYLINE\n  5\n%X\n  8\n0\n 66\n1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n1\n", 0x100 + i);
        for (int k = 0; k < vertices(i); ++k) {
          vertex(i, k, x, y);
          std::fprintf(d.f, "  0\nVERTEX\n  8\n0\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n", x, y);
        }
        std::fputs("  0\nSEQEND\n  8\n0\n", d.f);
      }
      std::fputs("  0\nENDSEC\n  0\nEOF\n", d.f);
    }
    {
      // These files are written side by side in one loop, so all hold the same rings to the digits
      // their formats print.
      File m("POLYS.MIF"), id("POLYS.MID"), a("ATLAS.DAT"), r("IDRISI.DAT"), s5("SAS5.DAT"), s6("SAS6.DAT"),
          j("RINGS.GEOJSON");
      std::fputs("Version 300\nCharset \"Neutral\"\nDelimiter \",\"\nCoordSys Earth Projection 1, 104\n"
                 "Columns 2\n  name Char(20)\n  area Float\nData\n\n",
                 m.f);
      std::fputs("{\"type\":\"FeatureCollection\",\"features\":[\n", j.f);
      for (int i = 0; i < kPolygons; ++i) {
        // One more than the distinct vertices, because these formats repeat the first point at the
        // end. Polygon 0 has 34 distinct vertices, so n is 35.
        const int n = vertices(i) + 1;
        std::fprintf(m.f, "Region 1\n  %d\n", n);
        std::fprintf(id.f, "\"Z%05d\",%d.5\n", i, i);
        std::fprintf(a.f, "\"Z%05d\",%d\n", i, n);
        std::fprintf(r.f, "Z%05d,%d\n", i, n);
        std::fprintf(j.f, "%s{\"type\":\"Feature\",\"properties\":{\"name\":\"Z%05d\"},"
                          "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[",
                     i ? ",\n" : "", i);
        for (int k = 0; k < n; ++k) {
          // The remainder brings the last k back to vertex 0: for polygon 0, k = 34 gives 34 % 34
          // = 0, which closes the ring exactly.
          vertex(i, k % (n - 1), x, y);
          std::fprintf(m.f, "%.6f %.6f\n", x, y);
          std::fprintf(a.f, "%.6f,%.6f\n", x, y);
          std::fprintf(r.f, "%.6f,%.6f\n", x, y);
          // The columns are the format here: a name of 6 characters and 4 blanks, then three
          // fields of 10. A value such as -150.44000 fills its field, so no blank need separate it
          // from the name's padding or from y.
          std::fprintf(s5.f, "Z%05d    %10.5f%10.5f%10d\n", i, x, y, 1);
          // The free layout is separated by blanks and has the 1 before the coordinates, not after
          // them.
          std::fprintf(s6.f, "Z%05d 1 %.6f %.6f\n", i, x, y);
          std::fprintf(j.f, "%s[%.6f,%.6f]", k ? "," : "", x, y);
        }
        std::fputs("    Pen (1,2,0)\n    Brush (1,0,16777215)\n", m.f);
        std::fputs("]]}}", j.f);
      }
      std::fputs("\n]}\n", j.f);
      // One 0,0 line ends the IDRISI text after the last polygon.
      std::fputs("0,0\n", r.f);
    }
    common::resetExecom();
  }
};

// The files are built on the first call and shared by all benchmarks; later calls cost nothing.
Scratch& scratch() {
  static Scratch s;
  return s;
}

// Times one reader. The call to scratch() comes first because the input has to exist, and building
// it stays outside the timed loop.
void import(benchmark::State& state, int32_t option, const char* input) {
  scratch();
  Quiet quiet;
  ui::setDialogs(&quiet);
  std::string mid = "POLYS.MID";
  // The name goes into a fixed field of kFull characters, filled up with blanks and without a
  // terminator. It is set for all options, though only the MIF import has a MID beside it.
  mid.resize(filnam::kFull, ' ');
  std::memcpy(filnam::inputFull(17), mid.data(), filnam::kFull);
  for (auto _ : state) {
    // Each iteration starts without an output file, so no import meets the result of the one
    // before.
    std::filesystem::remove("OUT.GEO");
    exchange::importGeographic(option, input, "OUT.GEO", exchange::geoReaderFor(option));
    if (EXECOM.TSKOK != 1) state.SkipWithError("import failed");
  }
  // quiet is local to this function, so the dialogs pointer must be cleared before it goes out of
  // scope.
  ui::setDialogs(nullptr);
}

// Times a whole ogr2ogr process, start-up included. Its output is thrown away, and only the exit
// status tells success from failure.
void ogr(benchmark::State& state, const char* input) {
  if (!scratch().ogr) {
    state.SkipWithError("ogr2ogr not found: peer skipped");
    return;
  }
  const std::string cmd = std::string("ogr2ogr -f GPKG -overwrite OUT.gpkg ") + input + " > /dev/null 2>&1";
  for (auto _ : state) {
    std::filesystem::remove("OUT.gpkg");
    if (std::system(cmd.c_str()) != 0) state.SkipWithError(("failed: " + cmd).c_str());
  }
}

void BM_Dxf(benchmark::State& s) { import(s, 50, "POLYS.DXF"); }
void BM_OgrDxf(benchmark::State& s) { ogr(s, "POLYS.DXF"); }
void BM_MifMid(benchmark::State& s) { import(s, 71, "POLYS.MIF"); }
void BM_OgrMifMid(benchmark::State& s) { ogr(s, "POLYS.MIF"); }
void BM_Atlas(benchmark::State& s) { import(s, 60, "ATLAS.DAT"); }
void BM_Idrisi(benchmark::State& s) { import(s, 83, "IDRISI.DAT"); }
void BM_SasFixed(benchmark::State& s) { import(s, 5, "SAS5.DAT"); }
void BM_SasFree(benchmark::State& s) { import(s, 6, "SAS6.DAT"); }
void BM_OgrGeoJson(benchmark::State& s) { ogr(s, "RINGS.GEOJSON"); }
// Real time is needed for these comparisons: ogr2ogr works in a child process, whose CPU time the
// benchmark's own CPU clock does not count.
BENCHMARK(BM_Dxf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OgrDxf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MifMid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OgrMifMid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Atlas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Idrisi)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SasFixed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SasFree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OgrGeoJson)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Ratios reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Finds a time by benchmark name. UseRealTime adds a suffix, as in "BM_Dxf/real_time", so the
  // name must be followed by its end or by '/'; a longer name with the same start does not match.
  // A benchmark that did not run gives 0.
  auto get = [&](const char* n) {
    for (auto& [k, v] : reporter.ms)
      if (k.rfind(n, 0) == 0 && (k.size() == std::strlen(n) || k[std::strlen(n)] == '/')) return v;
    return 0.0;
  };
  // ATLAS, IDRISI and both SAS readers are set against the one GeoJSON run, which holds the same
  // rings.
  const struct {
    const char *reader, *peer, *label;
  } pairs[] = {{"BM_Dxf", "BM_OgrDxf", "DXF / ogr2ogr DXF"},
               {"BM_MifMid", "BM_OgrMifMid", "MIF with MID / ogr2ogr MIF"},
               {"BM_Atlas", "BM_OgrGeoJson", "ATLAS / ogr2ogr GeoJSON"},
               {"BM_Idrisi", "BM_OgrGeoJson", "IDRISI polygons / ogr2ogr GeoJSON"},
               {"BM_SasFixed", "BM_OgrGeoJson", "SAS fixed columns / ogr2ogr GeoJSON"},
               {"BM_SasFree", "BM_OgrGeoJson", "SAS free format / ogr2ogr GeoJSON"}};
  for (const auto& p : pairs) {
    // A time of 0 means no result. With 300 ms for the reader and 200 ms for the peer the line
    // shows 1.50; without a peer only the reader's time is shown, and without a reader nothing.
    const double r = get(p.reader), o = get(p.peer);
    if (r > 0 && o > 0) std::printf("%s = %.2f (limit 1.5)\n", p.label, r / o);
    else if (r > 0) std::printf("%s: peer skipped, reader %.0f ms\n", p.label, r);
  }
  benchmark::Shutdown();
  return 0;
}
