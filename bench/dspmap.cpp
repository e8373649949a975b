// Drawing a generated map of 30,000 zones with 1,000,000 points through
// DSPMAP 1 at 640 x 480 (its viewport cleared first, as "Draw map" does), beside drawing the same fills and outlines, with
// their items, from memory through the drawing layer alone, in the same
// run; and the whole tarvo-batch run that opens the file, draws it and
// writes the snapshot.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

#include "gridtext.h"
#include "mapscene.h"

void CLRDSP(int32_t&);

namespace fs = std::filesystem;

namespace {

constexpr int kZones = 30000;
constexpr int kPoints = 1000000;

struct Quiet : ui::Dialogs {
  void showMessage(const std::string& m, int32_t) override { std::fprintf(stderr, "message: %s\n", m.c_str()); }
  void setTitle(const std::string&) override {}
};

// A 200 x 150 grid of zones, each a closed ring; 1,000,000 points in all.
std::string gridText() {
  std::string t = gridtext::heading(kZones);
  t.reserve(30u << 20);
  std::vector<std::pair<double, double>> points;
  for (int z = 0; z < kZones; ++z) {
    int ring = z < kZones / 3 ? 34 : 33;  // 10,000 x 34 + 20,000 x 33
    double cx = gridtext::cellX(z) + 5, cy = gridtext::cellY(z) + 5;
    points.clear();
    for (int p = 0; p < ring; ++p) {
      double a = 6.283185307179586 * (p % (ring - 1)) / (ring - 1);
      double r = 4.0 + 0.8 * std::sin(5 * a);
      points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    gridtext::appendSegment(t, z, points);
  }
  gridtext::appendZonesAndPolygons(t, kZones, 0, 10);
  return t;
}

using mapscene::run;

struct Scene {
  fs::path dir;
  Quiet quiet;
  std::unique_ptr<shell::ScriptPlayer> player;
  std::ostringstream sink;
  // What the drawing layer alone draws: each fast polygon, its colour and item.
  std::vector<float> x, y;
  std::vector<int32_t> start, count, colour, item;
  int32_t outline = 0;
  bool ok = false;
};

Scene& scene() {
  static Scene s;
  if (!s.dir.empty()) return s;
  s.dir = mapscene::start("map");
  ui::setDialogs(&s.quiet);
  std::ofstream("GRID.DAT") << gridText();
  exchange::importGeographic(1, "GRID.DAT", "GRID.GEO", exchange::geoReaderFor(1));
  if (EXECOM.TSKOK != 1) return s;
  if (!mapscene::openDisplay(s.player, s.sink, 1)) return s;
  mapscene::showGrid({1, 101, 202});
  // The same polygons in memory, with the colours and items DSPMAP gives them.
  int32_t status = 0;
  GEORHD(EXECOM.LUNGEO, -1, "GRID.GEO", status);
  const GEOHDR h = GEOCUR.HDR;
  int32_t wa = h.WAFAST;
  int32_t excluded = WSLUT.COLIDX[KCOLOR[3] - 1];
  for (int32_t k = 0; k < h.NFAST; ++k) {
    GEORFP(EXECOM.LUNGEO, wa);
    s.start.push_back(static_cast<int32_t>(s.x.size()));
    s.count.push_back(GEOCUR.NPTF);
    s.x.insert(s.x.end(), FSTXY.FX, FSTXY.FX + GEOCUR.NPTF);
    s.y.insert(s.y.end(), FSTXY.FY, FSTXY.FY + GEOCUR.NPTF);
    s.colour.push_back(excluded);
    s.item.push_back(NAMIDX(GEOTXT.FSTNAM, MAPLST, MAPCOM.NDISP));
  }
  WACLOS(EXECOM.LUNGEO);
  s.outline = WSLUT.COLIDX[KCOLOR[9] + 8 - 1] - 1;
  std::fprintf(stderr, "fast polygons %zu, points %zu, display items %d\n", s.count.size(), s.x.size(), MAPCOM.NDISP);
  s.ok = s.x.size() == static_cast<size_t>(kPoints) && MAPCOM.NDISP == kZones;
  return s;
}

void BM_DspmapWholeMap(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  for (auto _ : state) {
    GETDRAWDC();
    const bool ok = run(CLRDSP, 2) && run(DSPMAP, 1);
    RELDRAWDC();
    if (!ok) state.SkipWithError("DSPMAP failed");
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_DspmapWholeMap)->Unit(benchmark::kMillisecond);

// The drawing layer alone: the same window and viewport, fills and
// outlines with their items, from memory.
void BM_DrawingLayerFromMemory(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  for (auto _ : state) {
    GETDRAWDC();
    HIWIND(CURDEV.MAPWIN);
    HIVPRT(CURDEV.VIEWM);
    GSELNT(1);
    GSLN(1);
    GSPLCI(s.outline);
    for (size_t k = 0; k < s.count.size(); ++k) {
      WSETITM(s.item[k]);
      HIPOLY(&s.x[s.start[k]], &s.y[s.start[k]], s.count[k], s.colour[k]);
      GPL(s.count[k], &s.x[s.start[k]], &s.y[s.start[k]]);
    }
    WSETITM(0);
    RELDRAWDC();
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_DrawingLayerFromMemory)->Unit(benchmark::kMillisecond);

// tarvo-batch from start-up to the snapshot, through the shipped menus.
void BM_BatchRunToSnapshot(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / "tarvo-batch";
  std::ofstream(s.dir / "map.tbs") << "menu \"Map\" \"New map\"\npick \"Boundaries only\"\n"
                                      "menu \"Map\" \"Geographic file\"\nreply \"GRID\"\n"
                                      "menu \"Map\" \"Items\"\npick \"All zones\"\n"
                                      "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n"
                                      "menu \"Map\" \"Draw map\"\nsnapshot \"grid.png\"\n";
  std::string cmd = "cd '" + s.dir.string() + "' && TARVO_SYSDIR='" + mapscene::sysdir() +
                    "' QT_QPA_PLATFORM=offscreen '" + bin.string() +
                    "' --transcript t.txt map.tbs 2>/dev/null";
  for (auto _ : state) {
    fs::remove(s.dir / "TARVO.MEN");
    auto t0 = std::chrono::steady_clock::now();
    int rc = std::system(cmd.c_str());
    auto t1 = std::chrono::steady_clock::now();
    if (rc != 0) state.SkipWithError("tarvo-batch failed");
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
}
BENCHMARK(BM_BatchRunToSnapshot)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
