// Maximising the window over a classed map of 30,000 zones: the shell's
// regeneration replays the display commands (REGDSP 4: clearing, item links,
// sorting, packing, classes, the map, descriptions and legend) and redraws,
// beside DSPMAP 1 alone on the same map in the same run, and DSPMAP 1 drawn
// on a printed page (a landscape A4 PDF at 600 dpi) beside it on the screen.
#include <benchmark/benchmark.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdio>
#include <deque>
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
#include "shell/gks.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

#include "gridtext.h"
#include "mapscene.h"

void DEFATT(int32_t&);
void GETATT(int32_t&);
void GETNUM(int32_t&);
void SRTATT(int32_t&);
void WNDATT(int32_t&);
void DEFQNT(int32_t&);
void PRPQNT(int32_t&);
void QNTATT(int32_t&);

namespace {

constexpr int kZones = 30000;

// Answers string prompts from a queue, in order, and with 1 once the queue is empty. Messages go
// to stderr so that the reason for a failed command can be seen.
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
  // Eight names to a line: a break follows zones 7, 15 and so on. The test for the last zone
  // matters only if kZones stops being a multiple of 8; 30,000 makes 3,750 full lines.
  for (int z = 0; z < kZones; ++z) t += names[z] + ((z % 8 == 7 || z == kZones - 1) ? "\n" : "");
  t += "VALUE                         UNITS     \n";
  // The fixed seed gives the same values on each run. They are positive and skewed, with a median
  // near 2,981 (e to the power 8), and each belongs to the name at the same position in the sorted
  // list.
  std::mt19937 rng(7);
  std::lognormal_distribution<float> d(8.0f, 1.2f);
  for (int z = 0; z < kZones; ++z) t += r10(d(rng)) + ((z % 8 == 7 || z == kZones - 1) ? "\n" : "");
  return t;
}

using mapscene::put;
using mapscene::run;

struct Scene {
  Quiet quiet;
  std::unique_ptr<shell::ScriptPlayer> player;
  std::ostringstream sink;
  bool ok = false;
};

// Builds the map once for all three benchmarks. The made flag is set before the work, so a failed
// setup is not tried again: ok stays false and each benchmark skips itself.
Scene& scene() {
  static Scene s;
  static bool made = false;
  if (made) return s;
  made = true;
  mapscene::start("regen");
  ui::setDialogs(&s.quiet);
  // A 200 x 150 grid of square zones.
  std::ofstream("GRID.DAT") << gridtext::squareGrid(kZones);
  std::ofstream("VALUES.DAT") << attributeText();
  exchange::importGeographic(1, "GRID.DAT", "GRID.GEO", exchange::geoReaderFor(1));
  if (EXECOM.TSKOK != 1) return s;
  exchange::importAttributes("VALUES.DAT", "GRID.ATT");
  if (EXECOM.TSKOK != 1) return s;
  if (!mapscene::openDisplay(s.player, s.sink, 2)) return s;
  put(filnam::inputBase(3), 40, "GRID");
  put(filnam::inputFull(3), 50, "GRID.ATT");
  mapscene::showGrid({1, 101, 102, 202});
  // Queued just before the commands that may ask, so the first two string prompts get 1 and 5 and
  // later ones get 1.
  s.quiet.replies = {"1", "5"};
  // Each command needs what the one before it left, and the chain stops at the first that fails.
  s.ok = run(DEFATT, 11) && run(GETATT, 3) && run(GETNUM, 0) && run(SRTATT, 1) && run(WNDATT, 0) &&
         run(DEFQNT, 1) && run(PRPQNT, 1) && run(QNTATT, 0);
  // The surface is taken and given back even when the chain failed; only DSPMAP itself depends on
  // ok.
  GETDRAWDC();
  s.ok = s.ok && run(DSPMAP, 1);
  RELDRAWDC();
  // Guards against timing a smaller map: all 30,000 zones must be displayed, with one attribute.
  s.ok = s.ok && MAPCOM.NDISP == kZones && state(st::NATTS) == 1;
  return s;
}

void BM_MaximiseReplaysAndRedraws(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  for (auto _ : state) {
    shell::sizeEvent(shell::SizeKind::Maximised);
    // Success of the replay is read from GATEOK here, not from TSKOK as for single commands.
    if (EXECOM.GATEOK != 1) state.SkipWithError("regeneration failed");
  }
}
BENCHMARK(BM_MaximiseReplaysAndRedraws)->Unit(benchmark::kMillisecond);

void BM_DspmapAlone(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  for (auto _ : state) {
    if (!mapscene::drawMap()) state.SkipWithError("DSPMAP failed");
  }
}
BENCHMARK(BM_DspmapAlone)->Unit(benchmark::kMillisecond);

void BM_DspmapPrintedToPdf(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) return state.SkipWithError("no scene");
  const shell::IndexPlane& screen = shell::backend().plane();
  for (auto _ : state) {
    // Size, orientation and resolution are set before the painter opens the document, so its first
    // page is laid out with them. Creating and finishing the PDF are part of the measured time.
    QPdfWriter pdf("MAP.PDF");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(600);
    QPainter printer(&pdf);
    // The smaller ratio keeps the proportions and fits the whole screen on the page: for a 640 x
    // 480 screen, a page of 6400 x 4320 would give the lesser of 10 and 9, so 9.
    double scale = std::min(pdf.width() / double(screen.width()), pdf.height() / double(screen.height()));
    printer.scale(scale, scale);
    // The page plane has the screen's size, so the map is drawn in the same coordinates and the
    // painter's scale does the enlarging.
    shell::IndexPlane page(screen.width(), screen.height());
    SETPRINTDC(&page, &printer);
    const bool ok = mapscene::drawMap();
    // Drawing is turned back before page and printer go out of scope.
    SETPRINTDC(nullptr);
    // end() is tested first so that the document is finished even when the drawing failed.
    if (!printer.end() || !ok) state.SkipWithError("printing failed");
  }
}
BENCHMARK(BM_DspmapPrintedToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
