// The topology readers beside GDAL's ogr2ogr, in the same run. TIGER: a
// generated county of 100,000 chains and 1,000,000 shape points (option
// 2010, every chain between two tracts) beside ogr2ogr reading the same
// record files into a GeoPackage. Each other reader: the world's arcs in
// its format (system/topology) beside ogr2ogr reading the same arcs as
// GeoJSON (into GeoJSON). Wall times; the ratios are printed at the end;
// the peer is skipped with a message when ogr2ogr is missing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"

namespace {

// Each reader runs in a timed loop through import, and ogr2ogr runs through the shell in ogr. Both
// call scratch() first, which on its first call builds one temporary folder, fills it with the
// inputs and makes it the current folder, so later code names files without a path. Quiet stands
// in for the dialogs and answers the prompts. The Ratios reporter keeps real times by benchmark
// name, and main divides them after the runs.
constexpr int kChains = 100000;
constexpr int kShape = 10;

struct Quiet : ui::Dialogs {
  void showMessage(const std::string& t, int32_t) override { last = t; }
  void setTitle(const std::string&) override {}
  void waitResponse() override {}
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    // The feature code prompts get 100, then 0, in turn. import sets codes back to 0 before each
    // run, so each run starts with 100.
    text = prompt.find("FEATURE CODE") != std::string::npos ? (codes++ % 2 ? "0" : "100") : "BENCH";
    len = static_cast<int32_t>(text.size());
  }
  std::string last;
  int codes = 0;
};

// Gives v with six implied decimals and a sign, right-aligned in w columns: 30.0 in 9 columns is
// "+30000000", and -90.0 in 10 is " -90000000". The width is a minimum, so a longer number would
// run into the next field.
std::string implied(double v, int w) {
  char b[32];
  std::snprintf(b, sizeof b, "%+*lld", w, static_cast<long long>(std::llround(v * 1e6)));
  return b;
}

// Columns count from 1, as in a record layout. The text replaces as many characters as it has, so
// the record keeps its length while the field fits inside it.
void place(std::string& r, size_t col, const std::string& t) { r.replace(col - 1, t.size(), t); }

bool haveOgr() { return std::system("command -v ogr2ogr > /dev/null 2>&1") == 0; }

