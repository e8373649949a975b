// A scatter diagram of 30,000 generated items: PRPDIA 1 + DSPDIA 301 at
// 640 x 480, beside one GSPMCI + GPM per point of the same points and
// colours through the drawing layer alone, in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/diagrams.h"
#include "common/attarr.h"
#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

#include "mapscene.h"

void RUNGKS(int32_t&);
void NEWMAP(int32_t&);
void PRPDIA(int32_t&);
void DSPDIA(int32_t&);

namespace fs = std::filesystem;

namespace {

constexpr int32_t kItems = 30000;

struct Quiet : ui::Dialogs {
  void showMessage(const std::string& m, int32_t) override { std::fprintf(stderr, "message: %s\n", m.c_str()); }
  void setTitle(const std::string&) override {}
};

using mapscene::put;
using mapscene::run;

// Holds what one run shares between both benchmarks: the display objects, which stay alive as long
// as the static scene, and the points and colours to redraw. ok turns true only when both diagram
// routines have succeeded.
struct Scene {
  fs::path dir;
  Quiet quiet;
  std::unique_ptr<shell::ScriptPlayer> player;
  std::ostringstream sink;
  std::vector<float> x, y;
  std::vector<int32_t> colour;
  bool ok = false;
};

// Two variates of 30,000 items in 4 x 4 classes: the values of item p
// sorted with their positions.
void variate(int v, const std::vector<float>& values) {
  // v counts from 1, while the first index of the MAPCOM, ATTARR and ITMCLS arrays counts from 0.
  const int i = v - 1;
  std::vector<int> order(kItems);
  for (int p = 0; p < kItems; ++p) order[p] = p;
  // The stable sort keeps items of equal value in item order, so the position list is the same on
  // each run.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
  MAPCOM.NTOCLS[i] = MAPCOM.NATREC[i] = kItems;
  // Sorted entries start at index 1, and ATTPTR holds item numbers from 1. If item 7 (p = 6) has
  // the smallest value, ATTPTR[i][1] is 7. The largest number, 30000, still fits int16_t.
  for (int j = 0; j < kItems; ++j) {
    ATTARR.ATTVAL[i][j + 1] = values[order[j]];
    ATTARR.ATTPTR[i][j + 1] = static_cast<int16_t>(order[j] + 1);
  }
  MAPCOM.NCLASS[i] = 4;
  // All 17 bounds are cleared first, then five are set: 0, 25, 50, 75 and 100, the edges of four
  // classes.
  std::fill(MAPCOM.RANGES[i], MAPCOM.RANGES[i] + 17, 0.0f);
  for (int k = 0; k <= 4; ++k) MAPCOM.RANGES[i][k] = 25.0f * static_cast<float>(k);
  // Unlike the sorted arrays, ITMCLS is indexed by p from 0. A value of 62 gives 62 / 25 = 2.48,
  // cut to 2, plus 1: class 3. The clamp keeps a value of 100 in class 4.
  for (int p = 0; p < kItems; ++p)
    ITMCLS[i][p] = static_cast<int16_t>(std::clamp(static_cast<int>(values[p] / 25.0f) + 1, 1, 4));
}

Scene& scene() {
  static Scene s;
  // A filled dir marks the set-up as already tried. After a failure it is not tried again: ok
  // stays false and both benchmarks skip.
  if (!s.dir.empty()) return s;
  s.dir = mapscene::start("diagrams");
  ui::setDialogs(&s.quiet);
  if (!mapscene::openDisplay(s.player, s.sink, 1)) return s;
  EXECOM.RMISS = -999.0f;
  state(st::MTYPE) = 22, state(st::NOVAR) = 2, state(st::NATTS) = 2, state(st::DIAGTY) = 4;
  MAPCOM.NDISP = kItems;
  MAPCOM.DIAAXS = 1;
  const float vh[4] = {0.1f, 1.25f, 0.05f, 0.95f};
  std::copy(vh, vh + 4, MAPCOM.VIEWH);
  std::vector<float> a(kItems), b(kItems);
  // t runs from 0 to just under 1, so a swings wider and b narrower as p grows. Both stay within 5
  // to 95, inside the class bounds.
  for (int p = 0; p < kItems; ++p) {
    const float t = static_cast<float>(p) / kItems;
    a[p] = 50.0f + 45.0f * std::sin(37.0f * t) * t;
    b[p] = 50.0f + 45.0f * std::cos(53.0f * t) * (1.0f - t);
  }
  variate(1, a);
  variate(2, b);
  // The points and colours the diagram draws.
  s.ok = run(PRPDIA, 1) && run(DSPDIA, 301);
  // The second variate gives x and the first gives y. The colour comes from the item's class pair,
  // less 1 for use with GSPMCI.
  for (int p = 0; p < kItems; ++p) {
    s.x.push_back(b[p]);
    s.y.push_back(a[p]);
    s.colour.push_back(LEGPIX(ITMCLS[0][p], ITMCLS[1][p]) - 1);
  }
  return s;
}

void PrpdiaDspdiaScatter(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) {
    state.SkipWithError("set-up failed");
    return;
  }
  for (auto _ : state) {
    if (!run(PRPDIA, 1) || !run(DSPDIA, 301)) state.SkipWithError("diagram failed");
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(PrpdiaDspdiaScatter)->Unit(benchmark::kMillisecond);

void DrawingLayerMarkers(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ok) {
    state.SkipWithError("set-up failed");
    return;
  }
  // Window and viewport are read from MAPCOM after scene() has run the diagram, so the bare
  // markers use the same mapping.
  const float* w = MAPCOM.DIAWIN[0];
  const float* v = MAPCOM.DIAGVP[0];
  for (auto _ : state) {
    GSWN(1, w[0], w[1], w[2], w[3]);
    GSVP(1, v[0], v[1], v[2], v[3]);
    GSELNT(1);
    GSMK(1);
    for (int p = 0; p < kItems; ++p) {
      GSPMCI(s.colour[p]);
      GPM(1, &s.x[p], &s.y[p]);
    }
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(DrawingLayerMarkers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
