// Reclassifying a map of 30,000 zones by a new method and drawing it again
// (DEFQNT, PRPQNT, QNTATT, then DSPMAP 1) at 640 x 480, beside DSPMAP 1 alone
// on the same classed map in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/attarr.h"
#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

#include "gridtext.h"
#include "mapscene.h"

void SRTATT(int32_t&);
void WNDATT(int32_t&);
void DEFQNT(int32_t&);
void PRPQNT(int32_t&);
void QNTATT(int32_t&);

namespace {

constexpr int kZones = 30000;

struct Quiet : ui::Dialogs {
  void showMessage(const std::string& m, int32_t) override { std::fprintf(stderr, "message: %s\n", m.c_str()); }
  void setTitle(const std::string&) override {}
  void showList() override {}
};

using mapscene::run;

struct Scene {
  Quiet quiet;
  std::unique_ptr<shell::ScriptPlayer> player;
  std::ostringstream sink;
  bool ok = false;
};

Scene& scene() {
  static Scene s;
  static bool made = false;
  if (made) return s;
  made = true;
  mapscene::start("classes");
  ui::setDialogs(&s.quiet);
  // A 200 x 150 grid of square zones.
  std::ofstream("GRID.DAT") << gridtext::squareGrid(kZones);
  exchange::importGeographic(1, "GRID.DAT", "GRID.GEO", exchange::geoReaderFor(1));
  if (EXECOM.TSKOK != 1) return s;
  if (!mapscene::openDisplay(s.player, s.sink, 2)) return s;
  mapscene::showGrid({1, 101, 102, 202});
  // The attribute record as GETATT and GETNUM leave it: one value per zone.
  std::mt19937 rng(7);
  std::lognormal_distribution<float> d(8.0f, 1.2f);
  MAPCOM.NATREC[0] = kZones;
  for (int z = 1; z <= kZones; ++z) {
    ATTARR.ATTCOL[0][z] = d(rng);
    ATTARR.ITMREF[0][z] = static_cast<int16_t>(z);
  }
  s.ok = MAPCOM.NDISP == kZones && run(SRTATT, 1) && run(WNDATT, 0);
  return s;
}

// A new method each time: quantiles, equal intervals and nested means in turn.
bool reclassify(int64_t i) {
  static const int32_t methods[3][2] = {{1, 5}, {2, 7}, {8, 4}};
  const auto& m = methods[i % 3];
  state(st::QMETH1) = m[0];
  MAPCOM.NCLASS[0] = m[1];
  return run(DEFQNT, 150) && run(PRPQNT, 1) && run(QNTATT, 0);
}

void BM_ReclassifyAndRedraw(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  int64_t i = 0;
  for (auto _ : state) {
    if (!reclassify(i++)) state.SkipWithError("classification failed");
    if (!mapscene::drawMap()) state.SkipWithError("DSPMAP failed");
  }
}
BENCHMARK(BM_ReclassifyAndRedraw)->Unit(benchmark::kMillisecond);

void BM_ReclassifyOnly(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  int64_t i = 0;
  for (auto _ : state)
    if (!reclassify(i++)) state.SkipWithError("classification failed");
}
BENCHMARK(BM_ReclassifyOnly)->Unit(benchmark::kMillisecond);

void BM_RedrawOnly(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok || !reclassify(0)) return state.SkipWithError("no scene");
  for (auto _ : state) {
    if (!mapscene::drawMap()) state.SkipWithError("DSPMAP failed");
  }
}
BENCHMARK(BM_RedrawOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
