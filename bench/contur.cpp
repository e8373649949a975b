// CONTUR over 10,000 generated sites with 9 levels: the whole command
// (reading the sites, triangulating and drawing, with its output records)
// and the redraw from the kept triangulation, beside scipy's Delaunay with
// matplotlib's tricontour of the same jittered points and levels, and
// tricontour alone, timed inside one python3 process started in the same
// run. The ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/attarr.h"
#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/seqfile.h"
#include "display/contur.h"
#include "exchange/entgeo.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/pathres.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

#include "mapscene.h"

void RUNGKS(int32_t&);
void NEWMAP(int32_t&);

namespace fs = std::filesystem;

namespace {

constexpr int kSites = 10000;
// Order is x minimum, x maximum, y minimum, y maximum; the sites are drawn from the same ranges.
constexpr float kWindow[4] = {0, 1000, 0, 700};

// Messages go to the error stream, so a failing command leaves its reason there without opening a
// window.
struct Quiet : ui::Dialogs {
  void showMessage(const std::string& m, int32_t) override { std::fprintf(stderr, "message: %s\n", m.c_str()); }
  void setTitle(const std::string&) override {}
};

using mapscene::put;
using mapscene::run;

// The script runs both steps once untimed, then keeps the best of ten passes for each measurement.
// It removes the contours after every pass so that they do not pile up on the axes, and prints the
// two times in milliseconds and the number of triangles.
const char* kPeer = R"(import sys, time
import numpy as np
from scipy.spatial import Delaunay
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import matplotlib.tri as mtri
d = np.loadtxt(sys.argv[1])
levels = list(np.loadtxt(sys.argv[2]))
x, y, v = d[:, 0], d[:, 1], d[:, 2]
fig, ax = plt.subplots()
def both():
    tri = Delaunay(np.column_stack([x, y]))
    cs = ax.tricontour(mtri.Triangulation(x, y, tri.simplices), v, levels=levels)
    return tri, cs
tri, cs = both()
t = mtri.Triangulation(x, y, tri.simplices)
best_both = best_alone = 1e9
for _ in range(10):
    t0 = time.perf_counter(); _, cs = both(); t1 = time.perf_counter()
    for c in cs.collections: c.remove()
    best_both = min(best_both, t1 - t0)
    t0 = time.perf_counter(); cs = ax.tricontour(t, v, levels=levels); t1 = time.perf_counter()
    for c in cs.collections: c.remove()
    best_alone = min(best_alone, t1 - t0)
print("%.3f %.3f %d" % (best_both * 1000, best_alone * 1000, len(tri.simplices)))
)";

// Everything here lives until the program ends. ok turns true only after the last step of the
// set-up, so a benchmark has to test it before drawing.
struct Scene {
  fs::path dir;
  Quiet quiet;
  std::unique_ptr<shell::ScriptPlayer> player;
  std::ostringstream sink;
  char full[50];
  bool ok = false;
};

Scene& scene() {
  static Scene s;
  // A set directory means the set-up was tried. After a failure it is not repeated: callers get
  // the same scene with ok still false.
  if (!s.dir.empty()) return s;
  s.dir = mapscene::start("contur");
  ui::setDialogs(&s.quiet);
  // Sites at random with a smooth value and noise.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> ux(kWindow[0], kWindow[1]), uy(kWindow[2], kWindow[3]);
  std::normal_distribution<float> noise(0, 5);
  std::vector<float> x(kSites), y(kSites), v(kSites);
  std::string text = "GENERATED SITES\nMAP\n\n\nPOINTS\n";
  text += std::to_string(kSites);
  text += '\n';
  std::vector<std::string> names;
  for (int i = 0; i < kSites; ++i) {
    x[i] = ux(rng), y[i] = uy(rng);
    // A wave of 100 either way along x, a slope adding up to 70 along y, and noise with a
    // deviation of 5.
    v[i] = 100 * std::sin(x[i] / 150) + 0.1f * y[i] + noise(rng);
    char line[128];
    // Fixed columns: x and y take 10 each, then the name 40, so the name starts at offset 20. The
    // first site is S10000 and the last S19999.
    std::snprintf(line, sizeof line, "%10.4f%10.4fS%-39d%10d\n%10d\n", x[i], y[i], 10000 + i, 1, 1);
    text += line;
    names.push_back(std::string(line + 20, 6));
  }
  // The unnamed stream closes when the statement ends, so the import finds the complete file.
  std::ofstream("SITES.DAT") << text;
  exchange::importGeographic(1, "SITES.DAT", "SITES.GEO", exchange::geoReaderFor(1));
  if (EXECOM.TSKOK != 1) return s;
  // Attribute file of the values, items in name order (the numbers sort so).
  const int32_t unit = 177;
  // One attribute this time: names of 4 words each from word 33, then a record of 11 words and
  // 10,000 values.
  ATTCOM.HDR = ATTHDR{att::kVersion, 0, 11 + kSites, 33 + 4 * kSites, 33, 1, kSites};
  put(ATTCOM.ATTTTL, 80, "GENERATED VALUES");
  WAOPEN(unit, "SITES.ATT", 2);
  int32_t wa = 1;
  ATTWHD(unit, wa);
  for (const std::string& n : names) {
    char item[16];
    put(item, 16, n);
    // WAPUTC moves wa on, so the names lie end to end behind the header.
    WAPUTC(unit, item, 16, wa);
  }
  put(ATTCOM.ATDESC, 30, "VALUE");
  put(ATTCOM.ATUNIT, 10, "UNITS");
  ATTWRC(unit, 1, v.data());
  WACLOS(unit);
  // The values are also put straight into memory, where item numbers start at 1.
  for (int i = 0; i < kSites; ++i) ATTARR.ATTCOL[0][i + 1] = v[i];
  MAPCOM.ATTNUM[0] = 1;
  put(s.full, 50, "SITES.GEO");
  // Nine levels: the deciles of the values.
  std::vector<float> sorted(v);
  std::sort(sorted.begin(), sorted.end());
  MAPCOM.NCLASS[0] = 10;
  // Eleven bounds make ten classes, and the inner nine are the levels. Bound k takes the sorted
  // value at k * 1000; for k = 10 that would be one past the end, so it is held at 9999. The added
  // 0.001 puts a bound just above the value it comes from.
  for (int k = 0; k <= 10; ++k) MAPCOM.RANGES[0][k] = sorted[std::min(kSites - 1, k * kSites / 10)] + 0.001f;
  if (!mapscene::openDisplay(s.player, s.sink, 1)) return s;
  put(filnam::inputFull(3), 50, "SITES.ATT");
  std::memcpy(CURDEV.MAPWIN, kWindow, sizeof kWindow);
  HIWIND(kWindow);
  HIVPRT(CURDEV.DSPRCT);
  GSELNT(1);
  seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::Write);
  s.ok = true;
  return s;
}