struct Scratch {
  std::filesystem::path dir;
  Scratch() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-bench-topology-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    std::filesystem::current_path(dir);
    std::filesystem::create_directory("gdal");
    std::ofstream one("CNTYTGR1.DAT", std::ios::binary), two("CNTYTGR2.DAT", std::ios::binary);
    for (int i = 1; i <= kChains; ++i) {
      // The chains lie on a grid of 400 to a row: chain 400 starts row 1 at column 0.
      const int row = i / 400, col = i % 400;
      const double x0 = -90.0 + col * 0.001, y0 = 30.0 + row * 0.001;
      std::string r(228, ' ');
      char t[16];
      place(r, 1, "10000");
      std::snprintf(t, sizeof t, "%10d", i);
      place(r, 6, t);
      place(r, 20, "CHAIN " + std::to_string(i));
      place(r, 56, "A41");
      place(r, 135, "001");
      place(r, 138, "001");
      // A tract covers 40 grid columns, ten to a row. Chain 1234 is at row 3, column 34, so its
      // left tract is 30 and its right 31; the two always differ by one.
      std::snprintf(t, sizeof t, "%06d", row * 10 + col / 40);
      place(r, 171, t);
      std::snprintf(t, sizeof t, "%06d", row * 10 + col / 40 + 1);
      place(r, 177, t);
      place(r, 191, implied(x0, 10));
      place(r, 201, implied(y0, 9));
      place(r, 210, implied(x0 + 0.001, 10));
      place(r, 220, implied(y0, 9));
      one << r << "\n";
      std::string s(208, ' ');
      place(s, 1, "20000");
      std::snprintf(t, sizeof t, "%10d", i);
      place(s, 6, t);
      place(s, 16, "  1");
      // Each point takes 19 columns, 10 for x and 9 for y. The tenth starts at column 190 and ends
      // at 208, the last of the record.
      for (int k = 0; k < kShape; ++k)
        place(s, 19 + 19 * k, implied(x0 + (k + 1) * 0.0000909, 10) + implied(y0 + 0.00001 * (k % 2), 9));
      two << s << "\n";
    }
    // Closing flushes both files, which must be whole before they are copied.
    one.close();
    two.close();
    std::filesystem::copy_file("CNTYTGR1.DAT", "gdal/TGR99001.RT1");
    std::filesystem::copy_file("CNTYTGR2.DAT", "gdal/TGR99001.RT2");
    const std::string src = std::string(TARVO_SOURCE_DIR) + "/system/topology/";
    for (auto& e : std::filesystem::directory_iterator(src)) std::filesystem::copy_file(e.path(), e.path().filename());
    // The same arcs as GeoJSON, made from the TIGER/Line files by GDAL.
    std::filesystem::create_directory("world");
    for (const char* k : {"1", "2", "3", "7"})
      std::filesystem::copy_file(std::string("WLDTGR") + k + "W.DAT", std::string("world/TGR00001.RT") + k);
    // A failure here only prints a message; the GeoJSON benchmark then fails on its own when it
    // finds no arcs.geojson.
    if (haveOgr() &&
        std::system("ogr2ogr -f GeoJSON arcs.geojson world CompleteChain > /dev/null 2>&1") != 0)
      std::fprintf(stderr, "ogr2ogr could not make the GeoJSON arcs\n");
    common::resetExecom();
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

void import(benchmark::State& state, int32_t option, const std::string& input) {
  scratch();
  Quiet quiet;
  ui::setDialogs(&quiet);
  std::string prm = "WLDDCW.PRM";
  prm.resize(filnam::kFull, ' ');
  // The name slot is filled to its full length with spaces and gets no terminating null.
  std::memcpy(filnam::inputFull(17), prm.data(), filnam::kFull);
  for (auto _ : state) {
    quiet.codes = 0;
    std::filesystem::remove("OUT.GEO");
    exchange::importGeographic(option, input, "OUT.GEO", exchange::geoReaderFor(option));
    if (EXECOM.TSKOK != 1) state.SkipWithError(("import failed: " + quiet.last).c_str());
  }
  // quiet is local to this call, so the dialogs must let go of it before it is destroyed.
  ui::setDialogs(nullptr);
}

void ogr(benchmark::State& state, const std::string& cmd) {
  scratch();
  // The check comes before the loop, so a missing program ends as a skipped benchmark and adds no
  // time.
  if (!haveOgr()) {
    state.SkipWithError("ogr2ogr missing: peer skipped");
    return;
  }
  for (auto _ : state)
    if (std::system((cmd + " > /dev/null 2>&1").c_str()) != 0) state.SkipWithError(("failed: " + cmd).c_str());
}

void BM_TigerCounty(benchmark::State& s) { import(s, 2010, "CNTYTGR1.DAT"); }
void BM_TigerCountyOgrGpkg(benchmark::State& s) {
  ogr(s, "rm -f county.gpkg && ogr2ogr -f GPKG county.gpkg gdal CompleteChain");
}
void BM_WorldTiger(benchmark::State& s) { import(s, 2010, "WLDTGR1W.DAT"); }
void BM_WorldGina(benchmark::State& s) { import(s, 40, "WLDGINA.DAT"); }
void BM_WorldAuslig(benchmark::State& s) { import(s, 21, "WLDAUS.DAT"); }
void BM_WorldDlg3(benchmark::State& s) { import(s, 30, "WLDDLG3.DAT"); }
void BM_WorldDcw(benchmark::State& s) { import(s, 92, "WLDDCW.DAT"); }
void BM_WorldDime(benchmark::State& s) { import(s, 1001, "WLDDIME.DAT"); }
void BM_WorldOgrGeoJson(benchmark::State& s) {
  ogr(s, "rm -f out.geojson && ogr2ogr -f GeoJSON out.geojson arcs.geojson");
}
// Real time is needed for a fair ratio: ogr2ogr works in a child process, whose CPU time is not
// counted in this one.
BENCHMARK(BM_TigerCounty)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_TigerCountyOgrGpkg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_WorldTiger)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorldGina)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorldAuslig)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorldDlg3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorldDcw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorldDime)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorldOgrGeoJson)->Unit(benchmark::kMillisecond)->UseRealTime();

class Ratios : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  // Failed and skipped runs are left out of ms, so their ratios are not printed. The times are in
  // milliseconds because each registration asks for that unit.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.iterations > 0 && !r.error_occurred) ms[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Ratios reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto get = [&](const std::string& n) {
    // Benchmark names carry suffixes such as "/real_time". The match must end at the name's end or
    // at a slash, or BM_TigerCounty would also match BM_TigerCountyOgrGpkg.
    for (auto& [k, v] : reporter.ms)
      if (k.rfind(n, 0) == 0 && (k.size() == n.size() || k[n.size()] == '/')) return v;
    return 0.0;
  };
  const double county = get("BM_TigerCounty"), gpkg = get("BM_TigerCountyOgrGpkg");
  if (county > 0 && gpkg > 0) std::printf("TIGER 2010 county / ogr2ogr to GeoPackage = %.2f (limit 1.0)\n", county / gpkg);
  else std::printf("TIGER county: peer skipped\n");
  const double json = get("BM_WorldOgrGeoJson");
  // r + 3 drops the "BM_" from the printed name.
  for (const char* r : {"BM_WorldTiger", "BM_WorldGina", "BM_WorldAuslig", "BM_WorldDlg3", "BM_WorldDcw", "BM_WorldDime"})
    if (get(r) > 0 && json > 0) std::printf("%s / ogr2ogr GeoJSON = %.2f (limit 1.5)\n", r + 3, get(r) / json);
  benchmark::Shutdown();
  return 0;
}
