// Maximising the window over a classed map of 30,000 zones: the shell's
// regeneration replays the display commands (REGDSP 4: clearing, item links,
// sorting, packing, classes, the map, descriptions and legend) and redraws,
// beside DSPMAP 1 alone on the same map in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/mapcom.h"
#include "exchange/entatt.h"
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
void DEFATT(int32_t&);
void GETATT(int32_t&);
void GETNUM(int32_t&);
void SRTATT(int32_t&);
void WNDATT(int32_t&);
void DEFQNT(int32_t&);
void PRPQNT(int32_t&);
void QNTATT(int32_t&);

namespace fs = std::filesystem;

namespace {

constexpr int kZones = 30000;

struct Quiet : ui::Dialogs {
  std::deque<std::string> replies;
  void showMessage(const std::string& m, int32_t) override { std::fprintf(stderr, "message: %s\n", m.c_str()); }
  void setTitle(const std::string&) override {}
  void showList() override {}
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = replies.empty() ? "1" : replies.front();
    if (!replies.empty()) replies.pop_front();
    len = static_cast<int32_t>(text.size());
  }
};

// One attribute of the grid's zones, in the standard attribute text.
std::string attributeText() {
  using gridtext::i10, gridtext::r10;
  std::string t = "GRID VALUES\n" + i10(1) + i10(kZones) + "    -999.0\n";
  std::vector<std::string> names;
  for (int z = 0; z < kZones; ++z) names.push_back(gridtext::zoneName(z));
  std::sort(names.begin(), names.end());  // the file's items are in name order
  for (int z = 0; z < kZones; ++z) t += names[z] + ((z % 8 == 7 || z == kZones - 1) ? "\n" : "");
  t += "VALUE                         UNITS     \n";
  std::mt19937 rng(7);
  std::lognormal_distribution<float> d(8.0f, 1.2f);
  for (int z = 0; z < kZones; ++z) t += r10(d(rng)) + ((z % 8 == 7 || z == kZones - 1) ? "\n" : "");
  return t;
}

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
  fs::path dir = fs::temp_directory_path() / ("tarvo-bench-regen-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  files::setSystemDirectory(sysdir());
  ui::setDialogs(&s.quiet);
  // A 200 x 150 grid of square zones.
  std::ofstream("GRID.DAT") << gridtext::squareGrid(kZones);
  std::ofstream("VALUES.DAT") << attributeText();
  exchange::importGeographic(1, "GRID.DAT", "GRID.GEO", exchange::geoReaderFor(1));
  if (EXECOM.TSKOK != 1) return s;
  exchange::importAttributes("VALUES.DAT", "GRID.ATT");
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
  put(filnam::inputBase(3), 40, "GRID");
  put(filnam::inputFull(3), 50, "GRID.ATT");
  run(WINDOW, 2);
  run(VIEW, 11);
  for (int32_t op : {1, 101, 102, 202}) run(SPCLST, op);
  for (int32_t op : {1, 2, 10}) run(SETLAY, op);
  s.quiet.replies = {"1", "5"};
  s.ok = run(DEFATT, 11) && run(GETATT, 3) && run(GETNUM, 0) && run(SRTATT, 1) && run(WNDATT, 0) &&
         run(DEFQNT, 1) && run(PRPQNT, 1) && run(QNTATT, 0);
  GETDRAWDC();
  s.ok = s.ok && run(DSPMAP, 1);
  RELDRAWDC();
  s.ok = s.ok && MAPCOM.NDISP == kZones && state(st::NATTS) == 1;
  return s;
}

void BM_MaximiseReplaysAndRedraws(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  for (auto _ : state) {
    shell::sizeEvent(shell::SizeKind::Maximised);
    if (EXECOM.GATEOK != 1) state.SkipWithError("regeneration failed");
  }
}
BENCHMARK(BM_MaximiseReplaysAndRedraws)->Unit(benchmark::kMillisecond);

void BM_DspmapAlone(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  for (auto _ : state) {
    GETDRAWDC();
    if (!run(DSPMAP, 1)) state.SkipWithError("DSPMAP failed");
    RELDRAWDC();
  }
}
BENCHMARK(BM_DspmapAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