// One run of the command: CONTUR is called only if the map header could be read, and the map file
// is closed in either case. The name is passed with its length because the field has no
// terminator.
bool contur() {
  Scene& s = scene();
  int32_t status = 0;
  GEORHD(EXECOM.LUNGEO, -1, std::string(s.full, 50), status);
  if (status == 0) CONTUR(s.full, status);
  WACLOS(EXECOM.LUNGEO);
  return status == 0;
}

void BM_ConturTriangulateAndDraw(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  for (auto _ : state) {
    // Dropping the kept triangulation in each pass forces CONTUR to build it again; without this
    // only the first pass would measure it.
    contur::forget();
    GETDRAWDC();
    if (!contur()) state.SkipWithError("CONTUR failed");
    // Still reached after a failure, because SkipWithError does not leave the function, so each
    // GETDRAWDC keeps its partner.
    RELDRAWDC();
  }
}
BENCHMARK(BM_ConturTriangulateAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConturRedrawKept(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  // One untimed run builds the triangulation, and the passes below then find it kept.
  contur::forget();
  contur();
  for (auto _ : state) {
    GETDRAWDC();
    if (!contur()) state.SkipWithError("CONTUR failed");
    RELDRAWDC();
  }
}
BENCHMARK(BM_ConturRedrawKept)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writes the kept triangulation's jittered, normalised points and the
// levels for the peer; returns its figures (ms): both, tricontour alone.
std::vector<double> peer() {
  Scene& s = scene();
  // Triangulates again, so the points do not depend on which benchmarks were selected.
  contur::forget();
  contur();
  const contur::Tin& t = contur::keptTriangulation();
  {
    // Both streams close with this block, so the files are complete before python starts.
    std::ofstream pts(s.dir / "points.txt");
    char line[96];
    // Points count from 1 to n. Nine significant digits are enough to carry a float through text
    // unchanged.
    for (int32_t i = 1; i <= t.n; ++i) {
      std::snprintf(line, sizeof line, "%.9g %.9g %.9g\n", t.x[i], t.y[i], t.v[i]);
      pts << line;
    }
    std::ofstream lev(s.dir / "levels.txt");
    // Only the inner bounds 1 to 9 are levels; 0 and 10 are the ends of the range.
    for (int k = 1; k <= 9; ++k) lev << MAPCOM.RANGES[0][k] << "\n";
    std::ofstream(s.dir / "peer.py") << kPeer;
  }
  std::string cmd = "cd '" + s.dir.string() + "' && /usr/bin/python3 peer.py points.txt levels.txt";
  FILE* p = popen(cmd.c_str(), "r");
  std::vector<double> out;
  if (!p) return out;
  double a = 0, b = 0;
  int n = 0;
  // The result stays empty unless all three figures arrive, which is how main recognises a peer
  // that did not run.
  if (std::fscanf(p, "%lf %lf %d", &a, &b, &n) == 3) out = {a, b, static_cast<double>(n)};
  pclose(p);
  return out;
}

// Prints as the console reporter does and also keeps the time of each benchmark, in the unit it
// was registered with, here milliseconds.
class Ratios : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.iterations > 0) ms[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Ratios reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Matches by prefix because the library adds to the registered name, as with /real_time here. A
  // benchmark that was filtered out gives 0, and its ratio is not printed.
  auto get = [&](const char* n) {
    for (auto& [k, v] : reporter.ms)
      if (k.rfind(n, 0) == 0) return v;
    return 0.0;
  };
  const double full = get("BM_ConturTriangulateAndDraw"), redraw = get("BM_ConturRedrawKept");
  if (scene().ok) {
    std::vector<double> py = peer();
    if (py.size() == 3) {
      std::printf("scipy Delaunay + matplotlib tricontour %.1f ms (%d triangles), tricontour alone %.1f ms\n", py[0],
                  static_cast<int>(py[2]), py[1]);
      // Full run against both peer steps, redraw against contouring alone: 200 ms beside 50 ms
      // prints 4.00. The ratio is only reported and does not change the exit status.
      if (full > 0) std::printf("CONTUR triangulation and drawing %.1f ms / peer = %.2f (limit 4)\n", full, full / py[0]);
      if (redraw > 0) std::printf("CONTUR redraw from the kept triangulation %.1f ms / tricontour alone = %.2f\n", redraw,
                                  redraw / py[1]);
    } else {
      std::printf("the python3 peer (scipy, matplotlib) did not run\n");
    }
  }
  if (!scene().dir.empty()) {
    seq::close(EXECOM.LUNLOG);
    // Steps out of the scratch directory before it is deleted.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(scene().dir);
  }
  benchmark::Shutdown();
  return 0;
}
