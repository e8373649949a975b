// Reclassifying a map of 30,000 zones by a new method and drawing it again
// (DEFQNT, PRPQNT, QNTATT, then DSPMAP 1) at 640 x 480, beside DSPMAP 1 alone
// on the same classed map in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
#include "files/pathres.h"
#include "shell/gks.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

#include "gridtext.h"

void RUNGKS(int32_t&);
void NEWMAP(int32_t&);
void WINDOW(int32_t&);
void VIEW(int32_t&);
void SPCLST(int32_t&);
void SETLAY(int32_t&);
void DSPMAP(int32_t&);
void SRTATT(int32_t&);
void WNDATT(int32_t&);
void DEFQNT(int32_t&);
void PRPQNT(int32_t&);
void QNTATT(int32_t&);

namespace fs = std::filesystem;

namespace {

constexpr int kZones = 30000;

struct Quiet : ui::Dialogs {
  void showMessage(const std::string& m, int32_t) override { std::fprintf(stderr, "message: %s\n", m.c_str()); }
  void setTitle(const std::string&) override {}
  void showList() override {}
};

std::string sysdir() {
  if (const char* e = std::getenv("TARVO_SYSDIR")) return e;
  return (fs::read_symlink("/proc/self/exe").parent_path() / "sysdir").string();
}

void put(char* slot, int n, const std::string& s) {
  std::memset(slot, ' ', n);
  std::memcpy(slot, s.data(), std::min<size_t>(n, s.size()));
}

bool run(void (*cmd)(int32_t&), int32_t op) {
  EXECOM.TSKOK = 1;
  cmd(op);
  return EXECOM.TSKOK == 1;
}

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
  static int argc = 1;
  static char argv0[] = "bench";
  static char* argv[] = {argv0, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  fs::path dir = fs::temp_directory_path() / ("tarvo-bench-classes-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  files::setSystemDirectory(sysdir());
  ui::setDialogs(&s.quiet);
  // A 200 x 150 grid of square zones.
  std::ofstream("GRID.DAT") << gridtext::squareGrid(kZones);
  exchange::importGeographic(1, "GRID.DAT", "GRID.GEO", exchange::geoReaderFor(1));
  if (EXECOM.TSKOK != 1) return s;
  s.player = std::make_unique<shell::ScriptPlayer>(std::vector<shell::Action>{}, s.sink, 640, 480);
  shell::setBackend(s.player.get());
  INITGRAPHICS();
  put(filnam::inputFull(1), 50, "\\TARVO\\DEFAULT.DEV");
  state(st::MTPROG) = 12;
  EXECOM.MPIXELS = 640, EXECOM.MLINES = 480, EXECOM.MNOLUT = 256;
  if (!run(RUNGKS, 1) || !run(RUNGKS, 11) || !run(NEWMAP, 2)) return s;
  put(filnam::inputBase(5), 40, "GRID");
  put(filnam::inputFull(5), 50, "GRID.GEO");
  run(WINDOW, 2);
  run(VIEW, 11);
  for (int32_t op : {1, 101, 102, 202}) run(SPCLST, op);
  for (int32_t op : {1, 2, 10}) run(SETLAY, op);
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
    GETDRAWDC();
    if (!run(DSPMAP, 1)) state.SkipWithError("DSPMAP failed");
    RELDRAWDC();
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
    GETDRAWDC();
    if (!run(DSPMAP, 1)) state.SkipWithError("DSPMAP failed");
    RELDRAWDC();
  }
}
BENCHMARK(BM_RedrawOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
